// An edit control's buffer: finding lines in it, making room in it, and the few changes to it from
// which all others are made. These keep the line count, the caret and the selection true to it.
#pragma once

#include <optional>
#include <string_view>

#include "winsys/edit/edit_record.h"
#include "winsys/edit/stored_text.h"

namespace orvex {

struct LinePosition {
  int number = 1;
  int start = 0;
};

// The line that holds an offset; past the end of the text, the last.
LinePosition EditLineFromOffset(const EDITINFO& edit, int offset);

// Where a line starts. Nothing for one beyond the last; the first for a number below 1.
std::optional<int> EditLinePtr(const EDITINFO& edit, int line);

// Puts the caret on the character at an offset, or on the nearer end of the text.
void EditMoveCaret(EDITINFO& edit, int offset);

// How many more bytes one WM_GETTEXT could deliver than such a text has; negative if it is too
// long. Every line feed is delivered as two.
constexpr int DeliveryRoom(int length, int lineFeeds) {
  return kEditLongestText - length - lineFeeds;
}

bool IsDeliverable(std::string_view stored);

// Doubles the buffer, or makes it hold `need` bytes and the terminator, as far as a block can be
// large. A limit that no program set follows it. False, with nothing changed, when memory runs out,
// and when a window that was asked for memory changed the text instead.
bool EditGrowBuffer(EDITINFO& edit, int need);

// Replaces whole characters by a text in stored form, for which the buffer has room, and leaves the
// caret in front of it.
void EditSplice(EDITINFO& edit, TextRange range, std::string_view stored);

// Starts afresh with such a text, with the view and the caret at its start.
void EditResetText(EDITINFO& edit, std::string_view stored);

}  // namespace orvex
