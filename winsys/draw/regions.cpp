/*
 * A region here is one rectangle, stored as the description of a region object. The functions read
 * a copy of it, then test it, paint it through FillRect or InvertRect, or write a changed one back
 * under the same handle.
 */
#include <orvex/drawing.h>
#include <orvex/objects.h>

#include "winsys/draw/gdi_object.h"

namespace orvex {

HRGN CreateRectRgnIndirect(const RECT* rect) { return CreateObject(ObjectType::kRegion, *rect); }

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return CreateObject(ObjectType::kRegion, RECT{left, top, right, bottom});
}

// Holds the whole bounding rectangle, so PtInRegion counts the corners as inside.
HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return CreateRectRgn(left, top, right, bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int /*cornerWidth*/,
                        int /*cornerHeight*/) {
  return CreateRectRgn(left, top, right, bottom);
}

void SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
  WriteObject(region, RECT{left, top, right, bottom});
}

// A context that selected the region earlier keeps its clip, since SelectObject copied the
// rectangle.
BOOL OffsetRgn(HRGN region, int dx, int dy) {
  const auto rect = ReadObject<RECT>(region);
  return rect && WriteObject(region, rect->Moved(dx, dy));
}

// The result tells whether the region could be read, not whether anything was painted.
BOOL FillRgn(HDC hdc, HRGN region, HBRUSH brush) {
  const auto rect = ReadObject<RECT>(region);
  if (rect) FillRect(hdc, &*rect, brush);
  return rect.has_value();
}

BOOL InvertRgn(HDC hdc, HRGN region) {
  const auto rect = ReadObject<RECT>(region);
  if (rect) InvertRect(hdc, &*rect);
  return rect.has_value();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const auto rect = ReadObject<RECT>(region);
  return rect && rect->Contains({x, y});
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  const auto own = ReadObject<RECT>(region);
  return own && RectsOverlap(&*own, rect);
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const auto rect = ReadObject<RECT>(a);
  // Without the first test two unknown handles would compare equal, as two empty optionals.
  return rect && rect == ReadObject<RECT>(b);
}

}  // namespace orvex
