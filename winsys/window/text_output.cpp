/*
 * Puts text, fills, outlines and cell pictures on the screen, but only into cells that the owner
 * map gives to the window. The client-based writers turn client positions into screen ones, and
 * text and fills are cut to TextBounds as well. OwnedRow then breaks each row into stretches the
 * window may write. While a screen is covered, the intended cells are also noted before ownership
 * is tested, so covered parts are not lost. The functions that take a handle look up the record
 * and pass the work on.
 */
#include "winsys/window/text_output.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <orvex/colors.h>
#include <orvex/paint.h>
#include <orvex/screen.h>
#include <orvex/video.h>

#include "winsys/screen/ascii.h"
#include "winsys/screen/line_sets.h"
#include "winsys/screen/saved_screen.h"
#include "winsys/screen/string_writer.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/covered_screen.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/owner_map.h"

namespace orvex {
namespace {

// Writes the cells of one screen row, up to a last column, that belong to a window. The screen gets
// one call for each unbroken stretch of them, which for an uncovered window is one in all.
class OwnedRow {
 public:
  // The last column is cut to the owner row's length, so the column loops cannot read past it. An
  // empty row gives -1, and nothing is drawn.
  OwnedRow(const WINDOW& window, int row, int lastCol, bool withAncestors = false)
      : owners_(OwnersOfRow(row)),
        window_(window),
        withAncestors_(withAncestors),
        row_(row),
        lastCol_(std::min<int>(lastCol, std::ssize(owners_) - 1)) {}

  [[nodiscard]] int lastCol() const { return lastCol_; }

  // The text may begin left of the screen, as `first - col` skips the part cut off: "ABCD" at
  // column -2 leaves the stretch 0 to 1, which gets "CD".
  void Write(int col, std::string_view text, Attr attr) const {
    Note(col, std::ssize(text), [&](int i) { return Cell{BYTE(text[i]), WrittenAttr(attr)}; });
    ForEachStretch(col, col + std::ssize(text) - 1, [&](int first, int last) {
      VidWriteText(row_, first, last, attr, text.substr(first - col, last - first + 1));
    });
  }

  void Fill(int firstCol, int lastCol, BYTE ch, Attr attr) const {
    Note(firstCol, lastCol - firstCol + 1, [&](int) { return Cell{ch, WrittenAttr(attr)}; });
    ForEachStretch(firstCol, lastCol,
                   [&](int first, int last) { FillRunChar(row_, first, last, attr, ch); });
  }

  // The cells carry their own attributes, so they are noted unchanged, without WrittenAttr.
  void Draw(int col, std::span<const Cell> cells) const {
    Note(col, std::ssize(cells), [&](int i) { return cells[i]; });
    ForEachStretch(col, col + std::ssize(cells) - 1, [&](int first, int last) {
      VidDrawCells({first, row_, last, row_}, cells.subspan(first - col, last - first + 1));
    });
  }

 private:
  template <typename Action>
  void ForEachStretch(int firstCol, int lastCol, Action action) const {
    // `end` lies one past the last column. With owners A A B A, a write by A over columns 0 to 3
    // gives the stretches 0 to 1 and 3 to 3; the loop's own step passes over B's cell.
    const int end = std::min(lastCol, lastCol_) + 1;
    for (int col = std::max(firstCol, 0); col < end; ++col) {
      const int first = col;
      while (col < end && MayWrite(owners_[col])) ++col;
      if (col > first) action(first, col - 1);
    }
  }

  // With ancestors allowed, the climb goes up the parent chain only, so a cell owned by a sibling
  // or by any other window outside the chain is still refused.
  [[nodiscard]] bool MayWrite(HWND owner) const {
    if (owner == window_.hwnd) return true;
    for (const WINDOW* ancestor = window_.parent; withAncestors_ && ancestor;
         ancestor = ancestor->parent) {
      if (ancestor->hwnd == owner) return true;
    }
    return false;
  }

  // Tells the covered screens what the window means to write, covered or not.
  template <typename CellAt>
  void Note(int col, std::ptrdiff_t count, CellAt cellAt) const {
    // Leaves before the cells are built, so ordinary drawing with no covered screen does not pay
    // for the vector.
    if (!AnyScreenCovered() || window_.hwnd == 0) return;
    const int first = std::max(col, 0);
    // Cut at both ends like the drawing, so `x - col` stays within the caller's data. Five cells
    // from column -2 become columns 0 to 2, taken from indexes 2 to 4.
    const int last = std::min<int>(col + count - 1, lastCol_);
    std::vector<Cell> cells;
    for (int x = first; x <= last; ++x) cells.push_back(cellAt(x - col));
    if (!cells.empty()) NoteWrite(window_, row_, first, cells);
  }

