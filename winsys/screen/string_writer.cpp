/*
 * Writes text into one row of the output cells, clipped to the screen and to a last column.
 * VidWriteString measures a C string and passes it to VidWriteText, which clips, maps the
 * attribute, edits the cells and then marks the columns for the shadow.
 */
#include "winsys/screen/string_writer.h"

#include <algorithm>
#include <optional>

#include <orvex/screen.h>
#include <orvex/state.h>

#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/cell_writers.h"
#include "winsys/screen/pointer_hidden.h"

namespace orvex {
namespace {

// The writers of a slow screen hide the pointer themselves.
bool MayWriteOverPointer() {
  return !(SysStateFlags & (kStatePointerHidden | kStateOtherMouseDriver)) && !IsSlowScreen() &&
         OutputSegment.data() == VideoSegment.data();
}

}  // namespace

Attr WrittenAttr(Attr attr) { return IsMonochromeScreen() ? MapMonoAttr(attr) : attr; }

void VidWriteText(int row, int col, int lastCol, Attr attr, std::string_view text) {
  const int firstCol = std::max(col, 0);
  lastCol = std::min(lastCol, ScreenCols - 1);
  if (row < 0 || row >= ScreenRows || firstCol > lastCol) return;

  const int width = lastCol - firstCol + 1;
  // Characters left of column 0 are dropped: at col -3 the first 3 go. The min keeps substr from
  // throwing when the text is shorter than that.
  text = text.substr(std::min<std::size_t>(firstCol - std::ptrdiff_t{col}, text.size()), width);
  attr = WrittenAttr(attr);

  std::optional<PointerHidden> hidden;
  if (MayWriteOverPointer()) hidden.emplace(row, row);
  // Without filling, the run is just as long as the text, so the fill below gets an empty span.
  EditCells(row, firstCol, FillToEnd > 0 ? width : text.size(), [&](std::span<Cell> cells) {
    StringToCells(cells.data(), text, attr);
    FillCells(cells.subspan(text.size()), {FillChar, attr});
  });
  ShadowMarkCols(firstCol, lastCol);
}

void VidWriteString(int row, int col, int lastCol, Attr attr, const char* text) {
  if (!text || col > lastCol) return;
  const int length = MemIndex(text, '\0', std::min(lastCol, ScreenCols - 1) - col + 1);
  VidWriteText(row, col, lastCol, attr, std::string_view(text, length));
}

}  // namespace orvex
