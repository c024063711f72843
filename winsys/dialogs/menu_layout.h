// Where menus and their items lie, and how they look.
#pragma once

#include <orvex/rect.h>

#include "winsys/dialogs/menu_record.h"

namespace orvex {

// The blank columns between two items of a bar.
inline constexpr int MenuItemGap = 2;

inline bool IsAtRightEnd(const MENUITEM& item) { return item.Has(MF_HELP | MF_HELPITEM); }

// The client column where the text of a bar's item starts.
int MenuBarItemColumn(const MENUINFO& bar, int position);

// The item of a bar that covers a client column, unless it is grayed.
int MenuBarHitTest(const MENUINFO& bar, int column);

// The client columns that a popup needs.
int MenuTextWidth(const MENUINFO& popup);

// Sizes a popup to its items.
void MenuFitPopup(MENUINFO& popup);

// Puts a closed popup where it drops: under its item of a bar, beside its item of a popup, or under
// its owner's corner. It is kept between the sides of the screen.
void MenuPlacePopup(MENUINFO& popup);

// Sizes and places anew whatever depends on the menu's items.
void MenuItemsChanged(MENUINFO& menu);

// Shows a popup over what it covers and paints it, and hides it again, putting back what it
// covered.
void MenuShowPopup(MENUINFO& popup);
void MenuHidePopup(MENUINFO& popup);

// Draws a menu that is not hidden, and the popups that are open from it.
void MenuDraw(MENUINFO& menu);

}  // namespace orvex
