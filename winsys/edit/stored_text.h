// The form in which an edit control keeps its text, and the ways into it and out of it.
//
// A line feed ends a line. With a carriage return behind it, it is a soft break: a blank at which
// word wrap has broken the line. Any other carriage return is a stray one, and takes no column.
//
// A character is one byte together with the carriage returns behind it, and no text starts with
// one. The caret, the selection and every change keep to whole characters, so no edit can split a
// soft break, or turn a hard one soft.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

inline constexpr std::string_view kSoftBreak = "\n\r";

// The offsets from `begin` up to, and not including, `end`.
struct TextRange {
  int begin = 0;
  int end = 0;

  [[nodiscard]] constexpr int Size() const { return end - begin; }
  [[nodiscard]] constexpr bool IsEmpty() const { return end <= begin; }
  [[nodiscard]] constexpr bool Contains(int offset) const {
    return begin <= offset && offset < end;
  }
};

constexpr std::string_view Slice(std::string_view text, TextRange range) {
  return text.substr(range.begin, range.Size());
}

// Past the end of the text it is the terminator.
constexpr char ByteAt(std::string_view text, int offset) {
  return offset < std::ssize(text) ? text[offset] : '\0';
}

constexpr bool IsLineEnd(std::string_view text, int offset) {
  return offset >= std::ssize(text) || text[offset] == '\n';
}

constexpr bool IsSoftBreak(std::string_view text, int offset) {
  return ByteAt(text, offset) == '\n' && ByteAt(text, offset + 1) == '\r';
}

// The start of the character that the offset lies in.
constexpr int CharacterStart(std::string_view text, int offset) {
  while (offset > 0 && ByteAt(text, offset) == '\r') --offset;
  return offset;
}

// The start of the character after that one, or the end of the text.
constexpr int NextCharacter(std::string_view text, int offset) {
  if (offset < std::ssize(text)) ++offset;
  while (ByteAt(text, offset) == '\r') ++offset;
  return offset;
}

int CountLineFeeds(std::string_view text);
int CountTabs(std::string_view text);

// The start of the line that a character is in, and the line feed or terminator that ends it.
int EditScanLineStart(std::string_view text, int offset);
int EditScanLineEnd(std::string_view text, int offset);

// The start of the line after that one; nothing on the last.
std::optional<int> EditScanNextLine(std::string_view text, int offset);

// A line on the screen: a tab reaches the next multiple of the tab width, a stray carriage return
// takes no column, and every other character one.

// The columns that the start of a line takes.
int DisplayWidth(std::string_view lineHead, int tabWidth);

// The character whose cells take in a column of a line, or the line's end when it is shorter.
int EditColumnToOffset(std::string_view text, int lineStart, int column, int tabWidth);

// From any source, CR LF is a line break and CR CR LF a soft one. The sources differ in what
// becomes of their other carriage returns.
enum class TextSource {
  kProgram,    // they are dropped
  kOwnBuffer,  // those of soft breaks are kept
  kBlock,      // stray ones are kept too, where they follow a character of their line
};

std::string ToStoredForm(std::string_view text, TextSource source);

// Line breaks become CR LF. Soft ones become blanks again or, if they are to be shown, CR CR LF.
std::string ToDeliveredForm(std::string_view stored, bool showSoftBreaks);

}  // namespace orvex
