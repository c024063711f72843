// Making buttons, their states, and what keys and the mouse do to them.
#include "winsys/controls/button.h"

#include <algorithm>

#include <orvex/buttons.h>
#include <orvex/colors.h>
#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/mouse.h>
#include <orvex/paint.h>

#include "winsys/controls/control.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/idle.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/repaint.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

// Creates push buttons, check boxes and radio buttons and runs their behaviour. The three kinds
// share one window procedure, ButtonWndProc, which sends messages to small handlers, and
// KindOfButton decides where the kinds part ways. Check state and highlight lie in BUTTONDATA,
// while a push button's pressed state is the style bit BS_PRESSED. Accepted keys and completed
// mouse presses meet in Click, which changes the check state first and then notifies.
// ButtonPressedFlag is shared with the painting code for the length of one paint.
constexpr DWORD kButtonStyle = WS_TABSTOP | WS_CLIPSIBLINGS;
constexpr int kBracketsWidth = 2;

bool IsPushButton(const WINDOW& button) { return KindOfButton(button) == ButtonKind::kPushButton; }

void Paint(WINDOW& button) {
  if (IsPushButton(button)) {
    DrawPushButton(button.hwnd);
  } else {
    DrawCheckButton(button.hwnd);
  }
  // The whole button has just been dealt with, so no part of it is left waiting for a repaint.
  button.rcUpdate = EmptyRect;
}

void OnSysColorChange(WINDOW& button, int index) {
  if (index >= COLOR_BUTTON && index <= COLOR_CHECKBUTTON) Paint(button);
}

// A push button shows the focus through its pressed state, a check box or radio button through its
// highlight. ButtonSetState does nothing for the latter two, so they are painted here.
void ShowFocus(WINDOW& button, bool gaining) {
  ButtonSetState(button.hwnd, gaining);
  if (button.Has(BS_OWNERDRAW)) {
    ButtonDrawItem(button.hwnd, ODA_FOCUS, gaining ? ODS_FOCUS : 0);
  } else if (!IsPushButton(button)) {
    button.Data<BUTTONDATA>().highlight = gaining;
    Paint(button);
  } else if (button.Has(WS_BORDER)) {
    // With `gaining` set, the paint inside ButtonSetState used the pressed frame. Focus alone must
    // not leave that frame standing, so the resting one is drawn over it.
    WinDrawFrame(button.hwnd, RestingFrameStyle(button));
  }
}

void ShowPressed(const WINDOW& button, bool pressed) {
  ButtonSetState(button.hwnd, pressed);
  if (button.Has(BS_OWNERDRAW)) ButtonDrawItem(button.hwnd, ODA_SELECT, pressed ? ODS_SELECTED : 0);
}

void Toggle(WINDOW& box) {
  const int check = box.Data<BUTTONDATA>().check;
  // A three-state box steps through its states and wraps after kIndeterminate. Any other box gets
  // the result of the comparison: 1 if it was unchecked, 0 if not.
  const int next = box.Has(BS_3STATE) ? (check + 1) % (kIndeterminate + 1) : check == kUnchecked;
  ButtonSetCheck(box.hwnd, next, TRUE);
}

// The controls before the first one with WS_GROUP are a group as well.
void CheckInGroup(const WINDOW& radio) {
  const HWND parent = radio.ParentHandle();
  const HWND marked = DlgGroupFirst(radio.hwnd);
  const HWND first = marked ? marked : WinFirstChild(parent);
  const HWND last = DlgGroupLast(radio.hwnd);
  // The group is handed on as a range of ids, from its first control to its last, so the ids
  // within a group have to be in order for the right buttons to be cleared.
  DlgCheckRadio(parent, GetWindowWord(first, GWW_ID), GetWindowWord(last, GWW_ID), radio.id, FALSE);
}

void Click(WINDOW& button) {
  switch (KindOfButton(button)) {
    case ButtonKind::kCheckBox: Toggle(button); break;
    case ButtonKind::kRadioButton: CheckInGroup(button); break;
    case ButtonKind::kPushButton: break;
  }
  // Sent after the state has changed, so a parent that asks for the check state in its handler
  // gets the new one.
  SendNotification(button, BN_CLICKED, button.Has(BS_HELP) ? WM_HELP : WM_COMMAND);
}

