// Adding, changing and deleting the items of a menu.
#include <algorithm>
#include <string_view>
#include <utility>

#include <orvex/geometry.h>
#include <orvex/menus.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/dialogs/menu_record.h"
#include "winsys/dialogs/menu_tracking.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

constexpr WORD kStateBits = 0xFFC0;
constexpr std::string_view kRightEndPrefix = "\\a";

BYTE HotKeyOf(const Text& text) {
  const BYTE marked = MarkedHotKey(text.view());
  return marked != 0 ? marked : text.c_str()[0];
}

// False when memory runs out.
bool SetItemText(MENUITEM& item, std::string_view text) {
  if (text.starts_with(kRightEndPrefix)) {
    text.remove_prefix(kRightEndPrefix.size());
    item.flags |= MF_HELP;
  }
  item.text = Text::Copy(text);
  if (!item.text) return false;
  if (const std::size_t ampersand = text.find('&'); ampersand != std::string_view::npos) {
    item.text.data()[ampersand] = kHotKeyMarker;
  }
  item.hotKey = HotKeyOf(item.text);
  return true;
}

void AddFlags(MENUINFO& menu, MENUITEM& item, WORD flags) {
  if (flags & MF_UNCHECKED) item.flags &= ~MF_CHECKED;
  if (flags & MF_ENABLED) item.flags &= ~MF_GRAYED;
  if (flags & MF_SHADOW) menu.window.style |= WS_SHADOW;
  item.flags |= flags & kStateBits;
}

// `popup` may be the menu itself, which then drops from its owner as the system menu does.
void TurnIntoPopup(MENUINFO& popup, const MENUINFO& menu) {
  MenuClose(popup);
  popup.level = menu.level + 1;
  popup.window.style |= WS_BORDER | WS_HIDDEN;
  if (menu.IsBar()) popup.window.style &= ~(WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
  MenuFitPopup(popup);
}

void HangPopup(MENUINFO& menu, MENUITEM& item, MENUINFO& popup) {
  item.id = popup.handle();
  item.popup = WindowRef(&popup.window);
  WinSetOwner(popup.window, &menu.window);
}

// Leaves the popup that an item had closed and on its own.
void UnhangPopup(const MENUINFO& menu, const MenuRef& popup) {
  if (!popup || popup->window.parent != &menu.window) return;
  MenuClose(*popup);
  WinSetOwner(popup->window, nullptr);
}

// Goes last for a position that the menu does not have. False when memory runs out.
bool MenuInsertNode(MENUINFO& menu, MENUITEM item, int position) {
  if (!menu.slots.MakeRoomBeyond(menu.count) || !menu.handle()) return false;
  if (!menu.ItemAt(position)) position = menu.count;
  ++menu.count;
  std::shift_right(menu.items().begin() + position, menu.items().end(), 1);
  menu.slots[position] = std::move(item);
  return true;
}

int InsertPosition(const MENUINFO& menu, const MENUITEM& item, WORD key, WORD flags) {
  if ((flags & MF_APPEND) || item.Has(MF_HELP)) return kNoMenuItem;
  return flags & MF_BYPOSITION ? key : MenuPosFromId(menu, key);
}

bool AddItem(MENUINFO& menu, WORD key, const char* text, WORD id, const MenuRef& popup,
             WORD flags) {
  MENUITEM item;
  item.id = id;
  item.flags = (flags & MF_HELP) | (text ? 0 : MF_SEPARATOR);
  if (text && !SetItemText(item, text)) return false;
  AddFlags(menu, item, flags);
  if (popup) HangPopup(menu, item, *popup);

  const int position = InsertPosition(menu, item, key, flags);
  if (!MenuInsertNode(menu, std::move(item), position)) {
    UnhangPopup(menu, popup);
    return false;
  }
  MenuItemsChanged(menu);
  return true;
}

bool ChangeItem(const MenuItemPlace& place, const MenuRef& popup, WORD flags) {
  MENUITEM* item = place.item();
  if (!item) return false;
  MENUINFO& menu = *place.menu;
  AddFlags(menu, *item, flags);
  const bool newPopup = popup && popup->handle() != item->popup.handle();
  if (newPopup) {
    const MenuRef replaced = MenuFromHandle(item->popup);
    HangPopup(menu, *item, *popup);
    UnhangPopup(menu, replaced);
  }
  if (newPopup || (flags & MF_SHADOW)) MenuItemsChanged(menu);
  return true;
}

// A popup's handle may equal a command, and then the command is meant.
void MenuDeleteItem(MENUINFO& outer, WORD key, WORD flags) {
  MenuItemPlace place = MenuFindItem(outer, key, flags);
  if (!place.item() && !(flags & MF_BYPOSITION)) place = MenuFindPopup(outer, key);
  if (!place.item()) return;

  MENUINFO& menu = *place.menu;
  const MENUITEM item = std::move(*place.item());
  std::shift_left(menu.items().begin() + place.position, menu.items().end(), 1);
  --menu.count;

  UnhangPopup(menu, MenuFromHandle(item.popup));
  if (flags & MF_DELETE) DestroyMenu(item.popup.handle());
  MenuItemsChanged(menu);
}

}  // namespace

BOOL ChangeMenu(HMENU menu, WORD key, const char* text, WORD idOrPopup, WORD flags) {
  const MenuRef record = MenuFromHandle(menu);
  if (!record) return FALSE;
  const bool adds = flags & (MF_APPEND | MF_INSERT);
  const bool changes = !adds && (flags & MF_CHANGE);
  const MenuItemPlace changed = changes ? MenuFindItem(*record, key, flags) : MenuItemPlace{};
  if (changes && !changed.item()) return FALSE;

  const MenuRef popup = flags & MF_POPUP ? MenuFromHandle(idOrPopup) : MenuRef();
  if (flags & MF_POPUP) {
    const MENUINFO& holder = changes ? *changed.menu : *record;
    if (!popup || ((adds || changes) && MenuContains(*popup, holder))) return FALSE;
    TurnIntoPopup(*popup, holder);
  }

  if (adds) return AddItem(*record, key, text, idOrPopup, popup, flags);
  if (changes) return ChangeItem(changed, popup, flags);
  if (flags & (MF_DELETE | MF_REMOVE)) MenuDeleteItem(*record, key, flags);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, WORD flags, WORD idOrPopup, const char* text) {
  return ChangeMenu(menu, 0, text, idOrPopup, flags | MF_APPEND);
}

BOOL InsertMenu(HMENU menu, WORD key, WORD flags, WORD idOrPopup, const char* text) {
  return ChangeMenu(menu, key, text, idOrPopup, flags | MF_INSERT);
}

BOOL ModifyMenu(HMENU menu, WORD key, WORD flags, WORD idOrPopup, const char* text) {
  return ChangeMenu(menu, key, text, idOrPopup, flags | MF_CHANGE);
}

BOOL DeleteMenu(HMENU menu, WORD key, WORD flags) {
  return ChangeMenu(menu, key, nullptr, 0, flags | MF_DELETE);
}

BOOL RemoveMenu(HMENU menu, WORD key, WORD flags) {
  return ChangeMenu(menu, key, nullptr, 0, flags | MF_REMOVE);
}

BOOL CheckMenuItem(HMENU menu, WORD key, WORD flags) {
  return ModifyMenu(menu, key, flags, 0, nullptr);
}

BOOL EnableMenuItem(HMENU menu, WORD key, WORD flags) {
  return ModifyMenu(menu, key, flags, 0, nullptr);
}

}  // namespace orvex
