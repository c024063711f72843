/*
 * Compares the bytes that a frame writer sends for successive frames with exact strings, and
 * replays them in a small model of a terminal. A write is judged against the frame written before
 * it, so the order of Put, cursor changes and Write is part of what a test says. The fixture's
 * cells, frame and writer are shared by its helpers; tests of other kinds or sizes of terminal
 * make their own writer over the same frame. The random test at the end expects no particular
 * bytes: after each edit it compares the model's cells and cursor with the frame.
 */
#include "platform/terminal/frame_writer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::uint8_t kPlain = 0x07;

const platform::TerminalKind kXterm =
    std::get<platform::TerminalKind>(platform::KindOfTerminal("xterm-256color", false));
const platform::GlyphEncoding kUtf8 = platform::GlyphEncoding::ForCodeset("UTF-8");
constexpr std::string_view kLine = "The quick brown fox jumps over the lazy dog";

// A screen, and a writer that has shown it blank.
class FrameWriterTest : public testing::Test {
 protected:
  static constexpr int kCols = 80;
  static constexpr int kRows = 25;

  // Shows the blank frame and drops the bytes, so that a test's first Write yields only what
  // differs from blank, from a cursor at column 10 of row 5.
  FrameWriterTest() { Write(); }

  void Put(int col, int row, std::string_view text, std::uint8_t attribute = kPlain) {
    for (const std::uint8_t character : text) cells_[row * kCols + col++] = {character, attribute};
  }

  // The bytes, with '^' for ESC.
  std::string Write() {
    std::string bytes(writer_.Write(frame_));
    std::replace(bytes.begin(), bytes.end(), '\x1b', '^');
    return bytes;
  }

  std::vector<pc::TextCell> cells_{kCols * kRows, {' ', kPlain}};
  // Put changes cells_ alone and the next Write sees it, since the frame refers to the cells
  // instead of copying them; cells_ must be declared first and never resized.
  pc::Frame frame_{.cols = kCols, .rows = kRows, .cells = cells_, .cursor = pc::TextCursor{10, 5}};
  platform::FrameWriter writer_{{kCols, kRows}, kXterm, kUtf8};
};

TEST_F(FrameWriterTest, ATypedKeyCostsOneByteAndNoChangeCostsNone) {
  Put(10, 5, "a");
  frame_.cursor = {11, 5};
  EXPECT_EQ(Write(), "a");
  EXPECT_EQ(Write(), "");

  Put(10, 5, " ");
  frame_.cursor = {10, 5};
  EXPECT_EQ(Write(), "\b \b");
}

TEST_F(FrameWriterTest, TheRestOfALineSlidesInsteadOfBeingWrittenAgain) {
  Put(10, 5, kLine);
  Put(79, 5, "|");
  Write();

  Put(10, 5, "x" + std::string(kLine));
  frame_.cursor = {11, 5};
  // The sentence fills columns 10 to 52. Deleting the blank at 53 (10 + 43) pulls the bar in from
  // 79 to 78, and the insert back at 10 pushes it out again, so only the x is written.
  EXPECT_EQ(Write(), "^[43C^[P^[43D^[@x");

  Put(10, 5, std::string(kLine) + " ");
  frame_.cursor = {10, 5};
  EXPECT_EQ(Write(), "\b^[P^[44C^[@ ^[45D");
}

TEST_F(FrameWriterTest, ScrolledRowsMoveAndOnlyTheNewOneIsWritten) {
  const auto text = [](int line) {
    std::string words(kLine);
    std::rotate(words.begin(), words.begin() + line * 5 % words.size(), words.end());
    return "|" + words + "|";
  };
  for (int row = 2; row < 20; ++row) Put(0, row, text(row));
  Write();

  for (int row = 2; row < 20; ++row) Put(0, row, text(row + 1));
  // Deleting screen row 3 pulls up all below it, and the insert at row 20 puts the rows under the
  // band back. The delete goes first, as an insert would push the bottom row off the screen.
  EXPECT_EQ(Write(), "^[3H^[M^[20H^[L" + text(20) + "^[K^[6;11H");
  for (int row = 2; row < 20; ++row) Put(0, row, text(row));
  EXPECT_EQ(Write(), "^[20H^[M^[3H^[L" + text(2) + "^[K^[6;11H");
}

