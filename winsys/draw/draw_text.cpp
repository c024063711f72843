// Text through a device context. Every character takes one cell and every line one row, so lengths
// are widths and DT_EXTERNALLEADING adds nothing.

#include <algorithm>
#include <string>
#include <string_view>

#include <orvex/drawing.h>
#include <orvex/paint.h>

#include "winsys/draw/device_context.h"
#include "winsys/screen/ascii.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr int kWholeText = -1;

struct Layout {
  WORD flags = 0;
  int tabDistance = 1;

  [[nodiscard]] bool Has(WORD flag) const { return (flags & flag) != 0; }
};

Layout ParseFormat(WORD format) {
  Layout layout{.flags = format};
  if (layout.Has(DT_SINGLELINE)) layout.flags &= ~DT_WORDBREAK;
  if (!layout.Has(DT_EXPANDTABS)) return layout;
  if (!layout.Has(DT_TABSTOP)) return {layout.flags, TabWidth};
  return {LOBYTE(layout.flags), std::max<int>(HIBYTE(format), 1)};
}

// Cuts a text into lines, with their tabs expanded. Even an empty text has one.
class LineReader {
 public:
  LineReader(std::string_view text, const Layout& layout, int width)
      : rest_(text), layout_(layout), width_(width) {}

  [[nodiscard]] bool AtEnd() const { return atEnd_; }

  std::string Next() {
    std::string line;
    while (!rest_.empty()) {
      const char ch = rest_.front();
      rest_.remove_prefix(1);
      if (!Take(ch, line)) return line;
    }
    atEnd_ = true;
    return line;
  }

 private:
  // Adds a character to the line. False when it ends the line.
  bool Take(char ch, std::string& line) {
    switch (ch) {
      case '\0': return false;
      case '\t': line.append(TabCells(line.size()), ' '); return true;
      case '\r':
      case '\n': return TakeLineEnd(ch, line);
      case ' ':
        if (layout_.Has(DT_WORDBREAK) && !NextWordFits(line.size())) return false;
        [[fallthrough]];
      default: line += ch; return true;
    }
  }

  // The pair CR LF ends even a single line.
  bool TakeLineEnd(char ch, std::string& line) {
    const bool pair = ch == '\r' && rest_.starts_with('\n');
    if (pair) rest_.remove_prefix(1);
    if (!layout_.Has(DT_SINGLELINE)) return false;
    line += ' ';
    return !pair;
  }

  [[nodiscard]] int TabCells(int col) const { return NextTabStop(col, layout_.tabDistance) - col; }

  // Whether the word after a blank at `col` would leave a column to spare. Further blanks are not
  // counted, and a tab only for what it takes beyond one cell.
  [[nodiscard]] bool NextWordFits(int col) const {
    const auto isGap = [](char ch) { return ch == ' ' || ch == '\t'; };
    const auto endsWord = [&](char ch) { return isGap(ch) || ch == '\r' || ch == '\n' || !ch; };
    auto word = rest_.begin();
    for (; word != rest_.end() && isGap(*word); ++word) {
      if (*word == '\t') col += TabCells(col) - 1;
    }
    const int length = std::find_if(word, rest_.end(), endsWord) - word;
    return col + 1 + length < width_;
  }

  std::string_view rest_;
  Layout layout_;
  int width_;
  bool atEnd_ = false;
};

int FirstRow(const RECT& rect, const Layout& layout) {
  if (!layout.Has(DT_SINGLELINE)) return rect.top;
  if (layout.Has(DT_BOTTOM)) return rect.bottom;
  return layout.Has(DT_VCENTER) ? rect.top + (rect.Height() - 1) / 2 : rect.top;
}

int FirstCol(const RECT& rect, const Layout& layout, int length) {
  const int spare = rect.Width() - length;
  if (layout.Has(DT_RIGHT)) return rect.left + spare;
  return layout.Has(DT_CENTER) ? rect.left + spare / 2 : rect.left;
}

}  // namespace

BOOL TextOut(HDC hdc, int x, int y, const char* text, int count) {
  if (count == 0) return TRUE;
  const DC* dc = DrawableDC(hdc);
  if (!dc) return FALSE;
  // The text may end with a NUL before `count`, or have none at all.
  int length = 0;
  while (text && length != count && text[length] != '\0') ++length;
  WinPutText(*dc->window, y, x, std::string_view(text, length), dc->attr);
  return TRUE;
}

int DrawText(HDC hdc, const char* text, int count, RECT* rect, WORD format) {
  const DC* dc = DrawableDC(hdc);
  if (!dc || count < kWholeText) return 0;
  const Layout layout = ParseFormat(format);
  const bool counted = text && count != kWholeText;
  LineReader reader(counted ? std::string_view(text, count) : TextOrEmpty(text), layout,
                    rect->Width());

  int lines = 0;
  int widest = 0;
  for (int row = FirstRow(*rect, layout); !reader.AtEnd(); ++row, ++lines) {
    const std::string line = reader.Next();
    widest = std::max<int>(widest, line.size());
    if (!layout.Has(DT_CALCRECT) && row >= 0) {
      WinPutText(*dc->window, row, FirstCol(*rect, layout, line.size()), line, dc->attr);
    }
  }

  if (layout.Has(DT_CALCRECT)) {
    *rect = lines == 1 ? RectLeftPart(*rect, rect->left + widest - 1)
                       : RectTopPart(*rect, rect->top + lines - 1);
  }
  return lines;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  if (!DCFromHandle(hdc) || !metrics) return FALSE;
  *metrics = {};
  return TRUE;
}

}  // namespace orvex
