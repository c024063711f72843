#include <algorithm>
#include <string>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/paint.h>
#include <orvex/video.h>

#include "winsys/edit/edit_view.h"
#include "winsys/edit/selection.h"
#include "winsys/edit/text_buffer.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

// The cells of the run that is being painted. It is kept, so that a key allocates nothing.
std::string RunCells;

// A field without a border has no frame to show the focus with.
Attr TextAttr(const EDITINFO& edit) {
  const Attr attr = PaintAttr(edit.window);
  const bool reversed = edit.Is(kEditFocused) && !edit.window.Has(WS_BORDER | ES_MULTILINE);
  return reversed ? ReversedAttr(attr) : attr;
}

// The writers would skip the mask character and stop at a NUL, and leave old cells standing.
char Printable(char ch) { return ch == '\0' || ch == static_cast<char>(kMaskChar) ? ' ' : ch; }

class Painter {
 public:
  explicit Painter(const EDITINFO& edit)
      : edit_(edit), text_(edit.View()), attr_(TextAttr(edit)), selected_(EditSelectedRange(edit)) {
    EditGetClientSize(edit, &rows_, &columns_);
  }

  void PaintLines(int row, int start) const {
    PaintLine(row, start);
    if (edit_.repaint == Repaint::kCaretLine) return;
    while (++row < rows_) {
      const std::optional<int> next = EditScanNextLine(text_, start);
      if (!next) return ClearFrom(row);
      start = *next;
      PaintLine(row, start);
    }
  }

  void PaintPassword(int row, int start) const {
    const int count =
        edit_.passwordChar ? std::clamp(edit_.length - start - edit_.leftColumn, 0, columns_) : 0;
    WinPutRun(edit_.window, row, 0, Printable(edit_.passwordChar), count, attr_);
    WinClearToEOL(edit_.window.hwnd, row, count, attr_);
    if (edit_.repaint != Repaint::kCaretLine) ClearFrom(row + 1);
  }

 private:
  struct Place {
    int row;
    int column;
    int offset;
  };

  // The view starts at the column `leftColumn` of every line, which may fall within a tab.
  void PaintLine(int row, int start) const {
    Place place{row, 0, EditColumnToOffset(text_, start, edit_.leftColumn, edit_.ShownTabWidth())};
    if (IsLineEnd(text_, start)) {
      WinPutRun(edit_.window, row, place.column++, ' ', 1,
                IsEmptyLineSelected(start) ? SelectionAttr() : attr_);
    } else if (!selected_.IsEmpty()) {
      PaintRun(place, selected_.begin, attr_);
      PaintRun(place, selected_.end, SelectionAttr());
    }
    PaintRun(place, edit_.length, attr_);
    WinClearToEOL(edit_.window.hwnd, row, place.column, attr_);
  }

  // Paints up to an offset, or to the end of the line or of the row, and moves the place there.
  void PaintRun(Place& place, int end, Attr attr) const {
    const int room = columns_ - place.column;
    if (room <= 0) return;
    RunCells.assign(room, ' ');
    char* const cells = RunCells.data();
    int count = 0;
    int offset = place.offset;
    const int runStart = edit_.leftColumn + place.column;  // counted in the line, for the tab stops
    for (; offset < end && count < room && text_[offset] != '\n'; ++offset) {
      const char ch = text_[offset];
      if (ch == '\t') {
        count = std::min(NextTabStop(runStart + count, edit_.ShownTabWidth()) - runStart, room);
      } else if (ch != '\r') {
        cells[count++] = Printable(ch);
      }
    }
    if (count > 0) {
      WinPutText(edit_.window, place.row, place.column, Slice(RunCells, {0, count}), attr);
    }
    place.column += count;
    place.offset = offset;
  }

  // An empty last line holds no character, and is selected all the same when an end lies on it.
  [[nodiscard]] bool IsEmptyLineSelected(int start) const {
    if (start < edit_.length) return selected_.Contains(start);
    return start > 0 && edit_.Is(kEditSelection) &&
           std::max(edit_.selAnchor, edit_.selEnd) >= start;
  }

  [[nodiscard]] Attr SelectionAttr() const {
    return SysColorMode ? GetSysAttr(edit_.window.hwnd, COLOR_EDITSEL) : ReversedAttr(attr_);
  }

  void ClearFrom(int row) const {
    if (row < rows_) WinClearToEnd(edit_.window.hwnd, row, 0, attr_);
  }

  const EDITINFO& edit_;
  const std::string_view text_;
  const Attr attr_;
  const TextRange selected_;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace

void EditPaint(EDITINFO& edit) {
  if (!IsWindowVisible(edit.window.hwnd) || edit.window.rcClient.IsEmpty()) return;
  const LiteralTextScope noHotKeys;
  const int line = edit.repaint == Repaint::kAll ? edit.topLine : edit.caretLine;
  const int start = EditLinePtr(edit, line).value_or(edit.length);

  const Painter painter(edit);
  if (edit.window.Has(ES_PASSWORD)) {
    painter.PaintPassword(line - edit.topLine, start);
  } else {
    painter.PaintLines(line - edit.topLine, start);
  }

  // Where cells are written through the BIOS, that has moved the cursor.
  if (edit.Is(kEditCursorShown)) EditUpdateCaret(edit);
}

}  // namespace orvex
