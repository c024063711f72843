// Ombra3: the OK button of its about box is a control of the program's own class.
#include <array>

#include "common/ombra.h"

extern "C" LRESULT ELLIPPUSHWNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

const char* const kProgramName = "Ombra3";

namespace {

// Draws the button as an ellipse in the window colour with its caption in the middle. The text
// buffer holds 39 characters and the terminator that DrawText needs, as it is given -1 for the
// length.
LRESULT Paint(HWND hwnd) {
  RECT area;
  GetClientRect(hwnd, &area);
  std::array<char, 40> text{};
  GetWindowText(hwnd, text.data(), text.size());

  PAINTSTRUCT paint;
  const HDC hdc = BeginPaint(hwnd, &paint);
  const HBRUSH oldBrush = SelectObject(hdc, CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
  // Text is drawn on a filled cell, which blends into the ellipse only because both have the same
  // colour.
  SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  Ellipse(hdc, area.left, area.top, area.right, area.bottom);
  DrawText(hdc, text.data(), -1, &area, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  // The old brush goes back first, because a brush must not be deleted while selected;
  // SelectObject then returns the one created above.
  DeleteObject(SelectObject(hdc, oldBrush));
  EndPaint(hwnd, &paint);
  return 0;
}

// Imitates a stock button: the control's own id goes in wParam, its handle in the low word of
// lParam and a zero code in the high word. With the id IDOK, the dialog sees an ordinary OK.
LRESULT NotifyParent(HWND hwnd) {
  SendMessage(GetParent(hwnd), WM_COMMAND, GetWindowWord(hwnd, GWW_ID), MAKELONG(hwnd, 0));
  return 0;
}

bool RegisterButtonClass(HINSTANCE instance) {
  const WNDCLASS buttonClass{.style = kClassStyle,
                             .lpfnWndProc = ELLIPPUSHWNDPROC,
                             .lpszClassName = "EllipPush",
                             .hInstance = instance,
                             .hCursor = ArrowCursor(),
                             .hbrBackground = COLOR_WINDOW + 1};
  return RegisterClass(&buttonClass);
}

}  // namespace

LRESULT ELLIPPUSHWNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: return Paint(hwnd);
    case WM_KEYUP: return wParam == ' ' ? NotifyParent(hwnd) : 0;
    case WM_LBUTTONUP: return NotifyParent(hwnd);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/, int show) {
  // The button class has to exist before the about box opens, since the dialog creates a control
  // of it.
  if (!previousInstance && !(RegisterMainClass(instance) && RegisterButtonClass(instance)))
    return 0;
  return RunMainWindow(instance, show);
}
