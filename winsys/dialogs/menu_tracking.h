// Opening and closing menus, and choosing from them.
//
// A menu bar and its popups have no loop of their own: they follow the keys and the mouse through
// the loop that reads the program's messages. A system menu runs one of its own until it closes
// (WinTrackSysMenu). The open menus form a chain from a bar or a system menu down to the innermost
// popup, which has the focus; the outermost gives the focus back when they close.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/dialogs/menu_record.h"

namespace orvex {

// Set while a press of the left button in a menu is being followed.
inline bool MenuMouseTracking = false;

// Opens a menu that has been given the focus.
void MenuOpen(MENUINFO& menu, HWND previousFocus);

// Gives a closed bar the focus. Answers whether the menu is open.
bool MenuEnter(MENUINFO& menu);

// Closes the whole chain that an open menu is part of. The focus goes back to where it came from,
// unless it is on its way to `nextFocus`; if that is a popup of the chain, only what is open from
// it closes.
void MenuClose(MENUINFO& menu, HWND nextFocus = 0);

// Closes the menus that have the focus, if any do.
void MenuCloseAny();

// Closes what is open from a menu, which has the focus and the capture again.
void MenuClosePopups(MENUINFO& menu);

// Makes an item the current one, and tells the owner if it is in a popup. False for a separator and
// for no item.
bool MenuSetSelection(MENUINFO& menu, int position);

// Tells a window with WM_MENUSELECT of an item, if there is one.
void MenuAnnounce(const MENUINFO& menu, int position, HWND listener);

// False when the item is grayed or has no popup.
bool MenuOpenPopup(MENUINFO& menu, int position);

// Opens the current item's popup, or else closes the chain and posts the item's command.
void MenuChoose(MENUINFO& menu);

// Selects an item of a bar and chooses it.
void MenuChooseAt(MENUINFO& bar, int position);

// Keys, and mouse messages in their plain form.
void MenuKey(MENUINFO& menu, WORD key);
void MenuPress(MENUINFO& menu, WPARAM shiftState, POINT point);
void MenuDrag(MENUINFO& menu, POINT point);
void MenuRelease(MENUINFO& menu, POINT point);
void MenuDoubleClick(MENUINFO& menu, POINT point);

// Whether a screen cell is the glyph that this menu drops from, as its owner's system menu.
bool IsOnSystemMenuGlyph(const MENUINFO& menu, POINT point);

}  // namespace orvex