  // A view of the owner map's row, not a copy, and the window is held by reference too. Use an
  // OwnedRow at once and do not keep it across a rebuild of the map.
  std::span<const HWND> owners_;
  const WINDOW& window_;
  bool withAncestors_;  // whose cells it may write as well
  int row_;
  int lastCol_;
};

// The screen cells that text may reach. The frame's top and left are always among them, for
// captions and menu bars; its right and bottom only while it is being drawn.
RECT TextBounds(const WINDOW& window) {
  // An empty rectangle leaves the callers no cell to write.
  if (window.hwnd == 0 || window.Has(WS_HIDDEN)) return EmptyRect;
  const bool inFrame = FrameDrawDepth != 0;
  const RECT& frame = window.rcWindow;
  const int bottom = inFrame || !window.Has(WS_BORDER)
                         ? frame.bottom
                         : std::min(frame.bottom, window.rcClient.bottom);
  // The extra column is the right border. It may lie one past the screen, with 80 columns at 80
  // instead of 79, but OwnedRow cuts it off again.
  const int right = std::min<int>(window.rcClient.right, ScreenCols - 1) + (inFrame ? 1 : 0);
  return {0, std::max<int>(frame.top, 0), right, std::min(bottom, ScreenRows - 1)};
}

// The cells that a tab takes at a client column.
int TabCells(const WINDOW& window, int col) {
  // Ordinary windows have a stop every TabWidth cells: with 8, a tab at column 5 takes 3. A list
  // box's own stops end at a 0, and past the last one a tab takes one cell. With stops 8 and 20, a
  // tab at column 8 takes 12 and one at column 25 takes 1.
  if (window.classId != kClassListBox || !window.Has(LBS_USETABSTOPS)) {
    return NextTabStop(col, TabWidth) - col;
  }
  for (const WORD stop : ListBoxTabStops(window)) {
    if (stop == 0) break;
    if (stop > col) return stop - col;
  }
  return 1;
}

// The length of the text's start in which every character simply takes a cell, up to `limit`.
std::size_t PlainLength(std::string_view text, std::size_t limit) {
  const std::string_view head = text.substr(0, limit);
  const char marker = HotKeyPrefix;
  const auto special = [marker](char ch) { return ch == '\0' || ch == '\t' || ch == marker; };
  return std::ranges::find_if(head, special) - head.begin();
}

// Without a set hot-key attribute, the exclusive or flips the bright bit, so the key stands out
// from bright and from normal text alike.
Attr HotAttr(const WINDOW& window, Attr attr) {
  return ResolveAttr(window, HotKeyAttr != 0 ? HotKeyAttr : attr ^ kBrightForeground);
}

// `col` is a screen column, and may lie left of the screen.
void WriteRow(const WINDOW& window, const OwnedRow& row, int col, std::string_view text,
              Attr attr) {
  bool marked = false;
  while (!text.empty() && text.front() != '\0' && col <= row.lastCol()) {
    // A marker takes no cell and applies to the next character, a tab included. Two in a row count
    // as one.
    if (text.front() == HotKeyPrefix) {
      marked = true;
      text.remove_prefix(1);
      continue;
    }
    // A hot key is never highlighted on the border.
    const bool hot = std::exchange(marked, false) && col <= window.rcClient.right;
    const Attr pieceAttr = hot ? HotAttr(window, attr) : attr;
    if (text.front() == '\t') {
      // Measured from the client's left edge, so the stops move with the window.
      const int cells = TabCells(window, col - window.rcClient.left);
      row.Fill(col, col + cells - 1, ' ', pieceAttr);
      col += cells;
      text.remove_prefix(1);
    } else {
      // The first character here is plain and `col` is not past the last column, so the length is
      // at least 1 and the loop moves on. A hot key is written as a piece of its own: with the
      // marker before x, "Exit" goes out as "E", "x" and "it".
      const std::size_t length = PlainLength(text, hot ? 1 : row.lastCol() - col + 1);
      row.Write(col, text.substr(0, length), pieceAttr);
      col += length;
      text.remove_prefix(length);
    }
  }
}

// The columns that the client width leaves over beside a text, whose marker takes none.
int SpareColumns(HWND hwnd, std::string_view text) {
  // Negative when the text is wider than the client area, which then starts it left of client
  // column 0. For nine characters, one of them the marker, in a width of 20, it is 12, so centred
  // text starts at column 6.
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->rcClient.Width() - ShownLength(text) : 0;
}

// The corners are client cells. They stay ints, so that no far-off cell wraps onto the screen.
void FillClientCells(const WINDOW& window, int left, int top, int right, int bottom, BYTE ch,
                     Attr attr) {
  // These two characters draw nothing, so a window that has one as its fill character keeps its
  // old cells when cleared.
  if (ch == '\0' || ch == kMaskChar) return;
  const RECT bounds = TextBounds(window);
  const POINT origin = window.rcClient.TopLeft();
  const Attr resolved = ResolveAttr(window, attr);
  // Only the rows are cut here. OwnedRow cuts the columns.
  const int lastRow = std::min<int>(origin.y + bottom, bounds.bottom);
  for (int row = std::max<int>(origin.y + top, bounds.top); row <= lastRow; ++row) {
    OwnedRow(window, row, bounds.right).Fill(origin.x + left, origin.x + right, ch, resolved);
  }
}

void ClearRows(const WINDOW& window, int top, int bottom, int col, Attr attr) {
  FillClientCells(window, col, top, window.rcClient.Width() - 1, bottom, window.fillChar, attr);
}

}  // namespace

Attr ResolveAttr(const WINDOW& window, Attr attr) {
  return attr == kDefaultAttr ? WinDefaultAttr(window.hwnd) : attr;
}

// The answer tells only whether the row lies within the bounds. It is true even if every cell was
// covered or cut off.
bool WinPutText(const WINDOW& window, int row, int col, std::string_view text, Attr attr) {
  const RECT bounds = TextBounds(window);
  const int screenRow = window.rcClient.top + row;
  if (screenRow < bounds.top || screenRow > bounds.bottom) return false;
  WriteRow(window, OwnedRow(window, screenRow, bounds.right), window.rcClient.left + col, text,
           ResolveAttr(window, attr));
  return true;
}

// Ends at `col + count - 1`, so three from column 5 fill 5 to 7, and a count of 0 or less fills
// nothing.
void WinPutRun(const WINDOW& window, int row, int col, BYTE ch, int count, Attr attr) {
  FillClientCells(window, col, row, col + count - 1, row, ch, attr);
}

void WinFillRectWith(const WINDOW& window, const RECT& rect, BYTE ch, Attr attr) {
  FillClientCells(window, rect.left, rect.top, rect.right, rect.bottom, ch, attr);
}

bool WinPutFrameChar(const WINDOW& window, int row, int col, BYTE ch, Attr attr) {
  const int screenRow = window.rcClient.top + row;
  const int screenCol = window.rcClient.left + col;
  // Noted before the ownership test, so a covered cell is remembered even though the answer is
  // then false. TextBounds is not asked, which lets border cells through.
  if (AnyScreenCovered() && window.hwnd != 0) {
    const Cell cell{ch, WrittenAttr(ResolveAttr(window, attr))};
    NoteWrite(window, screenRow, screenCol, std::span(&cell, 1));
  }
  if (!OwnsCell(window, screenRow, screenCol)) return false;
  PutCellChar(screenRow, screenCol, ch, ResolveAttr(window, attr));
  return true;
}

// Neither TextBounds nor WS_HIDDEN is looked at; the owner map alone decides. Unlike
// FillClientCells, it writes whatever character it is given.
void WinFillOwnedCells(const WINDOW& window, const RECT& screenRect, BYTE ch, Attr attr) {
  if (window.hwnd == 0) return;
  const RECT rect = Intersection(screenRect, ScreenRect());
  const Attr resolved = ResolveAttr(window, attr);
  for (int row = rect.top; row <= rect.bottom; ++row) {
    OwnedRow(window, row, rect.right).Fill(rect.left, rect.right, ch, resolved);
  }
}

bool WinOutlineOwnedCells(const WINDOW& window, const RECT& box, Attr attr, int lineSet) {
  if (box.IsEmpty()) return false;
  // The box itself was valid, so a window without a handle still gets true, with nothing drawn.
  if (window.hwnd == 0) return true;
  const LineSet& lines = FrameLines(lineSet);
  const auto edge = [&](int row, BYTE first, BYTE last) {
    const OwnedRow owned(window, row, box.right);
    owned.Fill(box.left, box.left, first, attr);
    // In a box one column wide this fills nothing, and the right corner replaces the left one in
    // the same cell.
    owned.Fill(box.left + 1, box.right - 1, lines.horizontal, attr);
    owned.Fill(box.right, box.right, last, attr);
  };
  edge(box.top, lines.topLeft, lines.topRight);
  // Only the rows between the edges: a box over rows 2 to 5 gets its sides on 3 and 4. Cutting to
  // the screen here keeps a far-off box from looping for long.
  for (int row = std::max(box.top + 1, 0); row < std::min<int>(box.bottom, ScreenRows); ++row) {
    const OwnedRow owned(window, row, box.right);
    owned.Fill(box.left, box.left, lines.vertical, attr);
    owned.Fill(box.right, box.right, lines.vertical, attr);
  }
  // A box of one row has had its only edge drawn already.
  if (box.bottom > box.top) edge(box.bottom, lines.bottomLeft, lines.bottomRight);
  return true;
}

void WinDrawOwnedCells(const WINDOW& window, const RECT& screenRect, std::span<const Cell> cells,
                       bool withAncestors) {
  const int width = screenRect.Width();
  // A picture too small for its rectangle is refused whole, since the rows below would be taken
  // from beyond its end: 29 cells for 10 by 3 make only 2 full rows. The width is tested before it
  // divides.
  if (window.hwnd == 0 || width < 1 || std::ssize(cells) / width < screenRect.Height()) return;
  const int top = std::max<int>(screenRect.top, 0);
  const int bottom = std::min<int>(screenRect.bottom, ScreenRows - 1);
  for (int row = top; row <= bottom; ++row) {
    // Rows above the screen are skipped but still counted. With top -2 and width 10, screen row 0
    // starts at cell 20.
    OwnedRow(window, row, screenRect.right, withAncestors)
        .Draw(screenRect.left, cells.subspan((row - screenRect.top) * width, width));
  }
}

BOOL WinPutString(HWND hwnd, int row, int col, const char* text, Attr attr) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window && text && WinPutText(*window, row, col, text, attr);
}

