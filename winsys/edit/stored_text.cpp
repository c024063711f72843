#include "winsys/edit/stored_text.h"

#include <algorithm>

#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr std::string_view kDeliveredBreak = "\r\n";
constexpr std::string_view kDeliveredSoftBreak = "\r\r\n";

// The first such byte from `offset` on, or the end of the text. One line may be the whole text, so
// what is searched for every key is left to the library, which is many times faster than a loop.
int Find(std::string_view text, char byte, int offset = 0) {
  return std::min(text.find(byte, offset), text.size());
}

int Count(std::string_view text, char byte) {
  int count = 0;
  for (int at = Find(text, byte); at < std::ssize(text); at = Find(text, byte, at + 1)) ++count;
  return count;
}

bool Consume(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

int CountLineFeeds(std::string_view text) { return Count(text, '\n'); }

int CountTabs(std::string_view text) { return Count(text, '\t'); }

int EditScanLineStart(std::string_view text, int offset) {
  const std::size_t lineFeed = text.substr(0, offset).rfind('\n');
  return lineFeed == std::string_view::npos ? 0 : NextCharacter(text, lineFeed);
}

int EditScanLineEnd(std::string_view text, int offset) { return Find(text, '\n', offset); }

std::optional<int> EditScanNextLine(std::string_view text, int offset) {
  const int end = EditScanLineEnd(text, offset);
  if (end == std::ssize(text)) return std::nullopt;
  return NextCharacter(text, end);
}

int EditColumnToOffset(std::string_view text, int lineStart, int column, int tabWidth) {
  // Between tabs and carriage returns, bytes and columns are the same. Each is searched for once,
  // by the library, so that a long line costs no more than its length.
  const std::string_view line = text.substr(0, EditScanLineEnd(text, lineStart));
  int tab = Find(line, '\t', lineStart);
  int carriageReturn = Find(line, '\r', lineStart);
  int offset = lineStart;
  int start = 0;  // the column where the character at `offset` starts
  for (;;) {
    const int plainEnd = std::min(tab, carriageReturn);
    if (column - start < plainEnd - offset) return offset + std::max(column - start, 0);
    start += plainEnd - offset;
    offset = plainEnd;
    if (offset == std::ssize(line)) return offset;
    const bool atTab = offset == tab;
    if (atTab && column < NextTabStop(start, tabWidth)) return offset;
    ++offset;
    if (atTab) {
      start = NextTabStop(start, tabWidth);
      tab = Find(line, '\t', offset);
    } else {
      carriageReturn = Find(line, '\r', offset);
    }
  }
}

int DisplayWidth(std::string_view lineHead, int tabWidth) {
  for (int column = 0;; column = NextTabStop(column, tabWidth)) {
    const int tab = Find(lineHead, '\t');
    column += tab - Count(lineHead.substr(0, tab), '\r');
    if (tab == std::ssize(lineHead)) return column;
    lineHead.remove_prefix(tab + 1);
  }
}

std::string ToStoredForm(std::string_view text, TextSource source) {
  std::string stored;
  stored.reserve(text.size());
  while (!text.empty()) {
    if (Consume(text, kDeliveredBreak)) {
      stored += '\n';
    } else if (Consume(text, kDeliveredSoftBreak) ||
               (source != TextSource::kProgram && Consume(text, kSoftBreak))) {
      stored += kSoftBreak;
    } else if (Consume(text, "\r")) {
      if (source == TextSource::kBlock && !stored.empty() && stored.back() != '\n') stored += '\r';
    } else {
      // The byte before a carriage return may be the start of a soft break.
      const int plain = std::max(Find(text, '\r') - 1, 1);
      stored += text.substr(0, plain);
      text.remove_prefix(plain);
    }
  }
  return stored;
}

std::string ToDeliveredForm(std::string_view stored, bool showSoftBreaks) {
  std::string text;
  text.reserve(stored.size());
  for (;;) {
    const int end = EditScanLineEnd(stored, 0);
    text += stored.substr(0, end);
    stored.remove_prefix(end);
    if (Consume(stored, kSoftBreak)) {
      text += showSoftBreaks ? kDeliveredSoftBreak : " ";
    } else if (Consume(stored, "\n")) {
      text += kDeliveredBreak;
    } else {
      return text;
    }
  }
}

}  // namespace orvex