TEST_F(FrameWriterTest, ATailOfBlanksIsErasedWhereTheTerminalErasesInColour) {
  Put(30, 5, kLine);
  Write();
  Put(30, 5, std::string(kLine.size(), ' '));
  frame_.cursor = {30, 5};
  EXPECT_EQ(Write(), "^[20C^[K");

  // GNU screen erases in its own colours.
  const auto screen = std::get<platform::TerminalKind>(platform::KindOfTerminal("screen", false));
  platform::FrameWriter writer({kCols, kRows}, screen, kUtf8);
  writer.Write(frame_);
  Put(30, 5, kLine);
  writer.Write(frame_);
  Put(30, 5, std::string(kLine.size(), ' '));
  EXPECT_THAT(std::string(writer.Write(frame_)), Not(HasSubstr("\x1b[K")));
}

TEST_F(FrameWriterTest, OnlyATerminalOfAKnownKindHasRowsEdited) {
  for (const char* term : {"xterm", "vt100"}) {
    const auto kind = std::get<platform::TerminalKind>(platform::KindOfTerminal(term, false));
    platform::FrameWriter writer({kCols, kRows}, kind, kUtf8);
    Put(0, 5, std::string(kLine) + "|");
    writer.Write(frame_);
    Put(0, 5, "x" + std::string(kLine));
    const std::string bytes(writer.Write(frame_));
    EXPECT_EQ(bytes.find("\x1b[@") != std::string::npos, term == std::string_view("xterm")) << term;
  }
}

TEST_F(FrameWriterTest, TheLinuxConsoleIsToldThatADimForegroundIsNotBold) {
  const auto console = std::get<platform::TerminalKind>(platform::KindOfTerminal("linux", false));
  for (const auto& [kind, dimmed] : {std::pair{console, "^[22;37m"}, {kXterm, "^[37m"}}) {
    platform::FrameWriter writer({kCols, kRows}, kind, kUtf8);
    // Without these blanks the second pass's first write would already show the letters left by
    // the first pass, and the write under test would have nothing to send.
    Put(0, 5, "    ");
    writer.Write(frame_);
    Put(0, 5, "ab", 0x0F);
    Put(2, 5, "cd", kPlain);
    std::string bytes(writer.Write(frame_));
    std::replace(bytes.begin(), bytes.end(), '\x1b', '^');
    EXPECT_THAT(bytes, HasSubstr("^[97mab"));
    EXPECT_THAT(bytes, HasSubstr(std::string(dimmed) + "cd"));
  }
}

TEST_F(FrameWriterTest, TheCursorTakesTheShortestWay) {
  // Each move starts where the one before ended. Rows and columns count from 0 here and from 1 in
  // the bytes, so {70, 20} is 21;71. Row 25 is past the last, which hides the cursor, and the
  // entry after it needs only the show, its place and shape being unchanged.
  const std::pair<pc::TextCursor, std::string> moves[] = {
      {{11, 5}, "^[C"},        {{9, 5}, "\b\b"},       {{9, 6}, "\n"},           {{9, 5}, "^[A"},
      {{0, 6}, "\r\n"},        {{70, 20}, "^[21;71H"}, {{2, 20}, "^[3G"},        {{0, 0}, "^[H"},
      {{0, 0, true}, "^[1 q"}, {{0, 25}, "^[?25l"},    {{0, 0, true}, "^[?25h"},
  };
  for (const auto& [cursor, bytes] : moves) {
    frame_.cursor = cursor;
    EXPECT_EQ(Write(), bytes);
  }
}

