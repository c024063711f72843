// What a test sees of the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/pc/code_page.h"
#include "tests/support/screen.h"

namespace orvex {

void PrintTo(const RECT& rect, std::ostream* out) {
  *out << '{' << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << '}';
}

void PrintTo(const POINT& point, std::ostream* out) {
  *out << '{' << point.x << ", " << point.y << '}';
}

namespace test {
namespace {

RECT WholeScreen() {
  const pc::Frame frame = pc::CurrentFrame();
  return RectOfSize(0, 0, frame.cols, frame.rows);
}

Cell CellAt(const pc::Frame& frame, POINT point) {
  // A frame without text cells, or a point outside it, fails the test and yields a blank Cell, so
  // the caller can carry on.
  if (frame.cells.empty() || !RectOfSize(0, 0, frame.cols, frame.rows).Contains(point)) {
    ADD_FAILURE() << "The screen has no text cell " << testing::PrintToString(point);
    return {};
  }
  // Cells lie row by row: with 80 columns, {3, 2} is cell 2 * 80 + 3 = 163.
  const pc::TextCell cell = frame.cells[point.y * frame.cols + point.x];
  return {cell.character, cell.attribute};
}

// Walks the part of the rectangle that lies on the screen, right and bottom edges included, and
// ends each row with a line feed. Locate counts on that line feed.
template <typename Append>
std::string Render(const RECT& rect, Append append) {
  const pc::Frame frame = pc::CurrentFrame();
  const RECT shown = Intersection(rect, WholeScreen());
  std::string text;
  for (int row = shown.top; row <= shown.bottom; ++row) {
    for (int col = shown.left; col <= shown.right; ++col) append(text, CellAt(frame, {col, row}));
    text += '\n';
  }
  return text;
}

int CountCharacters(std::string_view utf8) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. An arrow "→" has three bytes,
  // E2 86 92, and counts once.
  const auto startsCharacter = [](char byte) { return (byte & 0xC0) != 0x80; };
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), startsCharacter));
}

}  // namespace

std::string BareScreen::Picture() const { return Picture(WholeScreen()); }

std::string BareScreen::Picture(const RECT& rect) const {
  return Render(rect, [](std::string& text, Cell cell) { pc::AppendUtf8(text, cell.ch); });
}

std::string BareScreen::Colors(const RECT& rect) const {
  return Render(rect, [](std::string& text, Cell cell) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    // Parts the cells within a row but puts no space at its start. Background 1 with foreground 15
    // reads "1F".
    if (!text.empty() && text.back() != '\n') text += ' ';
    text += {kDigits[Background(cell.attr)], kDigits[Foreground(cell.attr)]};
  });
}

Cell BareScreen::At(POINT cell) const { return CellAt(pc::CurrentFrame(), cell); }

// Rows are joined by line feeds, so a text that runs on into the next row is not found.
bool BareScreen::Shows(std::string_view text) const {
  return Picture().find(text) != std::string::npos;
}

POINT BareScreen::Locate(std::string_view text) const {
  const std::string picture = Picture();
  const std::size_t found = picture.find(text);
  if (found == std::string::npos) {
    ADD_FAILURE() << "The screen does not show \"" << text << "\":\n" << picture;
    return {};
  }
  // The find gives a byte offset, but a cell may take several bytes, so characters are counted
  // instead. The line feed makes a row one longer than the screen is wide: with 80 columns, 165
  // characters before the text give 165 % 81 = 3 and 165 / 81 = 2, thus {3, 2}.
  const int cellsBefore = CountCharacters(std::string_view(picture).substr(0, found));
  const int rowLength = WholeScreen().Width() + 1;
  return {cellsBefore % rowLength, cellsBefore / rowLength};
}

std::optional<POINT> BareScreen::Cursor() const {
  const auto cursor = pc::CurrentFrame().cursor;
  if (!cursor) return std::nullopt;
  return POINT{cursor->col, cursor->row};
}

}  // namespace test
}  // namespace orvex
