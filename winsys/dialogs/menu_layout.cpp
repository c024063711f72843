/*
 * Works out where a bar, its items and the popups below it lie, and puts popups on the screen and
 * takes them off. Layout runs from the outermost menu inwards, because each popup is placed from
 * the rectangle of the menu that it hangs from. A popup that is showing is not moved by that walk,
 * since the cells saved from under it belong to its present place; MenuItemsChanged therefore
 * hides it, lays out anew and shows it again. WS_HIDDEN in the window style records whether a
 * popup is showing, and changes to it are followed by a rebuild of the owner map.
 */
#include "winsys/dialogs/menu_layout.h"

#include <algorithm>

#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/controls/above.h"
#include "winsys/dialogs/menu_tracking.h"
#include "winsys/window/above.h"
#include "winsys/window/owner_map.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

constexpr int kFirstItemColumn = 2;

// A popup has its frame on both sides, and within it a column for the check mark and one for the
// mark of a further popup.
constexpr int kFrameCells = 2;
constexpr int kMarkColumns = 2;
constexpr int kPopupTextIndent = 2;

bool IsShownPopup(const MENUINFO& menu) { return !menu.IsBar() && !menu.window.Has(WS_HIDDEN); }

// Neither sends a message for nothing, and both leave the owner map to the caller.
void MoveTo(WINDOW& window, POINT topLeft) {
  if (window.rcWindow.TopLeft() != topLeft) WinMoveTree(window.hwnd, topLeft.y, topLeft.x);
}

void SizeTo(WINDOW& window, int height, int width) {
  if (window.rcWindow.Height() != height || window.rcWindow.Width() != width) {
    WinResize(window.hwnd, height, width);
  }
}

void MoveWithin(WINDOW& window, POINT topLeft, int lastColumn) {
  // The left side wins over the right: a window too wide to fit starts at column 0 and runs over.
  // With a width of 20 and a last column of 78, a wish for column 70 becomes 59. Rows are not
  // limited.
  const int left = std::min<int>(topLeft.x, lastColumn - window.rcWindow.Width() + 1);
  MoveTo(window, {std::max(left, 0), topLeft.y});
}

// The columns that an item of a bar takes from those that follow it.
int RoomInBar(const MENUITEM& item) {
  return IsAtRightEnd(item) ? 0 : item.VisibleLength() + MenuItemGap;
}

// Items at the right end ignore the room taken before them and are measured back from the edge of
// the client area. Ordinary items of 4 and 5 columns start at 2 and at 2 + 4 + 2 = 8.
int ColumnInBar(const MENUINFO& bar, const MENUITEM& item, int roomBefore) {
  return IsAtRightEnd(item) ? bar.window.rcClient.Width() - std::ssize(item.text.view())
                            : kFirstItemColumn + roomBefore;
}

// Only a bar's popup goes by the item's column, and only another's by its position.
void PlaceAtItem(MENUINFO& popup, const MENUINFO& menu, int position, int column) {
  const RECT& at = menu.window.rcWindow;
  const int lastColumn = ScreenCols - 2;
  if (menu.IsBar()) {
    // For an item at column 8 of a bar whose left is 0, the popup starts at 6, and the indent
    // brings its text back to column 8.
    const int left = at.left + column - kPopupTextIndent;
    MoveWithin(popup.window, {left, at.top + 1}, std::min<int>(at.right, lastColumn));
  } else {
    // The popup's top is one row above the parent's item, as both have a frame row on top, so its
    // first item comes level with that item.
    MoveWithin(popup.window, {at.right + 1, at.top + position}, lastColumn);
  }
}

void PlaceBar(MENUINFO& bar, const WINDOW& owner) {
  const int row = owner.rcWindow.top + (owner.Has(WS_BORDER) ? 1 : 0);
  MoveTo(bar.window, {owner.rcClient.left, row});
  SizeTo(bar.window, 1, owner.rcClient.Width());
}

void PlacePopups(const MENUINFO& menu) {
  int room = 0;
  for (int position = 0; position < menu.count; ++position) {
    const MENUITEM& item = menu.slots[position];
    const int column = ColumnInBar(menu, item, room);
    room += RoomInBar(item);
    const MenuRef popup = MenuFromHandle(item.popup);
    if (!popup) continue;
    // A new menu has level 0 and would pass for a bar, so the level must be set before
    // IsShownPopup looks at it and before the recursion places anything from this popup.
    popup->level = menu.level + 1;
    if (!IsShownPopup(*popup)) PlaceAtItem(*popup, menu, position, column);
    // This comes after the popup has been placed, since its own popups take their place from its
    // rectangle.
    PlacePopups(*popup);
  }
}

}  // namespace