bool PushesButton(const WINDOW& button, WORD key) {
  // The test for 0 keeps an empty text, whose first character is the NUL, from matching a key.
  // Both sides are raised to upper case, so "o" pushes a button whose text begins with "O".
  const auto is = [key](BYTE ch) { return ch != 0 && ToUpper<int>(ch) == ToUpper<int>(key); };
  return key == kKeySpace || key == kKeyEnter || is(MarkedHotKey(button.text.view())) ||
         is(button.text.c_str()[0]);
}

void OnKey(WINDOW& button, WORD key) {
  // A push button is choosy about its keys; a check box or radio button takes any character key as
  // a click.
  if (IsCharacterKey(key) && (!IsPushButton(button) || PushesButton(button, key))) Click(button);
}

// While the right button is held too, the left one's release is reported as the middle one's.
bool IsLeftRelease(const MSG& event) {
  return event.message == WM_LBUTTONUP || (event.message == WM_MBUTTONUP && !MouseLeftButtonDown());
}

// Drops every mouse event up to the release of the left button, and answers where that came. Keys
// typed meanwhile keep their place in the machine's line for the message loop (program_input.h).
POINT AwaitRelease(POINT pressedAt) {
  // Without a mouse no release would ever arrive to end the loop. Answering the point of the press
  // makes a press that was sent as a message count as a full click.
  if (!MouseIsPresent()) return pressedAt;
  MSG event;
  do {
    while (!MouseGetEvent(&event)) SleepUntilInput();
  } while (!IsLeftRelease(event));
  return ToPoint(event.lParam);
}

void OnPress(WINDOW& button, POINT point) {
  // Nothing here takes the highlight back; it stays until ShowFocus clears it when the focus
  // leaves.
  button.Data<BUTTONDATA>().highlight = 1;
  ShowPressed(button, true);
  const POINT releasedAt = AwaitRelease(point);
  ShowPressed(button, false);
  // BN_MOUSEDOWN goes out only after the release, when the button is already shown at rest, and
  // before any BN_CLICKED.
  SendNotification(button, BN_MOUSEDOWN, WM_LBUTTONDOWN);
  // Letting go outside the button calls the click off.
  if (button.rcWindow.Contains(releasedAt)) Click(button);
}

void OnDoubleClick(const WINDOW& button) {
  if (KindOfButton(button) == ButtonKind::kRadioButton || button.Has(BS_OWNERDRAW)) {
    SendNotification(button, BN_MOUSEDBLCLK, WM_LBUTTONDBLCLK);
  }
}

WORD DialogCode(const WINDOW& button) {
  switch (KindOfButton(button)) {
    case ButtonKind::kCheckBox: return DLGC_BUTTON;
    case ButtonKind::kRadioButton: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case ButtonKind::kPushButton: break;
  }
  return DLGC_BUTTON | (button.Has(BS_DEFPUSHBUTTON) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

}  // namespace

// The class decides first. Only a window of some other root class is judged by its style bits,
// where BS_CHECKBOX wins over BS_RADIOBUTTON and neither means a push button.
ButtonKind KindOfButton(const WINDOW& button) {
  switch (RootClass(button)) {
    case kClassPushButton: return ButtonKind::kPushButton;
    case kClassCheckBox: return ButtonKind::kCheckBox;
    case kClassRadioButton: return ButtonKind::kRadioButton;
    default: break;
  }
  if (button.Has(BS_CHECKBOX)) return ButtonKind::kCheckBox;
  return button.Has(BS_RADIOBUTTON) ? ButtonKind::kRadioButton : ButtonKind::kPushButton;
}

HWND PushButtonCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                      WORD id) {
  // The width grows to hold the text and a bracket on either side: a text that shows as 6 cells in
  // a rectangle 5 wide makes a button of 8.
  const int width = std::max(rect.Width(), ShownLength(TextOrEmpty(text)) + kBracketsWidth);
  if (rect.Height() > 1) style |= WS_BORDER;
  return WinCreateBase(parent, RectOfSize(rect.left, rect.top, width, rect.Height()), text, attr,
                       style | kButtonStyle, kClassPushButton, id);
}