// Going straight to a column or a row is beyond a VT100, and so is any terminal of no known kind.
TEST_F(FrameWriterTest, AVt100IsMovedOnlyInWaysThatItHas) {
  const auto vt100 = std::get<platform::TerminalKind>(platform::KindOfTerminal("vt100", false));
  platform::FrameWriter writer({kCols, kRows}, vt100, kUtf8);
  frame_.cursor = {70, 20};
  writer.Write(frame_);
  // From column 70 to 1, a return and one step right take four bytes where ^[69D would take five.
  const std::pair<pc::TextCursor, std::string> moves[] = {
      {{2, 20}, "^[68D"}, {{1, 20}, "\b"},   {{70, 20}, "^[69C"},
      {{1, 20}, "\r^[C"}, {{1, 2}, "^[18A"}, {{1, 20}, "^[18B"},
  };
  for (const auto& [cursor, bytes] : moves) {
    frame_.cursor = cursor;
    std::string written(writer.Write(frame_));
    std::replace(written.begin(), written.end(), '\x1b', '^');
    EXPECT_EQ(written, bytes);
  }
}

TEST_F(FrameWriterTest, OnlyALargeUpdateHidesTheCursor) {
  Put(0, 0, kLine);
  EXPECT_THAT(Write(), Not(HasSubstr("?25")));
  for (int row = 1; row < kRows; ++row) Put(0, row, kLine);
  EXPECT_THAT(Write(), testing::AllOf(StartsWith("^[?25l"), EndsWith("^[?25h")));
}

TEST_F(FrameWriterTest, ColoursChangeOnlyWhereTheyDiffer) {
  // An attribute holds the foreground in its low four bits, the background in the next three and
  // blink on top. 0xB4 is red on cyan, blinking: after 0x14 only blink and background change,
  // hence 5;46. With blink off the top bit brightens the background instead, giving 106.
  Put(10, 5, "a", 0x1E);
  Put(11, 5, "b", 0x14);
  Put(12, 5, "c", 0xB4);
  Put(13, 5, "d", 0x34);
  frame_.cursor = {14, 5};
  EXPECT_EQ(Write(), "^[93;44ma^[31mb^[5;46mc^[25md");

  frame_.blink = false;
  EXPECT_THAT(Write(), HasSubstr("b^[106mc^[46md"));
}

TEST_F(FrameWriterTest, MonochromeUsesNoColours) {
  frame_.monochrome = true;
  // In order: bright, underlined, reversed, invisible, blinking, and a colour pair that monochrome
  // shows as plain. The invisible x goes out as a space, and each sequence starts with 0 so that
  // nothing of the last one stays on.
  const std::uint8_t attributes[] = {0x0F, 0x01, 0x70, 0x00, 0x87, 0x34};
  for (int col = 0; const std::uint8_t attribute : attributes) Put(col++, 0, "x", attribute);
  EXPECT_THAT(Write(), HasSubstr("^[0;1mx^[0;4mx^[0;7mx^[0m ^[0;5mx^[0mx"));
}

TEST_F(FrameWriterTest, NoCharacterReachesTheTerminalAsAControlCode) {
  Put(10, 5, "\a\x1b\x7f\x9b");
  frame_.cursor = {14, 5};
  EXPECT_EQ(Write(), "•←⌂¢");
}

TEST_F(FrameWriterTest, ThePointerLiesOverItsCellAndLeavesNoTrace) {
  frame_.cursor.reset();
  Write();
  // The masks work on the cell as a word, attribute above character: 0x0720 & 0x77FF is 0x0720,
  // and XOR with 0x7700 gives 0x7020, a space in black on white. The cells stay as they are, so
  // moving the pointer off the screen brings 37;40 back.
  frame_.pointer = pc::Pointer{10, 5, 0x77FF, 0x7700};
  EXPECT_EQ(Write(), "^[30;47m ");
  frame_.pointer->col = kCols;
  EXPECT_EQ(Write(), "\b^[37;40m ");
}

