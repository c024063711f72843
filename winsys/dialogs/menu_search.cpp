/*
 * Searches the items of menus, either through all popups or among one menu's own items, and steps
 * the selection for the keyboard. The deep searches share FindDepthFirst and answer the menu that
 * holds the item along with its position; the others go through MenuFindFrom and answer a bare
 * position or kNoMenuItem. What differs from search to search is mainly the test that each hands
 * over.
 */
#include <orvex/accelerators.h>
#include <orvex/keys.h>

#include "winsys/dialogs/menu_record.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

template <typename Predicate>
MenuItemPlace FindDepthFirst(const MENUINFO& menu, Predicate matches) {
  for (int position = 0; position < menu.count; ++position) {
    const MENUITEM& item = menu.slots[position];
    // An item is tested before the popup below it, and the place names the menu that holds the
    // item, not the one where the search began.
    if (matches(item)) return {MenuFromHandle(&menu.window), position};
    if (const MenuRef popup = MenuFromHandle(item.popup)) {
      if (MenuItemPlace place = FindDepthFirst(*popup, matches); place.item()) return place;
    }
  }
  return {};
}

auto Opens(HMENU popup) {
  // The popup is tested as well as the id, because a command's id may be the same number as a
  // popup's handle.
  return [popup](const MENUITEM& item) { return item.popup && item.id == popup; };
}

bool IsReachedByKeys(const MENUITEM& item) { return !item.Has(MF_SEPARATOR | MF_HELPITEM); }

}  // namespace

MenuRef MenuFromHandle(WINDOW* window) { return window ? MenuRef(window) : MenuRef(); }

MenuRef OutermostMenu(const MENUINFO& menu) {
  const MenuRef parent = ParentMenu(menu);
  return parent ? OutermostMenu(*parent) : MenuFromHandle(&menu.window);
}

bool MenuContains(const MENUINFO& menu, const MENUINFO& inner) {
  return &menu == &inner || MenuFindPopup(menu, inner.handle()).item();
}

MenuItemPlace MenuFindItem(const MENUINFO& menu, WORD key, WORD flags) {
  // The position is not checked here; item() on the result answers null if it is out of range.
  if (flags & MF_BYPOSITION) return {MenuFromHandle(&menu.window), key};
  return FindDepthFirst(
      menu, [key](const MENUITEM& item) { return !item.Has(MF_POPUP) && item.id == key; });
}

MenuItemPlace MenuFindPopup(const MENUINFO& menu, HMENU popup) {
  return FindDepthFirst(menu, Opens(popup));
}

int MenuFirstSelectable(const MENUINFO& menu) {
  return MenuFindFrom(menu, 0, [](const MENUITEM& item) { return !item.Has(MF_SEPARATOR); });
}

int MenuPosFromId(const MENUINFO& menu, WORD id) {
  return MenuFindFrom(menu, 0, [id](const MENUITEM& item) { return item.id == id; });
}

int MenuPosFromPopup(const MENUINFO& menu, HMENU popup) {
  return MenuFindFrom(menu, 0, Opens(popup));
}

int MenuFindByChar(const MENUINFO& menu, std::string_view text, int start) {
  // Only a single character can be a hot key, and a hot key further on beats a label that comes
  // first. With an unmarked "Open" at 1 and hot key O at 3, "o" from 0 gives 3.
  if (text.size() == 1) {
    const BYTE letter = ToUpper(text.front());
    const int position = MenuFindFrom(menu, start, [letter](const MENUITEM& item) {
      return IsReachedByKeys(item) && ToUpper(item.hotKey) == letter;
    });
    if (position != kNoMenuItem) return position;
  }
  return MenuFindFrom(menu, start, [text](const MENUITEM& item) {
    const std::string_view label = item.text.view();
    return IsReachedByKeys(item) && label.find(kHotKeyMarker) == std::string_view::npos &&
           StartsWithIgnoringCase(label, text);
  });
}

int MenuFindAltKey(const MENUINFO& menu, WORD key) {
  const int ch = AltKeyToChar(key);
  // Going on with 0 would match items that have no hot key, whose hotKey is 0.
  if (ch == 0) return kNoMenuItem;
  return MenuFindFrom(menu, 0, [ch](const MENUITEM& item) {
    return !item.Has(MF_GRAYED) && ToUpper(item.hotKey) == ch;
  });
}

int MenuStepSelection(const MENUINFO& menu, WORD key) {
  // This also covers an empty menu, for which the clamp would have no valid range and the
  // remainder below would divide by zero.
  if (MenuFirstSelectable(menu) == kNoMenuItem) return kNoMenuItem;
  const int last = menu.count - 1;
  const bool backward = key == kKeyUp || key == kKeyLeft || key == kKeyEnd;

  // Home and End step in from the opposite end.
  int start = std::clamp(menu.current, 0, last);
  if (key == kKeyHome) start = last;
  if (key == kKeyEnd) start = 0;

  const auto stopsAt = [&](const MENUITEM& item) {
    // A grayed item is passed over in a bar, but in a popup the selection can rest on it.
    return IsReachedByKeys(item) && !(menu.IsBar() && item.Has(MF_GRAYED));
  };
  int position = start;
  do {
    // Adding `last` is a step back, modulo the count: with 5 items, 0 goes to (0 + 4) % 5 = 4.
    // Home starts from 4 and steps to 0. The step comes before the test, and a full round without
    // a stop ends at `start`.
    position = (position + (backward ? last : 1)) % menu.count;
  } while (position != start && !stopsAt(menu.slots[position]));
  return position;
}

}  // namespace orvex
