// Classes and windows.
#include <orvex.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/objects.h"
#include "platform/gui/pixels.h"
#include "platform/gui/procedures.h"
#include "platform/gui/styles.h"

namespace orvex::gui {
namespace {

// GetWindowWord hands its index on untranslated, so the two numbers have to agree.
static_assert(GWW_ID == native::GWW_ID);

// Any other bar crosses with the kUntranslated bit flipped, so that it is not mistaken for one of
// Orvex's own numbers.
constexpr NumberPair kScrollBars[] = {{SB_CTL, native::SB_CTL}};

// A background is either a brush or a system colour plus one. The value 6, for example, makes a
// new brush in system colour 5, while 0x21 is already a brush and becomes Orvex's handle 1. Zero
// stays zero. Both kinds pass through NativeObject, since CreateSolidBrush also returns a platform
// handle.
HBRUSH NativeBackground(HBRUSH background) {
  const bool namesColor = background != 0 && background <= kLastColorBrush;
  return NativeObject(namesColor ? CreateSolidBrush(GetSysColor(background - 1)) : background);
}

// A place or a size, which may be left to the system.
POINT ToCellsOrDefault(int x, int y) {
  // The first number alone decides. When it is CW_USEDEFAULT the second is ignored, whatever it
  // holds.
  return x == CW_USEDEFAULT ? POINT(native::CW_USEDEFAULT, 0) : ToCells(POINT(x, y));
}

}  // namespace

// Orvex redraws a window whenever its size changes, and its own pointer serves as the arrow, so
// neither the style nor the cursor has anything to add.
BOOL RegisterClass(const WNDCLASS* wc) {
  const native::WNDCLASS translated{.lpfnWndProc = NativeWindowProc(wc->lpfnWndProc),
                                    .lpszClassName = wc->lpszClassName,
                                    .hIcon = wc->hIcon,
                                    .hbrBackground = NativeBackground(wc->hbrBackground),
                                    .lpszMenuName = wc->lpszMenuName};
  // The procedure is null if the program gave none or the pool of thunks is full. The class is
  // then not registered, and the caller gets FALSE.
  return translated.lpfnWndProc && native::RegisterClass(&translated);
}

WORD GetClassWord(HWND hwnd, int index) {
  if (index != GCW_HBRBACKGROUND) return 0;
  return PlatformObject(native::GetClassWord(hwnd, native::GCW_HBRBACKGROUND));
}

// The new value may be a system colour plus one, as at registration. The result is turned back
// into a platform handle, so a program can pass it to this function again to restore it.
WORD SetClassWord(HWND hwnd, int index, WORD value) {
  if (index != GCW_HBRBACKGROUND) return 0;
  return PlatformObject(
      native::SetClassWord(hwnd, native::GCW_HBRBACKGROUND, NativeBackground(value)));
}

HWND CreateWindow(const char* className, const char* text, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE /*instance*/, const void* param) {
  const POINT corner = ToCellsOrDefault(x, y);
  const POINT size = ToCellsOrDefault(width, height);
  // The class name goes along with the style because it settles what the control bits mean. The
  // program's instance is not passed on.
  return native::CreateWindow(className, text, NativeStyle(className, style), corner.x, corner.y,
                              size.x, size.y, parent, menu, 0, param);
}

// Sizes round down to whole cells: 100 x 40 pixels become 12 x 2 cells. Positions round down too,
// so x = -1 lands in column -1 rather than 0. CW_USEDEFAULT has no special meaning here.
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  const POINT corner = ToCells(POINT(x, y));
  const POINT size = ToCells(POINT(width, height));
  native::MoveWindow(hwnd, corner.x, corner.y, size.x, size.y, repaint);
}

void GetClientRect(HWND hwnd, RECT* rect) {
  const native::RECT cells = WinGetClientScreenRect(hwnd);
  // The size is a whole number of cells, so a program sees widths in steps of 8 and heights in
  // steps of 16.
  const POINT size = ToPixels({cells.Width(), cells.Height()});
  *rect = {0, 0, size.x, size.y};
}

int GetSystemMetrics(int index) {
  // A screen of 80 x 25 cells reports 640 x 400 pixels. Other metrics yield 0.
  const POINT size = ToPixels({ScreenCols, ScreenRows});
  if (index == SM_CXSCREEN) return size.x;
  return index == SM_CYSCREEN ? size.y : 0;
}

LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value) {
  if (index != GWL_WNDPROC) return 0;
  // Orvex must be given a thunk, not the program's procedure, which expects the platform's
  // messages. If no thunk can be had, the window keeps its procedure and the result is 0. Binding
  // a procedure again reuses its slot.
  const WindowProc proc = NativeWindowProc(reinterpret_cast<WindowProc>(value));
  return proc ? ToLParam(SetWindowProc(hwnd, proc)) : 0;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  return native::SetScrollPos(hwnd, ToNative(kScrollBars, bar), pos, redraw);
}

int SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  return native::SetScrollRange(hwnd, ToNative(kScrollBars, bar), min, max, redraw);
}

BOOL DestroyWindow(HWND hwnd) { return native::DestroyWindow(hwnd); }
BOOL ShowWindow(HWND hwnd, int command) { return native::ShowWindow(hwnd, command); }
BOOL EnableWindow(HWND hwnd, BOOL enable) { return native::EnableWindow(hwnd, enable); }
HWND GetParent(HWND hwnd) { return native::GetParent(hwnd); }
HWND SetFocus(HWND hwnd) { return native::SetFocus(hwnd); }
WORD GetWindowWord(HWND hwnd, int index) { return native::GetWindowWord(hwnd, index); }
int SetWindowText(HWND hwnd, const char* text) { return native::SetWindowText(hwnd, text); }
int GetWindowTextLength(HWND hwnd) { return SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0); }

int GetWindowText(HWND hwnd, char* buffer, int size) {
  return native::GetWindowText(hwnd, buffer, size);
}

}  // namespace orvex::gui
