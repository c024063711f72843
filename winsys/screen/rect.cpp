/*
 * Does the arithmetic on rectangles of screen cells, whose right and bottom edges still belong to
 * them. Intersection and Union hold the rules for empty input, and the calls that take pointers or
 * packed words lean on them or on RECT's own methods. Nothing is kept between calls.
 * SplitRectAroundHole uses the part functions to cut a rectangle into pieces that do not overlap.
 */
#include <algorithm>
#include <utility>

#include <orvex/rect.h>

namespace orvex {
namespace {

RECT Unpack(DWORD rightBottom, DWORD leftTop) {
  // The low word is the column and the high word the row: a leftTop of 0x00050002 gives left 2 and
  // top 5.
  return {LOWORD(leftTop), HIWORD(leftTop), LOWORD(rightBottom), HIWORD(rightBottom)};
}

}  // namespace

RECT Intersection(const RECT& a, const RECT& b) {
  const RECT both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
  // Rectangles that do not meet would give crossed edges; the caller gets the one value EmptyRect
  // instead.
  return both.IsEmpty() ? EmptyRect : both;
}

RECT Union(const RECT& a, const RECT& b) {
  // An empty operand must not take part, or its edges would stretch the result. If both are empty,
  // b comes back as it is.
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  *rect = {left, top, right, bottom};
}

void SetRectEmpty(RECT* rect) { *rect = EmptyRect; }
void CopyRect(RECT* destination, const RECT* source) { *destination = *source; }
void InflateRect(RECT* rect, int dx, int dy) { *rect = rect->Inflated(dx, dy); }
void OffsetRect(RECT* rect, int dx, int dy) { *rect = rect->Moved(dx, dy); }

// The result is complete before it is stored, so out may be the same rectangle as a or b.
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  *out = Intersection(*a, *b);
  return !out->IsEmpty();
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  *out = Union(*a, *b);
  return !out->IsEmpty();
}

void NormalizeRect(RECT* rect) {
  if (rect->bottom < rect->top) std::swap(rect->top, rect->bottom);
  if (rect->right < rect->left) std::swap(rect->left, rect->right);
}

BOOL IsRectEmpty(const RECT* rect) { return rect->IsEmpty(); }
BOOL EqualRect(const RECT* a, const RECT* b) { return *a == *b; }
BOOL PtInRect(const RECT* rect, POINT point) { return rect->Contains(point); }
BOOL RectsOverlap(const RECT* a, const RECT* b) { return !Intersection(*a, *b).IsEmpty(); }
int RectArea(const RECT* rect) {
  return static_cast<int>(std::int64_t{rect->Width()} * rect->Height());
}

RECT* IntersectRectPacked(DWORD rightBottomA, DWORD leftTopA, DWORD rightBottomB, DWORD leftTopB,
                          RECT* out) {
  *out = Intersection(Unpack(rightBottomA, leftTopA), Unpack(rightBottomB, leftTopB));
  return out;
}

RECT* UnionRectPacked(RECT* out, RECT b, RECT a) {
  *out = Union(a, b);
  return out;
}

// Takes the row before the column, the reverse of the order in POINT.
BOOL PtInRectPacked(DWORD rightBottom, DWORD leftTop, int row, int col) {
  return Unpack(rightBottom, leftTop).Contains({col, row});
}

BOOL RectEmptyPacked(DWORD rightBottom, DWORD leftTop) {
  return Unpack(rightBottom, leftTop).IsEmpty();
}

RECT RectLeftPart(const RECT& rect, int col) { return {rect.left, rect.top, col, rect.bottom}; }
RECT RectRightPart(const RECT& rect, int col) { return {col, rect.top, rect.right, rect.bottom}; }
RECT RectTopPart(const RECT& rect, int row) { return {rect.left, rect.top, rect.right, row}; }
RECT RectBottomPart(const RECT& rect, int row) { return {rect.left, row, rect.right, rect.bottom}; }

// Every cut is limited to the rectangle, so that a hole beside it yields no cell outside it.
std::array<RECT, 5> SplitRectAroundHole(const RECT& rect, const RECT& hole) {
  // The left and right parts take the full height, so the parts above and below the hole keep to
  // its columns. Rectangle 0,0,9,9 with hole 3,3,5,5 gives 0,0,2,9, then 3,0,5,2, the hole itself,
  // 3,6,5,9 and 6,0,9,9. A side without cells comes back with crossed edges.
  const RECT middle{std::max(rect.left, hole.left), rect.top, std::min(rect.right, hole.right),
                    rect.bottom};
  return {RectLeftPart(rect, std::min<int>(hole.left - 1, rect.right)),
          RectTopPart(middle, std::min<int>(hole.top - 1, rect.bottom)), Intersection(rect, hole),
          RectBottomPart(middle, std::max<int>(hole.bottom + 1, rect.top)),
          RectRightPart(rect, std::max<int>(hole.right + 1, rect.left))};
}

}  // namespace orvex
