// Points and rectangles of character cells. A rectangle includes all four of its sides.
#pragma once

#include <array>
#include <cstdint>

#include <orvex/types.h>

namespace orvex {

struct POINT {
  std::int16_t x = 0;  // the column
  std::int16_t y = 0;  // the row

  constexpr POINT() = default;
  constexpr POINT(int col, int row) : x(Signed(col)), y(Signed(row)) {}

  friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

// A point in one 32-bit value, as mouse messages carry it: the column in the low word.
constexpr POINT ToPoint(LPARAM packed) { return {LOWORD(packed), HIWORD(packed)}; }
constexpr LPARAM ToLParam(POINT point) { return MAKELONG(point.x, point.y); }

struct RECT {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t right = 0;
  std::int16_t bottom = 0;

  constexpr RECT() = default;
  constexpr RECT(int l, int t, int r, int b)
      : left(Signed(l)), top(Signed(t)), right(Signed(r)), bottom(Signed(b)) {}

  [[nodiscard]] constexpr int Width() const { return right - left + 1; }
  [[nodiscard]] constexpr int Height() const { return bottom - top + 1; }
  [[nodiscard]] constexpr POINT TopLeft() const { return {left, top}; }
  [[nodiscard]] constexpr bool IsEmpty() const { return right < left || bottom < top; }

  [[nodiscard]] constexpr bool Contains(POINT point) const {
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
  }

  [[nodiscard]] constexpr bool HasOnOutline(POINT point) const {
    return Contains(point) && !Inflated(-1, -1).Contains(point);
  }

  [[nodiscard]] constexpr RECT Moved(int dx, int dy) const {
    return {left + dx, top + dy, right + dx, bottom + dy};
  }

  [[nodiscard]] constexpr RECT Inflated(int dx, int dy) const {
    return {left - dx, top - dy, right + dx, bottom + dy};
  }

  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

// The empty rectangle that the system hands out.
inline constexpr RECT EmptyRect{1, 1, 0, 0};

constexpr RECT RectOfSize(int left, int top, int width, int height) {
  return {left, top, left + width - 1, top + height - 1};
}

// The cells that both hold, or EmptyRect.
RECT Intersection(const RECT& a, const RECT& b);

// The smallest rectangle that holds both; an empty one counts for nothing.
RECT Union(const RECT& a, const RECT& b);

// The same operations on rectangles in place. `out` may be one of the operands, and the answer
// says whether it holds any cell.
void SetRect(RECT* rect, int left, int top, int right, int bottom);
void SetRectEmpty(RECT* rect);
void CopyRect(RECT* destination, const RECT* source);
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);

// Swaps the sides that stand the wrong way round.
void NormalizeRect(RECT* rect);

BOOL IsRectEmpty(const RECT* rect);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL RectsOverlap(const RECT* a, const RECT* b);
int RectArea(const RECT* rect);

// The forms for rectangles given by two packed corners. Those with an `out` answer it.
RECT* IntersectRectPacked(DWORD rightBottomA, DWORD leftTopA, DWORD rightBottomB, DWORD leftTopB,
                          RECT* out);
RECT* UnionRectPacked(RECT* out, RECT b, RECT a);
BOOL PtInRectPacked(DWORD rightBottom, DWORD leftTop, int row, int col);
BOOL RectEmptyPacked(DWORD rightBottom, DWORD leftTop);

// The part of a rectangle up to, or from, a column or a row, which is included.
RECT RectLeftPart(const RECT& rect, int col);
RECT RectRightPart(const RECT& rect, int col);
RECT RectTopPart(const RECT& rect, int row);
RECT RectBottomPart(const RECT& rect, int row);

// The five pieces of a rectangle around a hole: left of it at full height, above it, inside it,
// below it, and right of it at full height. A piece that does not exist is empty.
std::array<RECT, 5> SplitRectAroundHole(const RECT& rect, const RECT& hole);

}  // namespace orvex
