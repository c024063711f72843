// The record of a menu, and the searches among its items.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include <orvex/cells.h>
#include <orvex/menus.h>

#include "winsys/screen/owned.h"
#include "winsys/window/text_output.h"
#include "winsys/window/window_record.h"

namespace orvex {

// As a position, and as the answer of a search that found nothing.
inline constexpr int kNoMenuItem = -1;

// The attribute of new menus while the system colours are off.
inline Attr MenuDefaultAttr = kPlainAttr;

struct MENUITEM {
  Text text;
  BYTE hotKey = 0;
  WORD id = 0;  // the command, or the handle of the popup
  WORD flags = 0;
  WindowRef popup;

  [[nodiscard]] bool Has(WORD flagBits) const { return (flags & flagBits) != 0; }

  // The columns that the text takes, a tab counting as one.
  [[nodiscard]] int VisibleLength() const { return ShownLength(text.view()); }

  [[nodiscard]] bool OpensPopup() const { return popup && !Has(MF_GRAYED); }
};

// Each menu's window has its owner, or the menu that it hangs from, as its parent.
struct MENUINFO : ControlState {
  explicit MENUINFO(WINDOW& menuWindow) : window(menuWindow) {}

  WINDOW& window;
  Buffer<MENUITEM> slots;
  int count = 0;
  int level = 0;  // 0 for a bar; a popup's is one more than its parent's

  // While the menu is open it has the focus, or has passed it on to `openPopup`.
  bool open = false;
  bool altTapped = false;     // a lone Alt tap entered the bar, and no popup has dropped since
  int current = kNoMenuItem;  // a deletion may leave it past the end
  WindowRef openPopup;
  WindowRef previousFocus;  // kept by the outermost open menu

  [[nodiscard]] HMENU handle() const { return window.hwnd; }
  [[nodiscard]] std::span<MENUITEM> items() const { return slots.span().first(count); }
  [[nodiscard]] bool IsBar() const { return level == 0; }

  [[nodiscard]] bool IsSystemMenu() const {
    return window.parent && window.parent->hSysMenu == handle();
  }

  // Null when there is none. Like every pointer to an item, it is good until the next message.
  [[nodiscard]] MENUITEM* ItemAt(int position) const {
    return position >= 0 && position < count ? &slots[position] : nullptr;
  }
};

// A menu's record, with a hold on its window, as MenuFromHandle answers it. A function that is
// given a MENUINFO& relies on its caller's hold.
class MenuRef {
 public:
  MenuRef() = default;

  explicit operator bool() const { return menu_ && window_; }

  [[nodiscard]] MENUINFO* get() const { return menu_; }
  MENUINFO* operator->() const { return menu_; }
  MENUINFO& operator*() const { return *menu_; }

 private:
  friend MenuRef MenuFromHandle(WINDOW* window);

  explicit MenuRef(WINDOW* window) : window_(window), menu_(window->State<MENUINFO>()) {}

  WindowRef window_;
  MENUINFO* menu_ = nullptr;
};

// The record in the control data of a menu's window; false for 0, for a handle that names no window
// and for a window that is no menu. The menus hold their popups and parents as windows.
MenuRef MenuFromHandle(WINDOW* window);
inline MenuRef MenuFromHandle(HMENU hMenu) { return MenuFromHandle(WinFromHandle(hMenu)); }
inline MenuRef MenuFromHandle(const WindowRef& window) { return MenuFromHandle(window.get()); }

inline MenuRef ParentMenu(const MENUINFO& menu) { return MenuFromHandle(menu.window.parent); }

// The bar or the system menu that a popup hangs from, or else the menu itself.
MenuRef OutermostMenu(const MENUINFO& menu);

// Whether `inner` is the menu itself or one of its popups, at any depth.
bool MenuContains(const MENUINFO& menu, const MENUINFO& inner);

// An item, by the menu that holds it.
struct MenuItemPlace {
  MenuRef menu;
  int position = kNoMenuItem;

  [[nodiscard]] MENUITEM* item() const { return menu ? menu->ItemAt(position) : nullptr; }
};

// The item at a position, under MF_BYPOSITION, or else the first with that command, depth first.
MenuItemPlace MenuFindItem(const MENUINFO& menu, WORD key, WORD flags);

// The item that opens a popup, depth first.
MenuItemPlace MenuFindPopup(const MENUINFO& menu, HMENU popup);

// The searches among a menu's own items answer a position.
template <typename Predicate>
int MenuFindFrom(const MENUINFO& menu, int start, Predicate matches) {
  for (int position = std::max(start, 0); position < menu.count; ++position) {
    if (matches(menu.slots[position])) return position;
  }
  return kNoMenuItem;
}

int MenuFirstSelectable(const MENUINFO& menu);
int MenuPosFromId(const MENUINFO& menu, WORD id);
int MenuPosFromPopup(const MENUINFO& menu, HMENU popup);

// From `start` on, the first item with that hot key; failing that, the first without a marked one
// that begins with the text. Separators and help items never match.
int MenuFindByChar(const MENUINFO& menu, std::string_view text, int start);

// The first item that is not grayed and has the hot key which the Alt key stands for.
int MenuFindAltKey(const MENUINFO& menu, WORD key);

// Where an arrow key, Home or End takes the selection.
int MenuStepSelection(const MENUINFO& menu, WORD key);

}  // namespace orvex