int MenuBarItemColumn(const MENUINFO& bar, int position) {
  const MENUITEM* item = bar.ItemAt(position);
  if (!item) return kFirstItemColumn;
  int room = 0;
  for (const MENUITEM& before : bar.items().first(position)) room += RoomInBar(before);
  return ColumnInBar(bar, *item, room);
}

int MenuBarHitTest(const MENUINFO& bar, int column) {
  for (int position = 0; position < bar.count; ++position) {
    const MENUITEM& item = bar.slots[position];
    const int start = MenuBarItemColumn(bar, position);
    // An item at the right end also answers for the gap before it and for everything up to the
    // edge. An ordinary item of 4 columns at column 2 answers for 2 to 5 only, and the gap at 6
    // and 7 hits nothing.
    const bool hit = IsAtRightEnd(item)
                         ? column >= start - MenuItemGap && column < bar.window.rcClient.Width()
                         : column >= start && column < start + item.VisibleLength();
    if (hit) return item.Has(MF_GRAYED | MF_SEPARATOR) ? kNoMenuItem : position;
  }
  return kNoMenuItem;
}

int MenuTextWidth(const MENUINFO& popup) {
  // Far wider than any screen, and still within a coordinate.
  constexpr int kWidestText = 0x3FFF;
  int widest = 0;
  for (const MENUITEM& item : popup.items()) {
    if (item.Has(MF_SEPARATOR)) continue;
    // VisibleLength has counted the tab as one column, so the room for it is added here, once per
    // item.
    const bool hasTab = item.text.view().find('\t') != std::string_view::npos;
    widest = std::max(widest, item.VisibleLength() + (hasTab ? TabWidth : 0));
  }
  return std::min(widest, kWidestText) + kMarkColumns;
}

void MenuFitPopup(MENUINFO& popup) {
  SizeTo(popup.window, popup.count + kFrameCells, MenuTextWidth(popup) + kFrameCells);
  WinRecalcClientRect(popup.handle());
}

void MenuPlacePopup(MENUINFO& popup) {
  if (const MenuRef parent = ParentMenu(popup)) {
    const int position = MenuPosFromPopup(*parent, popup.handle());
    PlaceAtItem(popup, *parent, position, MenuBarItemColumn(*parent, position));
  } else if (const WINDOW* owner = popup.window.parent) {
    MoveWithin(popup.window, {owner->rcWindow.left, owner->rcWindow.top + 1}, ScreenCols - 1);
  }
}

void MenuLayout(HWND owner, HMENU menu) {
  const MenuRef record = MenuFromHandle(menu);
  if (!record) return;
  if (const WindowRef window{owner}; window && record->IsBar()) PlaceBar(*record, *window);
  PlacePopups(*record);
  // Moving and sizing left the owner map as it was; it needs a rebuild only if the menu is
  // visible.
  if (IsWindowVisible(record->handle())) WinRebuildOwnerMap();
}

void MenuItemsChanged(MENUINFO& menu) {
  // What was saved from under a popup fits only the size that it was shown in.
  const bool shown = IsShownPopup(menu);
  if (shown) {
    if (menu.openPopup) MenuClosePopups(menu);
    MenuHidePopup(menu);
  }
  if (!menu.IsBar()) MenuFitPopup(menu);
  // The walk starts at the outermost menu because a changed item in a bar shifts the columns of
  // those after it, and their popups with them.
  if (const MenuRef outermost = OutermostMenu(menu)) PlacePopups(*outermost);
  if (shown && menu.open) MenuShowPopup(menu);
}

void MenuShowPopup(MENUINFO& popup) {
  if (!IsShownPopup(popup)) {
    MenuPlacePopup(popup);
    // The cells must be saved after the popup has its place and before it is painted. A popup
    // already showing skips this, as a second save would take in its own cells.
    PopupScreenSave(popup.handle(), kSavePopupScreen);
    popup.window.style &= ~WS_HIDDEN;
    BringWindowToTop(popup.handle());
    WinRebuildOwnerMap();
  }
  PaintNow(popup.handle());
}

void MenuHidePopup(MENUINFO& popup) {
  if (!IsShownPopup(popup)) return;
  popup.window.style |= WS_HIDDEN;
  const bool restored = PopupScreenSave(popup.handle(), kRestorePopupScreen);
  WinRebuildOwnerMap();
  // If the saved cells could not be put back, the whole screen is drawn, by then with an owner map
  // that leaves the popup out.
  if (!restored) RedrawScreen();
}

}  // namespace orvex
