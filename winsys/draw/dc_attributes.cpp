// The colours, the spare words and the coordinate mapping of a device context.

#include <span>
#include <type_traits>
#include <utility>

#include <orvex/colors.h>
#include <orvex/drawing.h>

#include "winsys/draw/device_context.h"

namespace orvex {
namespace {

constexpr int kLightGrey = 7;
constexpr int kWhite = 15;

template <typename T>
T Get(HDC hdc, T DC::*field) {
  const DC* dc = DCFromHandle(hdc);
  return dc ? dc->*field : T{};
}

template <typename T>
T Set(HDC hdc, T DC::*field, std::type_identity_t<T> value) {
  DC* dc = DCFromHandle(hdc);
  return dc ? std::exchange(dc->*field, value) : T{};
}

DWORD Packed(POINT pair) { return MAKELONG(pair.x, pair.y); }

bool IsCellColor(COLORREF color) { return color < ColorRGBTable.size(); }
int ToCellColor(COLORREF color) { return IsCellColor(color) ? color : RGBToCellColor(color); }
COLORREF ToRGB(COLORREF color) { return IsCellColor(color) ? ColorRGBTable[color] : color; }

// Whether a colour is the value that the context reports for a half holding the cell colour
// `current`. Converted, that value could come out another colour, so setting it keeps the half.
bool IsReportedColor(COLORREF color, COLORREF reported, int current) {
  return !IsCellColor(color) && (color & kRGBBits) == (reported & kRGBBits) &&
         (reported & kRGBBits) == ColorRGBTable[current];
}

// An origin and an extent, on either side of the mapping.
struct Space {
  POINT origin;
  POINT extent;
};

Space Logical(const DC& dc) { return {dc.windowOrg, dc.windowExt}; }
Space Viewport(const DC& dc) { return {dc.viewportOrg, dc.viewportExt}; }

BOOL MapPoints(HDC hdc, POINT* points, int count, Space (*source)(const DC&),
               Space (*target)(const DC&)) {
  const DC* dc = DCFromHandle(hdc);
  if (!dc) return FALSE;
  if (dc->mapMode == 0 || count <= 0) return TRUE;
  const Space from = source(*dc);
  const Space to = target(*dc);
  if (from.extent.x == 0 || from.extent.y == 0) return FALSE;
  for (POINT& point : std::span(points, count)) {
    point = {(point.x - from.origin.x) * to.extent.x / from.extent.x + to.origin.x,
             (point.y - from.origin.y) * to.extent.y / from.extent.y + to.origin.y};
  }
  return TRUE;
}

}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  DC* dc = DCFromHandle(hdc);
  if (!dc) return 0;
  // Bright white would make the text blink, so RGB white means the background of a plain window.
  int number = ToCellColor(color);
  if (number == kWhite && !IsCellColor(color)) number = kLightGrey;
  if (IsReportedColor(color, dc->bkColor, Background(dc->attr))) number = Background(dc->attr);
  dc->attr = MakeAttr(number, Foreground(dc->attr));
  return std::exchange(dc->bkColor, ToRGB(color));
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  DC* dc = DCFromHandle(hdc);
  if (!dc) return 0;
  const int current = Foreground(dc->attr);
  const bool kept = IsReportedColor(color, dc->textColor, current);
  dc->attr = MakeAttr(Background(dc->attr), kept ? current : ToCellColor(color));
  return std::exchange(dc->textColor, ToRGB(color));
}

COLORREF GetBkColor(HDC hdc) { return Get(hdc, &DC::bkColor); }
COLORREF GetTextColor(HDC hdc) { return Get(hdc, &DC::textColor); }

COLORREF SetDCBkColorRaw(HDC hdc, COLORREF color) { return Set(hdc, &DC::bkColor, color); }
COLORREF GetDCBkColorRaw(HDC hdc) { return GetBkColor(hdc); }
COLORREF SetDCTextColorRaw(HDC hdc, COLORREF color) { return Set(hdc, &DC::textColor, color); }
COLORREF GetDCTextColorRaw(HDC hdc) { return GetTextColor(hdc); }

int SetDCAttrA(HDC hdc, int value) { return Set(hdc, &DC::attrA, value); }
int GetDCAttrA(HDC hdc) { return Get(hdc, &DC::attrA); }
int SetDCAttrB(HDC hdc, int value) { return Set(hdc, &DC::attrB, value); }
int GetDCAttrB(HDC hdc) { return Get(hdc, &DC::attrB); }

int SetMapMode(HDC hdc, int mode) { return Set(hdc, &DC::mapMode, mode); }
int GetMapMode(HDC hdc) { return Get(hdc, &DC::mapMode); }

DWORD SetWindowOrg(HDC hdc, int x, int y) { return Packed(Set(hdc, &DC::windowOrg, {x, y})); }
DWORD GetWindowOrg(HDC hdc) { return Packed(Get(hdc, &DC::windowOrg)); }
DWORD SetWindowExt(HDC hdc, int x, int y) { return Packed(Set(hdc, &DC::windowExt, {x, y})); }
DWORD GetWindowExt(HDC hdc) { return Packed(Get(hdc, &DC::windowExt)); }
DWORD SetViewportOrg(HDC hdc, int x, int y) { return Packed(Set(hdc, &DC::viewportOrg, {x, y})); }
DWORD GetViewportOrg(HDC hdc) { return Packed(Get(hdc, &DC::viewportOrg)); }
DWORD SetViewportExt(HDC hdc, int x, int y) { return Packed(Set(hdc, &DC::viewportExt, {x, y})); }
DWORD GetViewportExt(HDC hdc) { return Packed(Get(hdc, &DC::viewportExt)); }

BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  return MapPoints(hdc, points, count, Logical, Viewport);
}

BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  return MapPoints(hdc, points, count, Viewport, Logical);
}

}  // namespace orvex