// Whatever wrote before may have left the terminal shifted to line drawing, and a new writer cannot
// know. The notice may follow a frame that ends on a corner, and the frame after it is drawn whole.
TEST_F(FrameWriterTest, TextAfterANewStartOrANoticeIsShiftedIn) {
  const auto ascii = platform::GlyphEncoding::ForCodeset("ANSI_X3.4-1968");
  platform::FrameWriter writer({kCols, kRows}, kXterm, ascii);
  Put(0, 0, "Text");
  Put(79, 24, "\xBC");
  const std::string frame(writer.Write(frame_));
  EXPECT_THAT(frame, HasSubstr("\x0fText"));
  EXPECT_THAT(frame, HasSubstr("\x0ej\x1b[6;11H"));

  EXPECT_EQ(writer.WriteNotice("Too small for this"),
            "\x1b[?25l\x1b[m\x1b[H\x1b[J\x0fToo small for this");
  const std::string after(writer.Write(frame_));
  EXPECT_THAT(after, StartsWith("\x1b[m\x1b[H\x1b[J"));
  EXPECT_THAT(after, HasSubstr("Text"));
  EXPECT_THAT(after, Not(HasSubstr("\x0f")));
  EXPECT_THAT(after, EndsWith("\x0ej\x1b[6;11H\x1b[?25h"));
}

// As much of a terminal as the writer uses, for ASCII text. A cell is its character and the
// number of its foreground colour. A VT100 ignores the sequences that it does not have.
class ModelTerminal {
 public:
  using Cell = std::pair<char, int>;
  static constexpr Cell kBlank{' ', 0};
  // Also the set of final bytes by which Take finds where a sequence ends, so one that the
  // terminal does not understand is still skipped whole.
  static constexpr std::string_view kEverySequence = "@ABCDGHJKLMPdhlmq";
  static constexpr std::string_view kVt100Sequences = "ABCDHJKhlmq";

  ModelTerminal(pc::ScreenSize size, std::string_view understood)
      : rows(size.rows, std::vector<Cell>(size.cols)), understood_(understood) {}

  // Plain bytes go through one at a time. For ESC [6;11H the final byte is at index 6, the
  // parameters are the four characters from index 2, and seven bytes are dropped. A sequence must
  // be complete within one call.
  void Take(std::string_view bytes) {
    while (!bytes.empty()) {
      const std::size_t last = bytes[0] == '\x1b' ? bytes.find_first_of(kEverySequence) : 0;
      if (!last) {
        Print(bytes[0]);
      } else if (understood_.find(bytes[last]) != std::string_view::npos) {
        Obey(std::string(bytes.substr(2, last - 2)), bytes[last]);
      }
      bytes.remove_prefix(last + 1);
    }
  }

  std::vector<std::vector<Cell>> rows;
  int col = 3;
  int row = 3;

 private:
  void Print(char byte) {
    if (byte == '\r') col = 0;
    if (byte == '\b') --col;
    if (byte == '\n') ++row;
    if (byte < ' ') return;
    // at throws if the writer has steered off the screen, which fails the test.
    rows.at(row).at(col) = {byte, color_};
    col = std::min<int>(col + 1, rows[row].size() - 1);
  }

  void Obey(const std::string& parameters, char command) {
    int n = 1;
    int second = 1;
    // sscanf leaves 1 in what it cannot read, the default that an absent count or coordinate has;
    // of an 'm' sequence only the first number counts, taken as the foreground.
    std::sscanf(parameters.c_str(), "%d;%d", &n, &second);
    std::vector<Cell>& line = rows.at(row);
    const std::vector blankLine(line.size(), kBlank);
    if (command == 'A' || command == 'B') row += command == 'B' ? n : -n;
    if (command == 'C' || command == 'D') col += command == 'C' ? n : -n;
    if (command == 'G') col = n - 1;
    if (command == 'd') row = n - 1;
    if (command == 'H') std::tie(row, col) = std::pair(n - 1, second - 1);
    if (command == 'J') rows.assign(rows.size(), blankLine);
    if (command == 'm') color_ = n;
    if (command == 'K') std::fill(line.begin() + col, line.end(), Cell{' ', color_});
    if (command == 'M' || command == 'L') {
      // As xterm does: the rows below move, and the cursor goes to the first column.
      col = 0;
      const int count = std::min<int>(n, rows.size() - row);
      if (command == 'M') {
        rows.erase(rows.begin() + row, rows.begin() + row + count);
        rows.insert(rows.end(), count, blankLine);
      } else {
        rows.insert(rows.begin() + row, count, blankLine);
        rows.resize(rows.size() - count);
      }
      return;
    }
    if (command == 'P') {
      line.erase(line.begin() + col);
      line.push_back(kBlank);
    } else if (command == '@') {
      line.insert(line.begin() + col, kBlank);
      line.pop_back();
    }
  }

