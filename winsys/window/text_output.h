// The writers of <orvex/paint.h>, for those who hold the record. None sends a message.
#pragma once

#include <span>
#include <string_view>

#include <orvex/cells.h>
#include <orvex/rect.h>

#include "winsys/window/window_record.h"

namespace orvex {

// The attribute itself, or for kDefaultAttr the window's default.
Attr ResolveAttr(const WINDOW& window, Attr attr);

// The colours that the window is painted in.
inline Attr PaintAttr(const WINDOW& window) { return ResolveAttr(window, window.attr); }

// The cells that a text takes once its hot-key marker is left out.
constexpr int ShownLength(std::string_view text) {
  return static_cast<int>(text.size()) - (text.find(kHotKeyMarker) != text.npos ? 1 : 0);
}

// The character behind a text's hot-key marker, or 0.
constexpr BYTE MarkedHotKey(std::string_view text) {
  const std::size_t marker = text.find(kHotKeyMarker);
  return marker != text.npos && marker + 1 < text.size() ? text[marker + 1] : 0;
}

// The first multiple of `distance` right of a column, which may be negative.
constexpr int NextTabStop(int col, int distance) {
  return col + distance - (col % distance + distance) % distance;
}

// WinPutString for a text that need not end with a NUL. One within it ends it all the same.
bool WinPutText(const WINDOW& window, int row, int col, std::string_view text, Attr attr);

// What WinPutString would write of `count` copies of one character.
void WinPutRun(const WINDOW& window, int row, int col, BYTE ch, int count, Attr attr);

// The same for every row of a client rectangle.
void WinFillRectWith(const WINDOW& window, const RECT& rect, BYTE ch, Attr attr);

// Writes one client cell if it is the window's own, and says whether it was.
bool WinPutFrameChar(const WINDOW& window, int row, int col, BYTE ch, Attr attr);

// Fills the window's own cells of a screen rectangle, frame or not.
void WinFillOwnedCells(const WINDOW& window, const RECT& screenRect, BYTE ch, Attr attr);

inline void WinFillOwnedCells(const WINDOW& window, const RECT& screenRect, Attr attr) {
  WinFillOwnedCells(window, screenRect, window.fillChar, attr);
}

// The outline of a screen box in a line set, as ScrDrawFrame draws it, but only in the window's
// own cells. The attribute is used as it is. False when the box stands the wrong way round.
bool WinOutlineOwnedCells(const WINDOW& window, const RECT& box, Attr attr, int lineSet);

// A picture with a cell for every cell of the screen rectangle, row by row, put into those of
// them that the window owns; `withAncestors`, also into those of its ancestors, for a picture that
// stands out of its window but never over one in front of it.
inline constexpr bool kWithAncestors = true;
void WinDrawOwnedCells(const WINDOW& window, const RECT& screenRect, std::span<const Cell> cells,
                       bool withAncestors = false);

}  // namespace orvex
