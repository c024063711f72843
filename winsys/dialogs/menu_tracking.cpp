#include "winsys/dialogs/menu_tracking.h"

#include <utility>

#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/window/owner_map.h"
#include "winsys/window/queue.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

// Closes a menu and what is open from it, innermost first. Focus and capture are the caller's.
void Shut(MENUINFO& menu) {
  menu.open = false;
  menu.altTapped = false;
  menu.current = kNoMenuItem;
  if (const MenuRef popup = MenuFromHandle(std::exchange(menu.openPopup, {}))) Shut(*popup);
  MenuHidePopup(menu);
}

// Makes the menu the innermost of its chain. The menus that a popup hangs from are closed only when
// a dialog has interrupted them and now gives the focus back; they come back as they were.
void JoinChain(MENUINFO& menu) {
  if (const MenuRef popup = MenuFromHandle(std::exchange(menu.openPopup, {}))) Shut(*popup);
  if (menu.open) return;
  menu.open = true;
  const MenuRef parent = ParentMenu(menu);
  if (!parent) return;

  const bool interrupted = !parent->open;
  JoinChain(*parent);
  if (interrupted) {
    parent->current = MenuPosFromPopup(*parent, menu.handle());
    if (!parent->IsBar()) MenuShowPopup(*parent);
    MenuDraw(*parent);
  }
  parent->openPopup = WindowRef(&menu.window);
}

void RememberFocus(MENUINFO& menu, const WindowRef& previous) {
  if (!previous || ParentMenu(menu)) return;
  const MenuRef otherMenu = MenuFromHandle(previous);
  menu.previousFocus = otherMenu ? OutermostMenu(*otherMenu)->previousFocus : previous;
}

// The owner stands in for a window that is gone.
void HandFocusBack(MENUINFO& menu) {
  WindowRef heir = std::exchange(menu.previousFocus, {});
  if (!heir) heir = WindowRef(menu.window.parent);
  if (!heir || heir->destroying || FocusWindow) return;
  FocusWindow = heir.handle();
  WinActivateTopLevel(heir.handle());
  SendMessage(heir.handle(), WM_SETFOCUS, menu.IsBar() ? 0 : menu.handle(), 0);
}

// The focus went on from the menus to another window. The one that they took it from has heard
// that it lost it to them, and keeps showing it in its frame until it learns where it went; its
// procedure, which has been told already, is not told again.
void LetFocusGo(MENUINFO& menu, HWND nextFocus) {
  const WindowRef left = std::exchange(menu.previousFocus, {});
  if (left && !left->destroying && left.handle() != nextFocus) {
    NormalWndProc(left.handle(), WM_KILLFOCUS, nextFocus, 0);
  }
}

// The focus raised the bar over all windows. Those that lay on it are to cover it again.
void SinkToOwner(WINDOW& bar) {
  WINDOW* owner = bar.parent;
  if (!owner || owner->destroying) return;
  WinPlaceInFrontOf(bar, *owner);
  WinRebuildOwnerMap();
  for (int col = bar.rcWindow.left; col <= bar.rcWindow.right; ++col) {
    const WINDOW* cover = WinFromHandle(CellOwner(bar.rcWindow.top, col));
    if (cover && cover != &bar && IsVisible(bar)) {
      RedrawScreen();
      return;
    }
  }
}

WORD CommandMessage(const MENUINFO& menu, const MENUITEM& item) {
  if (menu.IsSystemMenu()) return WM_SYSCOMMAND;
  return item.Has(MF_HELPITEM) ? WM_HELP : WM_COMMAND;
}

// From a popup of a popup this is a menu, which passes the message on.
WINDOW* Grandparent(const MENUINFO& menu) {
  return menu.window.parent ? menu.window.parent->parent : nullptr;
}

}  // namespace

void MenuOpen(MENUINFO& menu, HWND previousFocus) {
  if (menu.window.destroying) return;
  RememberFocus(menu, WindowRef(previousFocus));
  JoinChain(menu);
  SetCapture(menu.handle());

  SendMessage(menu.window.ParentHandle(), WM_INITMENU, menu.handle(), 0);
  if (menu.open) MenuSetSelection(menu, MenuFirstSelectable(menu));
  if (!menu.open) return;

  // WM_SETFOCUS does not say why a bar has the focus, but the message read last does: while a lone
  // Alt tap is being dispatched, the bar opens for the keys alone, with no popup dropped.
  if (!menu.IsBar()) {
    MenuShowPopup(menu);
  } else if (LastMessage == WM_ALTTAP) {
    menu.altTapped = true;
    MenuDraw(menu);
    MenuAnnounce(menu, 0, menu.window.ParentHandle());
  }
}

