/*
 * Finds lines by counting line feeds outward from the caret, whose line number and start are kept,
 * so a lookup near it stays short. EditSplice replaces a range and EditResetText the whole text.
 * Both write into the room that is there, so a caller grows the buffer first, and both raise the
 * revision, which tells code that waited on an allocation that the text changed.
 */
#include "winsys/edit/text_buffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include <orvex/memory.h>

namespace orvex {
namespace {

int NearestCharacter(const EDITINFO& edit, int offset) {
  return CharacterStart(edit.View(), std::clamp(offset, 0, edit.length));
}

void NoteNewLength(EDITINFO& edit, int length) {
  edit.length = length;
  edit.selAnchor = std::min(edit.selAnchor, length);
  edit.selEnd = std::min(edit.selEnd, length);
  ++edit.revision;
}

}  // namespace

LinePosition EditLineFromOffset(const EDITINFO& edit, int offset) {
  // An offset on the carriage return of a soft break goes back to its line feed, or the count
  // below would miss that feed.
  offset = NearestCharacter(edit, offset);
  const auto [low, high] = std::minmax(offset, edit.caret);
  const int crossed = CountLineFeeds(Slice(edit.View(), {low, high}));
  if (crossed == 0 && offset >= edit.caretLineStart) return {edit.caretLine, edit.caretLineStart};
  return {edit.caretLine + (offset < edit.caret ? -crossed : crossed),
          EditScanLineStart(edit.View(), offset)};
}

std::optional<int> EditLinePtr(const EDITINFO& edit, int line) {
  if (line <= 1) return 0;
  if (line > edit.lineCount) return std::nullopt;
  const std::string_view text = edit.View();
  int start = edit.caretLineStart;
  for (int at = edit.caretLine; at < line; ++at) {
    start = EditScanNextLine(text, start).value_or(start);
  }
  for (int at = edit.caretLine; at > line && start > 0; --at) {
    // The byte before a line may be a soft break's carriage return; stepping back to the line feed
    // keeps the search from finding that same break again.
    start = EditScanLineStart(text, CharacterStart(text, start - 1));
  }
  return start;
}

void EditMoveCaret(EDITINFO& edit, int offset) {
  const LinePosition line = EditLineFromOffset(edit, offset);
  edit.caret = NearestCharacter(edit, offset);
  edit.caretLine = line.number;
  edit.caretLineStart = line.start;
}

bool IsDeliverable(std::string_view stored) {
  return stored.size() <= kEditLongestText &&
         DeliveryRoom(std::ssize(stored), CountLineFeeds(stored)) >= 0;
}

bool EditGrowBuffer(EDITINFO& edit, int need) {
  const int size = std::min<int>(std::max(2 * edit.BufferSize(), need + 1), kLargestBlock);
  if (size == edit.BufferSize()) return true;

  const unsigned revision = edit.revision;
  Buffer<char> grown = Buffer<char>::OfSize(size);
  if (!grown || edit.revision != revision) return false;
  edit.View().copy(grown.data(), edit.length);
  edit.text = std::move(grown);
  if (!edit.Is(kEditLimitSet)) edit.limit = size - 1;
  return true;
}

void EditSplice(EDITINFO& edit, TextRange range, std::string_view stored) {
  // This needs the old text, since it counts line feeds from the old caret; afterwards nothing
  // before the caret changes, so its line stays true.
  EditMoveCaret(edit, range.begin);
  edit.lineCount += CountLineFeeds(stored) - CountLineFeeds(Slice(edit.View(), range));

  const int tail = edit.length - range.end;
  const int length = range.begin + std::ssize(stored) + tail;
  char* const text = edit.text.data();
  // In 10 bytes, {2, 5} replaced by one byte has a tail of 5, which moves to 3; bytes 8 to 10 are
  // then cleared.
  std::memmove(text + length - tail, text + range.end, tail);
  stored.copy(text + range.begin, stored.size());
  std::fill(text + length, text + std::max(length, edit.length) + 1, '\0');

  // Measured from the end, what lies behind the change keeps its place; the cut stops anything
  // before that from passing as wrapped.
  edit.wrapped.beginFromEnd = std::min(edit.wrapped.beginFromEnd, tail);
  NoteNewLength(edit, length);
}

void EditResetText(EDITINFO& edit, std::string_view stored) {
  std::fill(std::ranges::copy(stored, edit.text.begin()).out, edit.text.end(), '\0');
  NoteNewLength(edit, std::ssize(stored));
  edit.lineCount = CountLineFeeds(edit.View()) + 1;
  edit.wrapped = {};
  edit.caret = edit.caretLineStart = edit.selAnchor = edit.selEnd = 0;
  edit.caretLine = edit.topLine = 1;
  edit.caretRow = edit.caretColumn = edit.leftColumn = 0;
  edit.state &= ~(kEditModified | kEditSelection);
  edit.Invalidate(Repaint::kAll);
}

}  // namespace orvex
