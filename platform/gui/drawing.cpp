// Painting, brushes, colours and text.
#include <orvex.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/objects.h"
#include "platform/gui/pixels.h"

namespace orvex::gui {
namespace {

constexpr NumberPair kStockObjects[] = {{WHITE_BRUSH, native::WHITE_BRUSH}};

constexpr NumberPair kSystemColors[] = {
    {COLOR_WINDOW, native::COLOR_WINDOW},
    {COLOR_WINDOWTEXT, native::COLOR_WINDOWTEXT},
};

constexpr NumberPair kTextFormats[] = {
    {DT_CENTER, native::DT_CENTER},
    {DT_SINGLELINE, native::DT_SINGLELINE},
    {DT_VCENTER, native::DT_VCENTER},
};

}  // namespace

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  const native::RECT cells = rect ? ToCells(*rect) : EmptyRect;
  native::InvalidateRect(hwnd, rect ? &cells : nullptr, erase);
}

void UpdateWindow(HWND hwnd) { native::UpdateWindow(hwnd); }

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  native::PAINTSTRUCT begun;
  return paint->hdc = native::BeginPaint(hwnd, &begun);
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  const native::PAINTSTRUCT ended{.hdc = paint->hdc};
  return native::EndPaint(hwnd, &ended);
}

HDC GetDC(HWND hwnd) { return native::GetDC(hwnd); }
BOOL ReleaseDC(HWND hwnd, HDC hdc) { return native::ReleaseDC(hwnd, hdc); }

HBRUSH CreateSolidBrush(COLORREF color) { return PlatformObject(native::CreateSolidBrush(color)); }

HANDLE GetStockObject(int index) {
  return PlatformObject(native::GetStockObject(ToNative(kStockObjects, index)));
}

HANDLE SelectObject(HDC hdc, HANDLE object) {
  return PlatformObject(native::SelectObject(hdc, NativeObject(object)));
}

BOOL DeleteObject(HANDLE object) { return native::DeleteObject(NativeObject(object)); }

COLORREF GetSysColor(int index) { return native::GetSysColor(ToNative(kSystemColors, index)); }
COLORREF SetBkColor(HDC hdc, COLORREF color) { return native::SetBkColor(hdc, color); }
COLORREF SetTextColor(HDC hdc, COLORREF color) { return native::SetTextColor(hdc, color); }

int DrawText(HDC hdc, const char* text, int count, const RECT* rect, WORD format) {
  native::RECT cells = ToCells(*rect);
  return native::DrawText(hdc, text, count, &cells, BitsToNative(kTextFormats, format));
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  const native::RECT cells = ToCells(RECT{left, top, right, bottom});
  return native::Rectangle(hdc, cells.left, cells.top, cells.right, cells.bottom);
}

}  // namespace orvex::gui