bool MenuEnter(MENUINFO& menu) {
  if (menu.IsBar() && !menu.open) SetFocus(menu.handle());
  return menu.open;
}

void MenuClose(MENUINFO& menu, HWND nextFocus) {
  if (!menu.open) return;
  const MenuRef next = MenuFromHandle(nextFocus);
  if (next && next->open && !next->IsBar()) {
    MenuClosePopups(*next);
    return;
  }

  // SetFocus clears FocusWindow before it sends word. A click on a menu sends word by itself, and
  // the SetFocus that follows must find the focus where it came from.
  const bool focusIsMoving = nextFocus && !(next && FocusWindow);
  const MenuRef outermost = OutermostMenu(menu);
  ReleaseCapture();
  FocusWindow = 0;
  MenuMouseTracking = false;
  Shut(*outermost);

  if (outermost->IsBar()) {
    MenuDraw(*outermost);
    SinkToOwner(outermost->window);
  }
  if (focusIsMoving) {
    LetFocusGo(*outermost, nextFocus);
  } else {
    HandFocusBack(*outermost);
  }
  if (outermost->IsBar()) SendMessage(outermost->window.ParentHandle(), WM_MENUSELECT, 0, 0);
}

void MenuCloseAny() {
  if (const MenuRef menu = MenuFromHandle(FocusWindow)) MenuClose(*menu);
}

void MenuClosePopups(MENUINFO& menu) {
  JoinChain(menu);
  FocusWindow = menu.handle();
  SetCapture(menu.handle());
  MenuMouseTracking = true;
}

bool MenuSetSelection(MENUINFO& menu, int position) {
  const MENUITEM* item = menu.ItemAt(position);
  if (!item || item->Has(MF_SEPARATOR)) return false;
  menu.current = position;
  const WINDOW* listener = menu.IsBar() ? nullptr : Grandparent(menu);
  if (listener) MenuAnnounce(menu, position, listener->hwnd);
  return true;
}

void MenuAnnounce(const MENUINFO& menu, int position, HWND listener) {
  if (const MENUITEM* item = menu.ItemAt(position)) {
    SendMessage(listener, WM_MENUSELECT, item->id, MAKELONG(item->flags, menu.handle()));
  }
}

bool MenuOpenPopup(MENUINFO& menu, int position) {
  const MENUITEM* item = menu.ItemAt(position);
  if (!menu.open || !item || !item->OpensPopup()) return false;
  const MenuRef popup = MenuFromHandle(item->popup);
  if (menu.openPopup) MenuClosePopups(menu);
  MenuDraw(menu);

  SendMessage(menu.window.ParentHandle(), WM_INITMENUPOPUP, popup->handle(), MAKELONG(position, 0));
  if (!menu.open || MenuPosFromPopup(menu, popup->handle()) == kNoMenuItem) return true;

  // Several menus may share a popup; it hangs from the one that opens it.
  WinSetOwner(popup->window, &menu.window);
  popup->level = menu.level + 1;
  WinFocusAndRaise(popup->handle());
  SendMessage(popup->handle(), WM_SETFOCUS, 0, 0);
  return true;
}

void MenuChoose(MENUINFO& menu) {
  if (!menu.open || MenuOpenPopup(menu, menu.current)) return;
  const MENUITEM* item = menu.ItemAt(menu.current);
  if (!item || item->Has(MF_GRAYED | MF_POPUP | MF_SEPARATOR)) {
    MenuClose(menu);
    return;
  }
  const WindowRef recipient(ParentMenu(menu) ? Grandparent(menu) : menu.window.parent);
  const WORD message = CommandMessage(menu, *item);
  const WORD command = item->id;
  MenuClose(menu);
  if (recipient) PostMessage(recipient.handle(), message, command, 0);
}

void MenuChooseAt(MENUINFO& bar, int position) {
  bar.altTapped = false;
  if (MenuSetSelection(bar, position)) MenuChoose(bar);
}

}  // namespace orvex
