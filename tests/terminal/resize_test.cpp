// The screen as it follows the terminal's size, or keeps one of its own.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "tests/support/temporary_drive.h"
#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The picture of the maximised window of a screen of that size, without its client area.
void ExpectFilled(const Tmux& tmux, int cols, int rows) {
  const std::string size = std::to_string(cols) + "x" + std::to_string(rows);
  ASSERT_TRUE(tmux.Shows("║" + size + ", laid out"));
  const std::string picture = tmux.Picture();
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < picture.size();) {
    const std::size_t end = picture.find('\n', start);
    lines.push_back(picture.substr(start, end - start));
    start = end + 1;
  }
  ASSERT_GE(lines.size(), static_cast<std::size_t>(rows)) << picture;
  EXPECT_THAT(lines[0], StartsWith("≡ ")) << picture;
  EXPECT_EQ(lines[0].substr(lines[0].size() - 6), "↓↕") << picture;
  std::string bottom = "╚";
  for (int col = 2; col < cols; ++col) bottom += "═";
  EXPECT_EQ(lines[rows - 1], bottom + "╝") << picture;
  for (std::size_t row = rows; row < lines.size(); ++row) EXPECT_EQ(lines[row], "") << picture;
}

TEST(Resize, AMaximisedWindowFillsTheTerminalAtEverySize) {
  Tmux tmux({LAYOUTS_PATH});
  ExpectFilled(tmux, 80, 25);
  for (const auto& [cols, rows] : {std::pair{120, 40}, {50, 12}, {40, 10}, {255, 60}}) {
    tmux.Resize(cols, rows);
    ExpectFilled(tmux, cols, rows);
  }
}

TEST(Resize, BelowTheSmallestScreenTheTerminalSaysSoUntilItIsLargeEnough) {
  Tmux tmux({LAYOUTS_PATH});
  ExpectFilled(tmux, 80, 25);
  for (const auto& [cols, rows] : {std::pair{39, 30}, {100, 9}, {12, 3}}) {
    tmux.Resize(cols, rows);
    ASSERT_TRUE(tmux.Shows(std::string("Needs a terminal of 40x10 or more").substr(0, cols)));
    EXPECT_EQ(tmux.Picture().find_first_not_of('\n', tmux.Picture().find('\n')), std::string::npos)
        << "one line alone";
  }
  tmux.Resize(60, 15);
  ExpectFilled(tmux, 60, 15);
  EXPECT_TRUE(tmux.Shows("laid out 1 times"));
}

TEST(Resize, ABurstOfResizesIsLaidOutOnce) {
  Tmux tmux({LAYOUTS_PATH}, {.cols = 100, .rows = 30});
  ASSERT_TRUE(tmux.Shows("100x30, laid out 0 times"));

  // Straight at the terminal, as a window being dragged resizes it, and behind tmux's back: it
  // keeps its pane as it was, larger than the size that the burst ends at.
  const int terminal = open(tmux.Ask("#{pane_tty}").c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  for (int step = 0; step <= 20; ++step) {
    const winsize size{.ws_row = static_cast<unsigned short>(10 + step),
                       .ws_col = static_cast<unsigned short>(70 + step)};
    ASSERT_EQ(ioctl(terminal, TIOCSWINSZ, &size), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  close(terminal);

  ExpectFilled(tmux, 90, 30);
  ASSERT_TRUE(tmux.Shows("laid out 1 times"));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_THAT(tmux.Picture(), HasSubstr("90x30, laid out 1 times"));
}

// A resize while the shell has the terminal is told to the shell alone.
TEST(Resize, AProgramStoppedWhileTheTerminalIsResizedFitsItWhenItContinues) {
  const TemporaryDrive drive;
  Tmux tmux({"sh", "-i"}, {.environment = {"PS1=ready> ", "ENV=", "LAYOUTS=" LAYOUTS_PATH},
                           .directory = drive.Path()});
  ASSERT_TRUE(tmux.Shows("ready>"));
  tmux.Type("sh -c 'echo $$ >pid; exec \"$LAYOUTS\"'\n");
  ExpectFilled(tmux, 80, 25);
  kill(std::stoi(drive.Read("pid")), SIGTSTP);
  ASSERT_TRUE(Eventually([&] {
    const std::string picture = tmux.Picture();
    return picture.substr(0, picture.find_last_not_of('\n') + 1).ends_with("ready>");
  })) << tmux.Picture();
  tmux.Resize(100, 30);
  tmux.Type("fg\n");
  ExpectFilled(tmux, 100, 30);
}

TEST(Resize, AFixedSizeIsKeptWhateverTheTerminal) {
  Tmux tmux({LAYOUTS_PATH}, {.environment = {"ORVEX_LINES=25"}});
  ExpectFilled(tmux, 80, 25);
  tmux.Resize(100, 30);
  ASSERT_TRUE(tmux.Shows("80x25, laid out 0 times"));
  ExpectFilled(tmux, 80, 25);
  tmux.Resize(79, 30);
  ASSERT_TRUE(tmux.Shows("Needs a terminal of 80x25 or more"));
  tmux.Resize(80, 25);
  ExpectFilled(tmux, 80, 25);
  EXPECT_TRUE(tmux.Shows("laid out 0 times"));
}

// The picture, with '#' for each character that the terminal draws from its line-drawing set. The
// shifts in it hold from one row to the next.
std::string MarkLineDrawing(std::string_view coloredPicture) {
  constexpr char kShiftOut = '\x0e';
  constexpr char kShiftIn = '\x0f';
  std::string marked;
  bool lineDrawing = false;
  for (std::size_t at = 0; at < coloredPicture.size(); ++at) {
    const char byte = coloredPicture[at];
    if (byte == '\x1b') {
      at = coloredPicture.find('m', at);
    } else if (byte == kShiftOut || byte == kShiftIn) {
      lineDrawing = byte == kShiftOut;
    } else {
      marked += lineDrawing && byte != ' ' && byte != '\n' ? '#' : byte;
    }
  }
  return marked;
}

// A frame's last corner leaves the terminal shifted to line drawing, and whatever writes next must
// know it: a frame after a resize, the notice, and the frame after that.
TEST(Resize, OutsideUtf8TextIsNeverDrawnInLineDrawings) {
  const std::vector<std::string> oneByte = {"LC_ALL=", "LC_CTYPE=", "LANG=C"};
  for (const std::string_view fixed : {"", "ORVEX_LINES=25"}) {
    std::vector<std::string> environment = oneByte;
    if (!fixed.empty()) environment.emplace_back(fixed);
    Tmux tmux({LAYOUTS_PATH}, {.environment = environment});
    const auto showsAsText = [&](std::string_view text) {
      return Eventually(
          [&] { return MarkLineDrawing(tmux.ColoredPicture()).find(text) != std::string::npos; });
    };
    EXPECT_TRUE(showsAsText("x25, laid out 0 times")) << fixed;
    for (const auto& [cols, rows] : {std::pair{100, 30}, {30, 8}, {90, 28}}) {
      // A fixed screen shows the same after the resize, drawn anew once the terminal has settled.
      tmux.Resize(cols, rows);
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      const std::string_view text = cols < 80 ? "Needs a terminal of" : "Layouts";
      EXPECT_TRUE(showsAsText(text)) << fixed << ' ' << cols << "x" << rows << '\n'
                                     << MarkLineDrawing(tmux.ColoredPicture());
    }
    EXPECT_TRUE(showsAsText(", laid out ")) << fixed;
  }
}

}  // namespace
}  // namespace orvex::test