  std::string_view understood_;
  int color_ = 0;
};

TEST_F(FrameWriterTest, AnyEditLeavesATerminalOfAnySizeShowingTheFrame) {
  std::mt19937 random(1);
  const auto anyCell = [&random] {
    return pc::TextCell{static_cast<std::uint8_t>('a' + random() % 3),
                        static_cast<std::uint8_t>(random() % 4 ? kPlain : 0x02)};
  };
  std::generate(cells_.begin(), cells_.end(), anyCell);

  const auto vt100 = std::get<platform::TerminalKind>(platform::KindOfTerminal("vt100", false));
  const std::tuple<pc::ScreenSize, platform::TerminalKind, std::string_view> terminals[] = {
      {{kCols, kRows}, kXterm, ModelTerminal::kEverySequence},
      {{50, 10}, kXterm, ModelTerminal::kEverySequence},
      {{90, 27}, kXterm, ModelTerminal::kEverySequence},
      {{kCols, kRows}, vt100, ModelTerminal::kVt100Sequences},
  };
  for (const auto& [size, kind, understood] : terminals) {
    ModelTerminal terminal(size, understood);
    platform::FrameWriter writer(size, kind, kUtf8);
    for (int edit = 0; edit < 150; ++edit) {
      const auto line = cells_.begin() + random() % 4 * 8 * kCols;
      const auto first = line + random() % 30;
      const auto end = line + kCols - random() % 2 * (random() % 30);
      std::rotate(first, random() % 2 ? first + 1 : end - 1, end);
      for (int i = random() % 4; i > 0; --i) line[random() % kCols] = anyCell();
      if (edit % 3 == 0) {
        // Scrolling: a band of rows moves up or down, and new ones come in.
        const auto row = [&](int number) { return cells_.begin() + number * kCols; };
        const int top = random() % 20;
        // past runs from top + 2 to 25, so the band has at least two rows, the divisor below is at
        // least 1 and shift stays smaller than the band: for top 19 and past 21 it is 1.
        const int past = top + 2 + random() % (kRows - top - 1);
        const int shift = 1 + random() % std::min(5, past - top - 1);
        if (random() % 2) {
          std::rotate(row(top), row(top + shift), row(past));
          std::generate(row(past - shift), row(past - shift + 1), anyCell);
        } else {
          std::rotate(row(top), row(past - shift), row(past));
          std::generate(row(top), row(top + 1), anyCell);
        }
      }
      // Within the smallest terminal, 50 by 10, so the cursor can be checked on each of them.
      frame_.cursor = {static_cast<int>(random() % 50), static_cast<int>(random() % 10)};
      terminal.Take(writer.Write(frame_));

      std::vector expected(size.rows, std::vector(size.cols, ModelTerminal::kBlank));
      for (int row = 0; row < std::min(size.rows, kRows); ++row) {
        for (int col = 0; col < std::min(size.cols, kCols); ++col) {
          const pc::TextCell cell = cells_[row * kCols + col];
          // 30 + attribute is the colour number only because 2 and 7 mean the same colour on the
          // PC and in ANSI; red and blue, for one, are swapped.
          expected[row][col] = {cell.character, 30 + cell.attribute};
        }
      }
      ASSERT_TRUE(terminal.rows == expected)
          << size.cols << " columns, " << understood << ", edit " << edit;
      ASSERT_EQ(frame_.cursor, (pc::TextCursor{terminal.col, terminal.row}));
    }
  }
}

}  // namespace
}  // namespace orvex::test
