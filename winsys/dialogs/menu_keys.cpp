// The keyboard in an open menu.
#include <string_view>
#include <utility>

#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/sound.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/dialogs/menu_tracking.h"

namespace orvex {
namespace {

void PostKey(const MENUINFO& menu, WORD key) { PostMessage(menu.handle(), WM_CHAR, key, 0); }

void OnEnter(MENUINFO& menu) {
  // The flag is cleared whatever follows. If it was set, even a grayed item goes on to MenuChoose;
  // otherwise Enter on a grayed item does nothing. Having no current item does not stop the call.
  const bool wasAltTapped = std::exchange(menu.altTapped, false);
  const MENUITEM* item = menu.ItemAt(menu.current);
  if (wasAltTapped || !item || !item->Has(MF_GRAYED)) MenuChoose(menu);
}

void OnEscape(MENUINFO& menu) {
  if (const MenuRef parent = ParentMenu(menu); parent && !parent->IsBar()) {
    // The posted Left returns through MenuKey to OnLeftOrRight, which closes this popup alone and
    // selects its item in the parent again. On a bar, or a popup right under one, Escape calls
    // MenuClose instead.
    PostKey(menu, kKeyLeft);
  } else {
    MenuClose(menu);
  }
}

void Step(MENUINFO& menu, WORD key) {
  const int before = menu.current;
  MenuSetSelection(menu, MenuStepSelection(menu, key));
  if (menu.current != before) MenuDraw(menu);
}

void OnUpOrDown(MENUINFO& menu, WORD key) {
  if (menu.altTapped) {
    // OnEnter clears altTapped before it chooses, so the next arrow key moves the selection again.
    PostKey(menu, kKeyEnter);
  } else {
    Step(menu, key);
  }
}

void MoveAlongBar(MENUINFO& bar, WORD key) {
  // With nothing to select, the position sent is kNoMenuItem, and OnExecute drops it because
  // ItemAt finds no item there.
  SendMessage(bar.handle(), WM_MENUEXECUTE, MenuStepSelection(bar, key), 0);
}

void OnLeftOrRight(MENUINFO& menu, WORD key) {
  if (menu.IsBar()) {
    MoveAlongBar(menu, key);
    return;
  }
  const MenuRef parent = ParentMenu(menu);
  // Right ends here if the current item opens a popup. Otherwise either key goes on to close this
  // popup and act on the parent.
  if (!parent || (key == kKeyRight && MenuOpenPopup(menu, menu.current))) return;
  MenuClosePopups(*parent);
  if (parent->IsBar()) {
    MoveAlongBar(*parent, key);
  } else {
    SendMessage(parent->handle(), WM_MENUEXECUTE, parent->current, 0);
  }
}

void OnHelp(const MENUINFO& menu) {
  const MENUITEM* item = menu.ItemAt(menu.current);
  if (item && menu.window.parent) PostMessage(menu.window.ParentHandle(), WM_HELP, item->id, 0);
}

int NextMatch(const MENUINFO& menu, char ch, int after) {
  const std::string_view text(&ch, 1);
  const int position = MenuFindByChar(menu, text, after + 1);
  // This search covers `after` too, so a lone match finds itself, which is how OnCharacter tells a
  // shared letter. With matches at 1 and 4 and `after` at 4, the search from 5 fails and this one
  // gives 1.
  return position != kNoMenuItem ? position : MenuFindByChar(menu, text, 0);
}

// A letter that several items share only moves among them.
void OnCharacter(MENUINFO& menu, char ch) {
  const int position = NextMatch(menu, ch, menu.current);
  if (position == kNoMenuItem) {
    MessageBeep(0);
    return;
  }
  const bool shared = NextMatch(menu, ch, position) != position;
  MenuSetSelection(menu, position);
  if (shared) {
    MenuDraw(menu);
  } else if (menu.altTapped) {
    PostKey(menu, kKeyEnter);
  } else {
    MenuChoose(menu);
  }
}

}  // namespace

void MenuKey(MENUINFO& menu, WORD key) {
  if (!menu.open) return;
  switch (key) {
    case kKeyEnter: return OnEnter(menu);
    case kKeyEscape: return OnEscape(menu);
    case kKeyLeft:
    case kKeyRight: return OnLeftOrRight(menu, key);
    case kKeyUp:
    case kKeyDown: return OnUpOrDown(menu, key);
    case kKeyHome:
    case kKeyEnd: return Step(menu, key);
    case kKeyF1: return OnHelp(menu);
    default:
      if (key != 0 && IsCharacterKey(key)) OnCharacter(menu, LOBYTE(key));
  }
}

}  // namespace orvex