// Answers TRUE even if nothing was written. A null text is measured as empty and then refused by
// WinPutString.
BOOL WinPutStringCentered(HWND hwnd, int row, const char* text, Attr attr) {
  WinPutString(hwnd, row, SpareColumns(hwnd, TextOrEmpty(text)) / 2, text, attr);
  return TRUE;
}

BOOL WinPutStringRight(HWND hwnd, int row, const char* text, Attr attr) {
  WinPutString(hwnd, row, SpareColumns(hwnd, TextOrEmpty(text)), text, attr);
  return TRUE;
}

BOOL WinPutChar(HWND hwnd, int row, int col, BYTE ch, Attr attr) {
  const WINDOW* window = WinFromHandle(hwnd);
  // WinPutFrameChar does not ask about WS_HIDDEN, so it is tested here.
  return window && !window->Has(WS_HIDDEN) && WinPutFrameChar(*window, row, col, ch, attr);
}

BOOL WinClearToEOL(HWND hwnd, int row, int col, Attr attr) {
  if (const WINDOW* window = WinFromHandle(hwnd)) ClearRows(*window, row, row, col, attr);
  return TRUE;
}

BOOL WinClearToEnd(HWND hwnd, int row, int col, Attr attr) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->Has(WS_HIDDEN)) return FALSE;
  ClearRows(*window, row, row, col, attr);
  // The rows below are cleared from column 0. In a height of 5, starting at row 1, these are rows
  // 2 to 4; starting at the last row, there are none.
  ClearRows(*window, row + 1, window->rcClient.Height() - 1, 0, attr);
  return TRUE;
}

BOOL WinFillRect(HWND hwnd, const RECT* rect, Attr attr) {
  const WINDOW* window = WinFromHandle(hwnd);
  // Only the width is tested. A rectangle without rows fills nothing and still answers TRUE.
  if (!window || rect->Width() < 1) return FALSE;
  WinFillRectWith(*window, *rect, window->fillChar, attr);
  return TRUE;
}

}  // namespace orvex