HWND CheckBoxCreate(HWND parent, POINT topLeft, const char* text, Attr attr, DWORD style, WORD id) {
  const RECT rect =
      RectOfSize(topLeft.x, topLeft.y, kCheckTextColumn + ShownLength(TextOrEmpty(text)), 1);
  const WindowRef box(
      WinCreateBase(parent, rect, text, attr, style | kButtonStyle, kClassCheckBox, id));
  if (box) box->Data<BUTTONDATA>() = {.checkChar = kGlyphCheckMark};
  return box.handle();
}

HWND RadioButtonCreate(HWND parent, POINT topLeft, const char* text, Attr attr, DWORD style,
                       WORD id) {
  const WindowRef radio(CheckBoxCreate(parent, topLeft, text, attr, style, id));
  if (!radio) return 0;
  // The window was made as a check box, so its class and its mark are changed afterwards.
  radio->classId = kClassRadioButton;
  radio->Data<BUTTONDATA>().checkChar = kGlyphRadioMark;
  // CheckBoxCreate always adds WS_TABSTOP. A radio button keeps it only if the caller asked for
  // it, so that not every button of a group becomes a tab stop.
  SetBits(radio->style, WS_TABSTOP, style & WS_TABSTOP);
  return radio.handle();
}

int ButtonGetCheck(HWND hwnd) {
  WINDOW* button = WinFromHandle(hwnd);
  return button ? button->Data<BUTTONDATA>().check : kUnchecked;
}

int ButtonSetCheck(HWND hwnd, int check, BOOL redraw) {
  WINDOW* button = WinFromHandle(hwnd);
  if (!button) return kNoControl;
  // Without BS_3STATE, kIndeterminate is stored as kChecked. The limit works from above only.
  button->Data<BUTTONDATA>().check = button->Has(BS_3STATE) ? check : std::min(check, kChecked);
  if (redraw) PaintNow(hwnd);
  return 1;
}

// Changes push buttons only; for the other kinds it answers TRUE and does nothing.
BOOL ButtonSetState(HWND hwnd, BOOL pressed) {
  WINDOW* button = WinFromHandle(hwnd);
  if (!button) return FALSE;
  if (IsPushButton(*button)) {
    SetBits(button->style, BS_PRESSED, pressed);
    // The pressed frame is for this paint alone, so that a button that is hidden, has no border or
    // is drawn by its parent leaves it to no other.
    ButtonPressedFlag = pressed;
    PaintNow(hwnd);
    ButtonPressedFlag = false;
  }
  return TRUE;
}

LRESULT ButtonWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  // Held until the message is done, because handlers such as OnPress go on using the button after
  // sending notifications.
  const WindowRef window(hwnd);
  if (!window) return kNoControl;
  WINDOW& button = *window;

  switch (message) {
    case WM_PAINT: Paint(button); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(button, wParam); break;
    case WM_SETFOCUS: ShowFocus(button, true); break;
    case WM_KILLFOCUS: ShowFocus(button, false); break;
    case WM_CHAR: OnKey(button, wParam); break;
    case WM_LBUTTONDOWN: OnPress(button, ToPoint(lParam)); break;
    case WM_LBUTTONDBLCLK: OnDoubleClick(button); break;
    case WM_GETDLGCODE: return DialogCode(button);
    case BM_GETCHECK: return ButtonGetCheck(hwnd);
    case BM_SETCHECK: ButtonSetCheck(hwnd, Signed(wParam), TRUE); break;
    case BM_GETSTATE: return IsPushButton(button) && button.Has(BS_PRESSED);
    case BM_SETSTATE: ShowPressed(button, wParam != 0); break;
    case BM_RESERVED: break;
    case WM_DRAWITEM:
    case WM_OWNERITEMRESERVED:
    // ButtonDrawItem sends WM_DRAWITEM to the button itself, and here it travels on to the parent,
    // which does the drawing.
    case WM_DELETEITEM: return PassToParent(button, message, wParam, lParam);
    default: return NormalProc(hwnd, message, wParam, lParam);
  }
  return 0;
}

}  // namespace orvex
