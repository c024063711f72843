// Push buttons, check boxes and radio buttons, and the request with which a control has its parent
// draw it.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// The states of a check box or a radio button.
inline constexpr int kUnchecked = 0;
inline constexpr int kChecked = 1;
inline constexpr int kIndeterminate = 2;  // only with BS_3STATE

// The kinds of owner-drawn control.
inline constexpr WORD ODT_LISTBOX = 2;
inline constexpr WORD kOwnerDrawnDerivedList = 3;  // a list whose class is not LISTBOX itself
inline constexpr WORD ODT_BUTTON = 4;

// What to draw. Check boxes, radio buttons and list items ask for a whole repaint with 0.
inline constexpr WORD ODA_DRAWENTIRE = 0x01;
inline constexpr WORD ODA_SELECT = 0x02;
inline constexpr WORD ODA_FOCUS = 0x04;

// How to draw it.
inline constexpr WORD ODS_SELECTED = 0x01;
inline constexpr WORD ODS_DISABLED = 0x04;
inline constexpr WORD ODS_FOCUS = 0x10;

// The lParam of WM_DRAWITEM, good only during that message.
struct DRAWITEMSTRUCT {
  WORD CtlType = 0;
  WORD CtlID = 0;
  WORD itemID = 0;
  WORD itemAction = 0;
  WORD itemState = 0;
  HWND hwndItem = 0;
  HDC hDC = 0;
  RECT rcItem;
  LPARAM itemData = 0;  // a list item's value, or its text when the list keeps texts
};

// The state of a check box or a radio button; 0 for no window.
int ButtonGetCheck(HWND hwnd);

// Without BS_3STATE a state above 1 is stored as 1. Answers 1, or -1 for no window.
int ButtonSetCheck(HWND hwnd, int check, BOOL redraw);

// Shows a push button pressed or released, and leaves other buttons alone. FALSE for no window.
BOOL ButtonSetState(HWND hwnd, BOOL pressed);

// A button's whole face, which is what it paints. Both answer 1, 0 when the button cannot be seen,
// or -1 for no window.
int DrawCheckButton(HWND hwnd);
int DrawPushButton(HWND hwnd);

// Has the parent draw the button. ODS_DISABLED and ODS_FOCUS join the state where they apply.
void ButtonDrawItem(HWND hwnd, WORD action, WORD state);

}  // namespace orvex
