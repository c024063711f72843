/*
 * Each movement works out a new text offset and hands it to EditMoveCaret. Lines count from 1 and
 * columns from 0, and movements to another line go through EditGoToLine, which turns a line and a
 * screen column into an offset. Paging and scrolling also set the top line themselves and then ask
 * for a full repaint.
 */
#include "winsys/edit/caret_movement.h"

#include <algorithm>

#include "winsys/edit/text_buffer.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

// A limit of 0 means none; with a limit of 10 the caret stops at offset 9.
bool CaretAtLimit(const EDITINFO& edit) { return edit.limit != 0 && edit.caret >= edit.limit - 1; }

bool MoveByLine(EDITINFO& edit, int step) {
  const int line = edit.caretLine + step;
  if (!edit.Has(ES_MULTILINE) || line < 1 || line > edit.lineCount) return false;
  EditGoToLine(edit, line, edit.caretColumn);
  return true;
}

int RowsOf(const EDITINFO& edit) {
  int rows = 0;
  EditGetClientSize(edit, &rows, nullptr);
  return rows;
}

void KeepCaretInLastCell(EDITINFO& edit) {
  int rows = 0;
  int columns = 0;
  EditGetClientSize(edit, &rows, &columns);
  if (edit.CanScroll() || edit.caretLine < rows - 1) return;
  // Finds the offset at the last visible column of the caret's line. The minimum can only pull the
  // caret back, never push it on.
  const int lastCell =
      EditColumnToOffset(edit.View(), edit.caretLineStart, columns - 1, edit.ShownTabWidth());
  EditMoveCaret(edit, std::min(edit.caret, lastCell));
}

}  // namespace

bool EditCaretAtStart(const EDITINFO& edit) { return edit.caret == 0; }

bool EditCaretAtEnd(const EDITINFO& edit) {
  return edit.caret >= edit.length || CaretAtLimit(edit);
}

bool EditCaretAtLineEnd(const EDITINFO& edit) { return ByteAt(edit.View(), edit.caret) == '\n'; }

bool EditCaretLeft(EDITINFO& edit) {
  EditMoveCaret(edit, edit.caret - 1);
  return true;
}

bool EditCaretRight(EDITINFO& edit) {
  if (CaretAtLimit(edit)) return false;
  EditMoveCaret(edit, NextCharacter(edit.View(), edit.caret));
  return true;
}

bool EditCaretUp(EDITINFO& edit) { return MoveByLine(edit, -1); }

bool EditCaretDown(EDITINFO& edit) { return MoveByLine(edit, +1); }

bool EditWordLeft(EDITINFO& edit) {
  if (EditCaretAtStart(edit)) return false;
  const std::string_view text = edit.View();
  // Starts one place back, so that a caret already at the start of a word goes on to the one
  // before. In "ab cd" offset 5 leads to 3, and 3 leads to 0.
  int offset = edit.caret - 1;
  while (offset > 0 && IsSpace(text[offset])) --offset;
  while (offset > 0 && !IsSpace(text[offset])) --offset;
  EditMoveCaret(edit, offset > 0 ? offset + 1 : 0);
  return true;
}

bool EditWordRight(EDITINFO& edit) {
  const std::string_view text = edit.View();
  int offset = edit.caret;
  while (offset < edit.length && !IsSpace(text[offset])) ++offset;
  while (offset < edit.length && IsSpace(text[offset])) ++offset;
  // With no further word the caret stays put: in "ab cd" offset 0 leads to 3, but from 3 the scan
  // runs to the end and fails.
  if (offset == edit.length) return false;
  EditMoveCaret(edit, offset);
  return true;
}

bool EditLineHome(EDITINFO& edit) {
  EditMoveCaret(edit, edit.caretLineStart);
  return true;
}

bool EditLineEnd(EDITINFO& edit) {
  if (EditCaretAtLineEnd(edit)) return false;
  EditMoveCaret(edit, EditScanLineEnd(edit.View(), edit.caret));
  return true;
}

bool EditTextHome(EDITINFO& edit) {
  EditMoveCaret(edit, 0);
  return true;
}

bool EditTextEnd(EDITINFO& edit) {
  // A caret held at the limit counts as being at the end, so it is not moved past it.
  if (EditCaretAtEnd(edit)) return true;
  EditMoveCaret(edit, edit.length);
  edit.Invalidate(Repaint::kAll);
  return true;
}

bool EditPageUp(EDITINFO& edit) {
  if (edit.caretLine <= 1) return true;
  const int rows = RowsOf(edit);
  const int top = edit.topLine - rows;
  edit.topLine = std::max(top, 1);
  EditGoToLine(edit, top < 1 ? 1 : edit.caretLine - rows);
  edit.Invalidate(Repaint::kAll);
  return true;
}

bool EditPageDown(EDITINFO& edit) {
  const int rows = RowsOf(edit);
  if (edit.topLine + rows > edit.lineCount) return EditTextEnd(edit);
  edit.topLine += rows;
  EditGoToLine(edit, edit.caretLine + rows);
  edit.Invalidate(Repaint::kAll);
  return true;
}

void EditGoToLine(EDITINFO& edit, int line, int column) {
  // A line past the end becomes the last one, which EditPageDown relies on, and a line with no
  // start found falls back to offset 0.
  const int start = EditLinePtr(edit, std::min(line, edit.lineCount)).value_or(0);
  EditMoveCaret(edit, EditColumnToOffset(edit.View(), start, column, edit.ShownTabWidth()));
}

void EditSetCaretRowCol(EDITINFO& edit, int line, int column) {
  EditGoToLine(edit, line, column);
  KeepCaretInLastCell(edit);
}

void EditSetCaretOffset(EDITINFO& edit, int offset) {
  EditMoveCaret(edit, offset);
  KeepCaretInLastCell(edit);
}

void EditScroll(EDITINFO& edit, int lines, int columns) {
  if (edit.Has(ES_AUTOVSCROLL)) {
    // Taking the maximum last keeps the top line at 1 or more even if the line count is 0.
    edit.topLine = std::max(std::min(edit.topLine + lines, edit.lineCount), 1);
  }
  if (edit.Has(ES_AUTOHSCROLL)) edit.leftColumn = std::max(edit.leftColumn + columns, 0);
  const int line = std::clamp(edit.caretLine, edit.topLine, edit.topLine + RowsOf(edit) - 1);
  EditGoToLine(edit, line, edit.caretColumn);
  edit.Invalidate(Repaint::kAll);
}

}  // namespace orvex
