// Runs, lines and boxes, all drawn through the string writer.
#include <algorithm>
#include <array>
#include <cstring>

#include <orvex/screen.h>
#include <orvex/video.h>

#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/line_sets.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/screen/string_writer.h"

namespace orvex {
namespace {

// Not constant, because SetFrameChars overwrites the kSingleLines entry, which also serves unknown
// line set numbers.
std::array<LineSet, 3> FrameLineSets{{
    {0xC4, 0xB3, 0xDA, 0xC0, 0xBF, 0xD9},
    {0xCD, 0xBA, 0xC9, 0xC8, 0xBB, 0xBC},
    {'-', '|', '-', '-', '-', '-'},
}};

// Writes an empty text with FillToEnd raised, so that the whole run up to lastCol is padding made
// of FillChar.
void FillRun(int row, int col, int lastCol, Attr attr, BYTE ch) {
  const ScopedValue fillChar(FillChar, ch);
  const ScopedValue filling(FillToEnd, FillToEnd + 1);
  VidWriteText(row, col, lastCol, attr, {});
}

void DrawEdge(int row, int left, int right, Attr attr, BYTE first, BYTE middle, BYTE last) {
  PutCellChar(row, left, first, attr);
  FillRun(row, left + 1, right - 1, attr, middle);
  PutCellChar(row, right, last, attr);
}

}  // namespace

BOOL FillRunChar(int row, int col, int lastCol, Attr attr, BYTE ch) {
  FillRun(row, col, lastCol < 0 ? ScreenCols - 1 : lastCol, attr, ch);
  return TRUE;
}

BOOL FillRectChars(int top, int left, int bottom, int right, Attr attr) {
  if (bottom < top || right < left) return FALSE;
  // Rows are clipped here, while columns are passed on as given: on a screen of 25 rows, -2 to 30
  // becomes 0 to 24.
  for (int row = std::max(top, 0); row <= std::min(bottom, ScreenRows - 1); ++row) {
    FillRun(row, left, right, attr, ' ');
  }
  return TRUE;
}

void DrawHorzLine(int row, int col, BYTE ch, Attr attr, int count) {
  // The last column is inclusive: column 5 and count 3 fill 5 to 7. A count of 0 at column 0 gives
  // -1, which FillRunChar would take for the screen's last column.
  FillRun(row, col, col + count - 1, attr, ch);
}

void PutCellChar(int row, int col, BYTE ch, Attr attr) {
  const char text[] = {static_cast<char>(ch), '\0'};
  VidWriteString(row, col, col, attr, text);
}

const LineSet& FrameLines(int lineSet) {
  const bool known = lineSet >= 0 && lineSet < std::ssize(FrameLineSets);
  return FrameLineSets[known ? lineSet : kSingleLines];
}

BOOL ScrDrawFrame(int top, int left, int bottom, int right, Attr attr, int lineSet) {
  if (bottom < top || right < left) return FALSE;
  const LineSet& lines = FrameLines(lineSet);
  DrawEdge(top, left, right, attr, lines.topLeft, lines.horizontal, lines.topRight);
  for (int row = std::max(top + 1, 0); row < std::min(bottom, ScreenRows); ++row) {
    PutCellChar(row, left, lines.vertical, attr);
    PutCellChar(row, right, lines.vertical, attr);
  }
  // A frame one row high has its only edge drawn already.
  if (bottom > top) {
    DrawEdge(bottom, left, right, attr, lines.bottomLeft, lines.horizontal, lines.bottomRight);
  }
  return TRUE;
}

BOOL ScrDrawBox(int top, int left, int bottom, int right, Attr fillAttr, Attr frameAttr) {
  if (!ScrDrawFrame(top, left, bottom, right, frameAttr, kDoubleLines)) return FALSE;
  // A box of two rows or two columns has no inside; the fill then answers FALSE, which does not
  // matter here.
  FillRectChars(top + 1, left + 1, bottom - 1, right - 1, fillAttr);
  return TRUE;
}

void SetFrameChars(const char* text) {
  // Stops at the terminator or after a whole LineSet, so a shorter text replaces just the leading
  // characters.
  if (text) std::memcpy(&FrameLineSets[kSingleLines], text, MemIndex(text, '\0', sizeof(LineSet)));
}

}  // namespace orvex
