// Alt with a letter or a digit, and the item of the menu bar that it chooses.
#include <array>
#include <string_view>

#include <orvex/accelerators.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/sound.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_record.h"
#include "winsys/dialogs/menu_tracking.h"

namespace orvex {
namespace {

// Keys that stand side by side have consecutive scan codes.
struct KeyRow {
  int firstScanCode = 0;
  std::string_view characters;
};

constexpr std::array<KeyRow, 4> AltKeyTable{{
    {0x10, "QWERTYUIOP"},
    {0x1E, "ASDFGHJKL"},
    {0x2C, "ZXCVBNM"},
    {0x78, "1234567890-+"},
}};

// Rewrites the key as the command that chooses the item. False when there is no such item.
bool ChooseItem(const WindowRef& owner, const MenuRef& bar, int position, MSG& msg) {
  const MENUITEM* item = MenuItemPlace{bar, position}.item();
  if (!owner || !item || item->Has(MF_SEPARATOR)) return false;
  if (item->Has(MF_GRAYED)) {
    MessageBeep(0);
    return true;
  }
  msg.message = WM_COMMAND;
  msg.wParam = item->id;
  if (item->Has(MF_POPUP)) {
    SetFocus(bar->handle());
    msg.hwnd = bar->handle();
    msg.lParam = MAKELONG(bar->handle(), kCommandFromKey);
  } else {
    msg.hwnd = owner.handle();
    msg.lParam = 0;
  }
  return true;
}

bool OfferToMenuBar(MSG& msg, int ch) {
  const WindowRef owner(GetMenuOwnerWindow(FocusWindow));
  const MenuRef bar = MenuFromHandle(GetMenu(owner.handle()));
  if (!bar || bar->window.IsDisabled()) return false;
  if (ChooseItem(owner, bar, MenuFindAltKey(*bar, msg.wParam), msg)) return true;

  const LRESULT reply =
      SendMessage(owner.handle(), WM_MENUCHAR, ch, MAKELONG(MF_POPUP, bar->handle()));
  if (HIWORD(reply) == kMenuCharIgnore) return false;
  MenuCloseAny();
  return HIWORD(reply) == kMenuCharClose || ChooseItem(owner, bar, LOWORD(reply), msg);
}

}  // namespace

int AltKeyToChar(WORD key) {
  if (LOBYTE(key) != kAltHeld) return 0;
  for (const KeyRow& row : AltKeyTable) {
    const int index = HIBYTE(key) - row.firstScanCode;
    if (index >= 0 && index < std::ssize(row.characters)) return row.characters[index];
  }
  return 0;
}

WORD CharToAltKey(int ch) {
  for (const KeyRow& row : AltKeyTable) {
    for (int index = 0; index < std::ssize(row.characters); ++index) {
      if (row.characters[index] == ch) return (row.firstScanCode + index) << 8 | kAltHeld;
    }
  }
  return 0;
}

BOOL TranslateMessage(MSG* msg) {
  if (!IsKeyMessage(msg->message) || !FocusWindow) return FALSE;
  const int ch = AltKeyToChar(msg->wParam);
  if (ch == 0) return FALSE;
  if (OfferToMenuBar(*msg, ch)) return TRUE;
  if (FocusWindow) MessageBeep(0);
  return FALSE;
}

}  // namespace orvex
