// The calls that ask about a menu and change nothing.
#include <orvex/menus.h>

#include "winsys/dialogs/menu_record.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

// Null stands for a bad handle as well as for an item not found, and the callers turn both into
// the same answer.
const MENUITEM* FindItem(HMENU handle, WORD key, WORD flags) {
  const MenuRef menu = MenuFromHandle(handle);
  return menu ? MenuFindItem(*menu, key, flags).item() : nullptr;
}

const MENUITEM* ItemAt(HMENU handle, int position) {
  return MenuItemPlace{MenuFromHandle(handle), position}.item();
}

}  // namespace

int GetMenuItemCount(HMENU menu) {
  const MenuRef record = MenuFromHandle(menu);
  return record ? record->count : 0;
}

int GetMenuItemID(HMENU menu, int position) {
  const MENUITEM* item = ItemAt(menu, position);
  // A separator answers 0, just like a position out of range, and an item with a popup answers -1
  // rather than the handle kept in its id.
  if (!item || item->Has(MF_SEPARATOR)) return 0;
  return item->Has(MF_POPUP) ? -1 : item->id;
}

WORD GetMenuState(HMENU menu, WORD key, WORD flags) {
  const MENUITEM* item = FindItem(menu, key, flags);
  // An item without flags and a missing item both give 0.
  return item ? item->flags : 0;
}

int GetMenuString(HMENU menu, WORD key, char* buffer, int size, WORD flags) {
  const MENUITEM* item = FindItem(menu, key, flags);
  const std::string_view text = item ? item->text.view() : "";
  CopyOut(text, buffer, size);
  // The answer is the length of the whole text, whatever the buffer's size: 12 characters with a
  // size of 5 still answer 12.
  return text.size();
}

HMENU GetSubMenu(HMENU menu, int position) {
  const MENUITEM* item = ItemAt(menu, position);
  return item ? item->popup.handle() : 0;
}

HMENU GetMenu(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->hMenu : 0;
}

HWND GetMenuOwnerWindow(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  // The climb starts at the window itself and ends without an answer at a menu's window.
  for (; window && !window->IsMenu(); window = window->parent) {
    if (window->hMenu) return window->hwnd;
  }
  return 0;
}

}  // namespace orvex
