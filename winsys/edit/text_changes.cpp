/*
 * Turns typing, pasting, deleting and whole new texts into changes of the buffer. A change by the
 * user works out the range it replaces, checks that the result is allowed and fits, and goes
 * through Replace, which drops the selection and leaves the caret at the start of the range. Word
 * wrap, where it follows, starts on the caret's line. EditSetText instead resets the buffer and
 * wraps it all. The checks come first because nothing here undoes a splice.
 */
#include "winsys/edit/text_changes.h"

#include <algorithm>
#include <string>

#include <orvex/clipboard.h>

#include "winsys/edit/caret_movement.h"
#include "winsys/edit/selection.h"
#include "winsys/edit/text_buffer.h"
#include "winsys/edit/word_wrap.h"

namespace orvex {
namespace {

constexpr int kSetTextGranule = 16;

bool StaysDeliverable(const EDITINFO& edit, TextRange range, std::string_view stored) {
  if (!IsDeliverable(stored)) return false;
  // A text of 5 lines has 4 line feeds; taking out 2 and putting in 1 leaves 3.
  const int lineFeeds =
      edit.lineCount - 1 - CountLineFeeds(Slice(edit.View(), range)) + CountLineFeeds(stored);
  return DeliveryRoom(edit.length - range.Size() + std::ssize(stored), lineFeeds) >= 0;
}

// A change by the user, for which there is room.
void Replace(EDITINFO& edit, TextRange range, std::string_view stored) {
  if (edit.Is(kEditSelection)) EditClearSelection(edit);
  const int lineCount = edit.lineCount;
  EditSplice(edit, range, stored);
  edit.state |= kEditModified;
  edit.Invalidate(edit.lineCount == lineCount ? Repaint::kCaretLine : Repaint::kFromCaretLine);
}

void Remove(EDITINFO& edit, TextRange range) {
  Replace(edit, range, "");
  EditWordWrap(edit);
}

// How many cells are left from an offset to the end of the last row of a control that cannot
// scroll. Nothing on its other rows, and in other controls.
std::optional<int> CellsLeft(const EDITINFO& edit, int offset) {
  if (edit.CanScroll()) return std::nullopt;
  int rows = 0;
  int columns = 0;
  EditGetClientSize(edit, &rows, &columns);
  const LinePosition line = EditLineFromOffset(edit, offset);
  if (line.number - edit.topLine < rows - 1) return std::nullopt;
  const int column = DisplayWidth(Slice(edit.View(), {line.start, offset}), edit.ShownTabWidth());
  return std::max(columns - column, 0);
}

bool HasRowForNewLine(const EDITINFO& edit, int offset) {
  if (edit.Has(ES_AUTOVSCROLL)) return true;
  int rows = 0;
  EditGetClientSize(edit, &rows, nullptr);
  return EditLineFromOffset(edit, offset).number - edit.topLine < rows - 1;
}

// What a typed character takes the place of.
TextRange RangeTypedOver(const EDITINFO& edit, char typed) {
  TextRange range = EditSelectedRange(edit);
  // At a line end overtyping inserts, so the break itself is not typed over.
  if (!edit.Is(kEditInsertMode) && typed != '\n' && !IsLineEnd(edit.View(), range.end)) {
    range.end = NextCharacter(edit.View(), range.end);
  }
  return range;
}

bool MakeRoomToType(EDITINFO& edit, TextRange range, std::string_view typed) {
  if (!StaysDeliverable(edit, range, typed)) return false;
  // One byte in place of at least one cannot lengthen the text, so neither the limit nor the
  // buffer matters.
  if (!range.IsEmpty()) return true;
  if (edit.limit != 0 && edit.length >= edit.limit) return false;
  return edit.length < edit.BufferSize() - 1 || EditGrowBuffer(edit, 2 * edit.length);
}

bool TypeCharacter(EDITINFO& edit, char typed) {
  const TextRange range = RangeTypedOver(edit, typed);
  if (typed == '\n' && !HasRowForNewLine(edit, range.begin)) return false;

  // The caret does not leave the last cell, so more insertions there would come out backwards.
  const bool inLastCell = CellsLeft(edit, range.begin) == 1;
  if (inLastCell && range.IsEmpty() && !IsLineEnd(edit.View(), range.begin)) return false;
  if (!MakeRoomToType(edit, range, {&typed, 1})) return false;

  Replace(edit, range, {&typed, 1});
  EditMoveCaret(edit, range.begin + 1);
  // Noted before the wrap, which may carry the caret to another line; it has then left the last
  // cell and need not step back.
  const int line = edit.caretLine;
  if (typed == '\n') {
    edit.Invalidate(Repaint::kAll);
  } else {
    EditWordWrap(edit);
  }
  // With a limit of 10, the tenth character typed at the end leaves caret and length both at 10,
  // and the caret then steps left.
  const bool filledToLimit = edit.caret == edit.limit && edit.length == edit.limit;
  if (filledToLimit || (inLastCell && edit.caretLine == line)) EditCaretLeft(edit);
  return true;
}

bool CopyToClipboard(const EDITINFO& edit, TextRange range) {
  if (!OpenClipboard(edit.window.hwnd)) return false;
  // The copy supplies a terminator right after the range, where the buffer may go on with more
  // text.
  const bool copied = SetClipboardData(CF_TEXT, std::string(Slice(edit.View(), range)).c_str());
  CloseClipboard();
  return copied;
}

std::optional<std::string> ReadClipboard(const EDITINFO& edit) {
  if (!OpenClipboard(edit.window.hwnd)) return std::nullopt;
  std::optional<std::string> text;
  if (const char* data = GetClipboardData(CF_TEXT)) text = data;
  CloseClipboard();
  return text;
}

bool IsInBuffer(const EDITINFO& edit, const char* text) {
  const LPARAM offset = ToLParam(text) - ToLParam(edit.text.data());
  return offset >= 0 && offset < edit.BufferSize();
}

}  // namespace

bool EditInsertChars(EDITINFO& edit, std::string_view typed) {
  for (const char ch : typed) {
    // A full last row ends the typing without a refusal: the remaining characters are dropped, and
    // the answer is still true.
    if (CellsLeft(edit, EditSelectedRange(edit).begin) == 0) {
      edit.state |= kEditModified;
      break;
    }
    // A carriage return kept as it is would join the character before it instead of ending a line.
    if (!TypeCharacter(edit, ch == '\r' ? '\n' : ch)) return false;
  }
  return true;
}

bool EditInsertText(EDITINFO& edit, const char* block) {
  if (!block) return false;
  const std::string stored = ToStoredForm(block, TextSource::kBlock);
  const TextRange range = EditSelectedRange(edit);
  if (stored.empty() && range.IsEmpty()) {
    EditClearSelection(edit);
    return true;
  }
  if (!StaysDeliverable(edit, range, stored)) return false;

  const int length = edit.length - range.Size() + std::ssize(stored);
  // Soft breaks are allowed for in the same growth, because the wrap after the splice uses only
  // the room it finds.
  if (length >= edit.BufferSize() - 1 &&
      !EditGrowBuffer(edit,
                      length + EditRoomForSoftBreaks(edit, length,
                                                     CountTabs(edit.View()) + CountTabs(stored)))) {
    return false;
  }
  Replace(edit, range, stored);
  EditWordWrap(edit, range.begin + std::ssize(stored));
  edit.Invalidate(Repaint::kAll);
  return true;
}

bool EditDeleteChar(EDITINFO& edit) {
  if (edit.caret >= edit.length) return false;
  Remove(edit, {edit.caret, NextCharacter(edit.View(), edit.caret)});
  return true;
}

bool EditBackspace(EDITINFO& edit) {
  return !EditCaretAtStart(edit) && EditCaretLeft(edit) && EditDeleteChar(edit);
}

bool EditToggleInsert(EDITINFO& edit) {
  edit.state ^= kEditInsertMode;
  return true;
}

bool EditCutCopy(EDITINFO& edit, bool remove, bool copy) {
  if (!edit.Is(kEditSelection)) return false;
  const TextRange range = EditSelectedRange(edit);
  const unsigned revision = edit.revision;
  const bool copied = !copy || range.IsEmpty() || CopyToClipboard(edit, range);
  if (remove && !range.IsEmpty()) {
    // A window that was asked for memory for the copy may have changed the text.
    if (!copied || edit.revision != revision) return false;
    Remove(edit, range);
  }
  EditClearSelection(edit);
  return copied && !range.IsEmpty();
}

bool EditPaste(EDITINFO& edit) {
  const std::optional<std::string> block = ReadClipboard(edit);
  return block && EditInsertText(edit, block->c_str());
}

bool EditSetText(EDITINFO& edit, std::string_view text) {
  // Converted into a string of its own first, since `text` may lie in the buffer that is about to
  // be replaced.
  std::string stored = ToStoredForm(
      text, IsInBuffer(edit, text.data()) ? TextSource::kOwnBuffer : TextSource::kProgram);
  if (edit.Is(kEditLimitSet) && edit.limit != 0 && std::ssize(stored) > edit.limit) {
    // If offset 10 is a soft break's carriage return, the cut falls at 9, so no lone line feed
    // remains to act as a hard break.
    stored.resize(CharacterStart(stored, edit.limit));
  }
  if (!IsDeliverable(stored)) return false;

  const int given = std::min<std::size_t>(text.size(), kEditLongestText);
  // Rounds up and adds a granule: 20 bytes ask for 48, and 16 for 32.
  const int need = (given + 2 * kSetTextGranule - 1) / kSetTextGranule * kSetTextGranule;
  // The given size is a bound for the stored one, as conversion never lengthens a text: CR LF
  // becomes one byte, CR CR LF two.
  if (given >= edit.BufferSize() &&
      !EditGrowBuffer(edit, need + EditRoomForSoftBreaks(edit, given, CountTabs(stored)))) {
    return false;
  }
  EditResetText(edit, stored);
  EditWrapAll(edit);
  return true;
}

}  // namespace orvex
