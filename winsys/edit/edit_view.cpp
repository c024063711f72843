#include "winsys/edit/edit_view.h"

#include <algorithm>

#include <orvex/geometry.h>
#include <orvex/scroll_bars.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/edit/stored_text.h"

namespace orvex {
namespace {

// A caret just below the view scrolls it by a line; from anywhere else its line comes to the top.
int TopLineShowingCaret(const EDITINFO& edit) {
  int rows = 0;
  EditGetClientSize(edit, &rows, nullptr);
  const int row = edit.caretLine - edit.topLine;
  if (row >= 0 && row < rows) return edit.topLine;
  return row == rows ? edit.topLine + 1 : edit.caretLine;
}

// Scrolling keeps one more column in view on the side that the caret went to.
int LeftColumnShowingCaret(const EDITINFO& edit) {
  int columns = 0;
  EditGetClientSize(edit, nullptr, &columns);
  if (edit.caretColumn < edit.leftColumn + columns) {
    return std::min(edit.leftColumn, std::max(edit.caretColumn - 1, 0));
  }
  return edit.caretColumn - std::max(columns - 2, 0);
}

// A bar is painted only if it moved or everything is, which spares most keys the cost.
void SetBar(const WindowRef& bar, int position, bool repaint) {
  const int before = SetScrollPos(bar.handle(), SB_CTL, position, FALSE);
  if (repaint || GetScrollPos(bar.handle(), SB_CTL) != before) {
    SetScrollPos(bar.handle(), SB_CTL, position, TRUE);
  }
}

// A change in the number of lines, and so in the vertical range, is never within the caret's line.
void SyncScrollBars(const EDITINFO& edit) {
  const bool repaint = edit.repaint > Repaint::kCaretLine;
  if (edit.hVertBar) {
    EditSetVertRange(edit);
    SetBar(edit.hVertBar, edit.caretLine, repaint);
  }
  if (edit.hHorzBar) SetBar(edit.hHorzBar, edit.caretColumn, repaint);
}

}  // namespace

void EditSetVertRange(const EDITINFO& edit) {
  SetScrollRange(edit.hVertBar.handle(), SB_CTL, 1, std::max(edit.lineCount, 2), FALSE);
}

void EditScrollToCaret(EDITINFO& edit) {
  edit.caretColumn =
      DisplayWidth(Slice(edit.View(), {edit.caretLineStart, edit.caret}), edit.ShownTabWidth());
  const int topLine = TopLineShowingCaret(edit);
  const int leftColumn = LeftColumnShowingCaret(edit);
  if (topLine != edit.topLine || leftColumn != edit.leftColumn) edit.Invalidate(Repaint::kAll);
  edit.topLine = topLine;
  edit.leftColumn = leftColumn;
  edit.caretRow = edit.caretLine - topLine;

  SyncScrollBars(edit);
  EditUpdateCaret(edit);
}

void EditUpdateCaret(EDITINFO& edit) {
  const HWND hwnd = edit.window.hwnd;
  const int column = edit.caretColumn - edit.leftColumn;
  if (hwnd != FocusWindow) {
    EditHideCursor(edit);
  } else if (WinCellVisible(hwnd, edit.caretRow, column)) {
    SetHwCursorShape(edit.Is(kEditInsertMode) ? kBlockCursor : kUnderlineCursor);
    SetCaretPos(hwnd, edit.caretRow, column);
    edit.state |= kEditCursorShown;
  }
}

void EditHideCursor(EDITINFO& edit) {
  if (!edit.Is(kEditCursorShown)) return;
  HideHwCursor();
  edit.state &= ~kEditCursorShown;
}

LRESULT EditRefresh(EDITINFO& edit, LRESULT reply) {
  if (edit.destroyed) return reply;
  EditScrollToCaret(edit);
  if (edit.repaint != Repaint::kNothing) EditPaint(edit);
  edit.repaint = Repaint::kNothing;
  return reply;
}

}  // namespace orvex
