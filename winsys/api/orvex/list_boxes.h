// List boxes, which programs drive with the LB_ messages. The arrays of LB_GETSELITEMS and
// LB_SETTABSTOPS are of int, and an item's value is wide enough for a pointer.
#pragma once

#include <orvex/types.h>

namespace orvex {

inline constexpr int LB_ERR = -2;       // no such item, or the wrong kind of list
inline constexpr int LB_ERRSPACE = -3;  // no room for another item

// The lParam of WM_DELETEITEM, which a list without strings sends for each item that it drops.
struct DELETEITEMSTRUCT {
  WORD CtlType = 0;
  WORD CtlID = 0;
  WORD itemID = 0;
  HWND hwndItem = 0;
  LPARAM itemData = 0;
};

// The lParam of WM_COMPAREITEM, with which a sorted list without strings places a new item. The
// first item is in the list already; a negative reply puts it before the second.
struct COMPAREITEMSTRUCT {
  WORD CtlType = 0;
  WORD CtlID = 0;
  HWND hwndItem = 0;
  WORD itemID1 = 0;
  LPARAM itemData1 = 0;
  WORD itemID2 = 0;
  LPARAM itemData2 = 0;
};

// Switches a list's painting off, or on again with a repaint. Answers 1, or -1 for no window.
int ListBoxSetRedraw(HWND hwnd, BOOL on);

// Draws a list whole and at once, without messages: erased, with its frame, its shadow, its items
// and its scroll bars. The name is kept although it is no redraw of the screen. Answers 1, 0 when
// `redraw` is FALSE or the list cannot be seen, or -1 for no window.
int ListBoxRedraw(HWND hwnd, BOOL redraw);

}  // namespace orvex
