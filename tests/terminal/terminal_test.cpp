/*
 * Runs the probe and Scrivlet inside tmux and checks what they draw, what they write byte by byte
 * and how they read keys, clicks and signals. Most tests start a Tmux, wait with Shows until the
 * program has drawn, send input, and then compare a picture, a recording or an exit status. The
 * wait matters, since the program answers in its own time and a picture taken too early shows the
 * state before. The probe numbers its reports of input, and ReportLine builds the text expected of
 * them. FromAShell holds what the tests of giving the terminal back to a shell share.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <thread>

#include <orvex/system.h>

#include "platform/typed_key.h"
#include "tests/support/made_locale.h"
#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The number and the closing period keep one report from being found in another: ReportLine(3,
// "key", 0x1B) gives "3 key 001B.", which neither a repeat of the key nor a longer value can
// match.
std::string ReportLine(int number, const char* kind, int value) {
  char line[64];
  wsprintf(line, "%d %s %04X.", number, kind, value);
  return line;
}

TEST(Terminal, ShowsColouredBoxesRightIntoTheLastCell) {
  Tmux tmux({PROBE_PATH}, {.cols = 61, .rows = 17});
  ASSERT_TRUE(tmux.Shows("└─┘"));
  EXPECT_THAT(tmux.Picture(), StartsWith("╔════════╗\n"
                                         "║61x17   ║\n"
                                         "╚════════╝\n"));
  // 58 blanks and the three characters of the corner fill the 61 columns, so ┘ stands in the very
  // last cell. Had writing there scrolled the terminal, the top box would have lost its first line
  // and the check before this one would fail.
  EXPECT_THAT(tmux.Picture(), EndsWith("\n" + std::string(58, ' ') + "└─┘\n"));
  // The two dots stand for the ESC [ between one sequence and the next: bright yellow on blue for
  // the first box, bright white on red for the second.
  EXPECT_THAT(tmux.ColoredPicture(), ContainsRegex("93m..44m╔.*97m..41m┌"));
}

TEST(Terminal, NoColorShowsTheSameWithoutColours) {
  Tmux tmux({PROBE_PATH}, {.environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(tmux.Shows("└─┘"));
  // Matches any of the eight colours, plain or bright, as foreground or background: 30 to 37, 40
  // to 47, 90 to 97, 100 to 107. Attributes such as bold (1) or reverse (7) still pass, and so do
  // the default colours 39 and 49.
  EXPECT_THAT(tmux.ColoredPicture(), Not(ContainsRegex("[[;](3|4|9|10)[0-7][;m]")));
}

// All that the probe writes from its start to its end, and what it showed meanwhile.
struct Recording {
  std::string bytes;
  std::string picture;
};

// The shell waits at read until Enter comes, so the recording is running before the probe writes
// its first byte. As exec puts the probe in the shell's place, the exit status is the probe's own.
// The checks here are EXPECTs because an ASSERT cannot stand in a function that returns a value.
Recording RecordProbe(const std::vector<std::string>& environment) {
  const TemporaryDrive drive;
  Tmux tmux({"sh", "-c", "read go; exec \"$0\"", PROBE_PATH}, {.environment = environment});
  tmux.Record(drive.Path("output"));
  tmux.Keys({"Enter"});
  EXPECT_TRUE(tmux.Shows("80x25"));
  // Taken before F1 ends the probe, for its screen is gone after that.
  Recording recording{.picture = tmux.Picture()};
  tmux.Keys({"F1"});
  EXPECT_EQ(tmux.WaitForExit(), 7);
  // The recording can reach the file after the program has ended. It is complete once it ends with
  // the cursor shown again or the alternate screen left; a terminal that is not asked for the
  // alternate screen gets only the first.
  EXPECT_TRUE(Eventually([&] {
    const std::string bytes = drive.Read("output");
    return bytes.ends_with("\x1b[?25h") || bytes.ends_with("\x1b[?1049l");
  }));
  recording.bytes = drive.Read("output");
  return recording;
}

TEST(Terminal, OutsideUtf8FramesUseTheLineDrawingSetAndNoByteAbove127) {
  // Empty LC_ALL and LC_CTYPE count as unset, so that LANG decides, whatever the machine running
  // the test has set.
  const Recording recording = RecordProbe({"LC_ALL=", "LC_CTYPE=", "LANG=C"});
  EXPECT_TRUE(std::all_of(recording.bytes.begin(), recording.bytes.end(),
                          [](char byte) { return static_cast<std::uint8_t>(byte) < 0x80; }));
  // ESC ) 0 makes line drawing the second character set, and the byte 0x0E shifts to it. There l,
  // q and k are drawn as ┌, ─ and ┐, x as │, m and j as the lower corners. The plain picture gives
  // the letters alone.
  EXPECT_THAT(recording.bytes, HasSubstr("\x1b)0"));
  EXPECT_THAT(recording.bytes, HasSubstr("\x0elqqqqqqqqk"));
  EXPECT_THAT(recording.bytes, EndsWith("\x1b[?1049l"));
  EXPECT_THAT(recording.picture, StartsWith("lqqqqqqqqk\n"
                                            "x80x25   x\n"
                                            "mqqqqqqqqj\n"));
  EXPECT_THAT(recording.picture, EndsWith("\n" + std::string(77, ' ') + "mqj\n"));
}

TEST(Terminal, TheLinuxConsoleIsAskedOnlyWhatItUnderstands) {
  const Recording recording = RecordProbe({"TERM=linux"});
  // Fragments rather than whole requests, so that one entry rules out each request with that
  // beginning or end, whatever its numbers.
  for (const char* request : {"\x1b[>", "\x1b[?u", "\x1b[<u", " q", "?1049", "?1006", "?1004"}) {
    EXPECT_THAT(recording.bytes, Not(HasSubstr(request)));
  }
  EXPECT_THAT(recording.bytes, HasSubstr("\x1b[?1000h"));
  EXPECT_THAT(recording.picture, HasSubstr("└─┘"));
}

// What tmux's coloured picture shows a person: each cell's character and colours, and no more than
// the background of a blank.
std::string Seen(std::string_view picture) {
  // Colours hold from cell to cell and across rows until a sequence changes them, so they are kept
  // outside the loop and start as the defaults, 39 and 49. Two pictures that reach the same
  // colours by different sequences thus come out alike.
  std::string seen;
  std::string foreground = "39";
  std::string background = "49";
  while (!picture.empty()) {
    if (picture.starts_with("\x1b[")) {
      const std::size_t end = picture.find('m');
      std::string_view parameters = picture.substr(2, end - 2);
      picture.remove_prefix(end + 1);
      // Takes the numbers in order, as a terminal does: in "0;93;44" the 0 resets both colours,
      // then 93 and 44 set them. Both calls of min keep the last number, which has no semicolon
      // after it, from reaching past the end.
      for (std::size_t next = 0; !parameters.empty(); parameters.remove_prefix(next)) {
        next = std::min(parameters.find(';'), parameters.size());
        const std::string number(parameters.substr(0, next));
        next = std::min(next + 1, parameters.size());
        if (number.empty() || number == "0") foreground = "39", background = "49";
        if (number.size() == 2 && (number[0] == '3' || number[0] == '9')) foreground = number;
        if (number[0] == '4' || number.starts_with("10")) background = number;
      }
      continue;
    }
    const std::size_t length =
        1 + std::count_if(picture.begin() + 1,
                          picture.begin() + std::min<std::size_t>(4, picture.size()),
                          platform::Utf8Reader::IsContinuation);
    const std::string_view character = picture.substr(0, std::min(length, picture.size()));
    picture.remove_prefix(character.size());
    if (character == "\n") {
      seen += '\n';
    } else {
      // A bright yellow ╔ on blue adds "93,44:╔ ", and a blank on blue only its background. The
      // foreground of a blank cannot be seen, and two ways of drawing may leave it different.
      if (character != " ") (seen += foreground) += ',';
      (((seen += background) += ':') += character) += ' ';
    }
  }
  return seen;
}

// The control sequences that move the cursor or change the screen, beyond those of a VT100: the
// modes that a terminal of no known kind is asked for are ignored by one that lacks them.
std::string BeyondVt100(std::string_view bytes) {
  constexpr std::string_view kVt100 = "ABCDHJKm";
  std::string beyond;
  for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
       at = bytes.find("\x1b[", at + 1)) {
    // Finds the first byte that is no parameter. In ESC [3M that is M, not in the list, and "[3M "
    // is added; in ESC [?1049h it is the question mark, which lies below '@' and marks a private
    // mode to be passed over.
    const std::size_t last = bytes.find_first_not_of("0123456789;", at + 2);
    if (last == std::string_view::npos) break;
    const bool marked = bytes[last] < '@';  // a private mode, or one with an intermediate byte
    if (!marked && kVt100.find(bytes[last]) == std::string_view::npos) {
      beyond += std::string(bytes.substr(at + 1, last - at)) + ' ';
    }
  }
  return beyond;
}

// Edited in place, the rows of a terminal show what rows written anew do.
TEST(Terminal, ScrollingAndTypingInsideLinesShowWhatWritingAllWould) {
  const TemporaryDrive drive;
  std::string text;
  for (int line = 0; line < 60; ++line) {
    text += std::to_string(line) + ": ";
    for (int word = 0; word < 12; ++word)
      text += std::string(1 + (line * word) % 7, 'a' + (line + word) % 26) + ' ';
    text += '\n';
  }
  drive.Write("long.txt", text);

  std::vector<std::string> pictures;
  for (const char* term : {"TERM=xterm-256color", "TERM=vt100"}) {
    Tmux tmux({SCRIVLET_PATH, "long.txt"}, {.environment = {term}, .directory = drive.Path()});
    tmux.Record(drive.Path(std::string(term) + ".output"));
    EXPECT_TRUE(tmux.Shows("Scrivlet - long.txt"));
    tmux.Keys({"M-Space"});
    EXPECT_TRUE(tmux.Shows("Maximize"));
    tmux.Keys({"x"});
    for (int line = 0; line < 30; ++line) tmux.Keys({"Down"});
    for (int col = 0; col < 20; ++col) tmux.Keys({"Right"});
    tmux.Type("inserted ");
    tmux.Keys({"BSpace", "BSpace", "Up", "Up", "Up"});
    EXPECT_TRUE(tmux.Shows("insert"));
    // The last key has been dealt with only when the cursor is three rows above row 22, the lowest
    // of the text. A picture taken earlier could differ for that reason alone.
    EXPECT_TRUE(Eventually([&] { return tmux.Ask("#{cursor_y}") == "19"; }));
    pictures.push_back(Seen(tmux.ColoredPicture()));
  }
  EXPECT_EQ(pictures[0], pictures[1]);
  // Together these show that the two runs took different ways to the same picture. Were the second
  // to use nothing beyond a VT100 either, the comparison would prove little.
  EXPECT_EQ(BeyondVt100(drive.Read("TERM=vt100.output")), "");
  EXPECT_NE(BeyondVt100(drive.Read("TERM=xterm-256color.output")), "");
}

// Moving lines on the terminal moves the frame and the scroll bar with the text. Beside its text, a
// line costs some 15 bytes that move the lines, 36 for the frame and scroll-bar cells of the line
// that opens blank, 51 that mend the scroll bar's arrow, track and box, and a few for the cursor.
// No other line is written again.
TEST(Terminal, ALineScrolledIntoAMaximisedEditorCostsLittleBesideItsText) {
  // None of these ends a control sequence.
  const auto letter = [](int line) { return static_cast<char>('w' + line % 4); };
  const TemporaryDrive drive;
  std::string text;
  for (int line = 0; line < 100; ++line) {
    const std::string number = std::to_string(line) + ' ';
    text += number + std::string(80 - number.size(), letter(line)) + '\n';
  }
  drive.Write("long.txt", text);
  Tmux tmux({SCRIVLET_PATH, "long.txt"}, {.directory = drive.Path()});
  ASSERT_TRUE(tmux.Shows("Scrivlet - long.txt"));
  tmux.Keys({"M-Space"});
  ASSERT_TRUE(tmux.Shows("Maximize"));
  tmux.Keys({"x"});
  // Brings the cursor to the lowest row of the text, so that each further Down scrolls by exactly
  // one line.
  for (int line = 0; line < 25; ++line) tmux.Keys({"Down"});
  ASSERT_TRUE(tmux.Shows("║║25 "));

  constexpr int kTextCols = 76;
  constexpr std::size_t kMostBeside = 120;
  tmux.Record(drive.Path("output"));
  for (int line = 26; line < 30; ++line) {
    // The file may not exist until something has been recorded. Counting from this size leaves
    // only what the next Down causes.
    const std::size_t before = drive.Holds("output") ? drive.Read("output").size() : 0;
    tmux.Keys({"Down"});
    ASSERT_TRUE(tmux.Shows("║║" + std::to_string(line) + ' '));
    ASSERT_TRUE(Eventually([&] { return tmux.Ask("#{cursor_y}") == "22"; }));
    const auto written = [&] { return drive.Read("output").substr(before); };
    const auto letters = [&] {
      const std::string bytes = written();
      return std::count(bytes.begin(), bytes.end(), letter(line));
    };
    // The recording may lag behind the screen.
    EXPECT_TRUE(Eventually([&] { return letters() >= kTextCols - 3; })) << line;
    // Gives late bytes time to arrive: an upper limit checked too soon would pass without them.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(written().size(), kTextCols + kMostBeside) << line;
    EXPECT_EQ(letters(), kTextCols - 3) << line;
  }
}

// The probe asks nothing of the window system, which alone fits the screen to a new size.
TEST(Terminal, IsDrawnAgainAfterAResize) {
  Tmux tmux({PROBE_PATH});
  ASSERT_TRUE(tmux.Shows("└─┘"));
  const std::string before = tmux.Picture();
  tmux.Resize(30, 8);
  // The notice is cut at the 30 columns that there are.
  ASSERT_TRUE(tmux.Shows("Needs a terminal of 40x10 or m"));
  ASSERT_TRUE(tmux.Lacks("┘"));
  tmux.Resize(100, 27);
  // The screen keeps its 80x25, so a terminal of 27 rows shows the old picture and two empty rows
  // below it.
  EXPECT_TRUE(tmux.Shows(before + "\n\n"));
}

TEST(Terminal, KeysArriveAsThePcHasThem) {
  // A key that types a character is reported as that character's code on the PC. Most others give
  // a scan code in the high byte and the shift keys in the low one: 3 for Shift, 4 for Ctrl, 8 for
  // Alt. So M-x is 0x2D08.
  const std::pair<std::string, int> keys[] = {
      {"A", 'A'},       {"Escape", 0x1B},   {"BSpace", 0x08}, {"Enter", 0x0D},  {"C-c", 0x0100},
      {"C-z", 0x1A},    {"C-s", 0x13},      {"M-x", 0x2D08},  {"BTab", 0x0F03}, {"S-IC", 0x5203},
      {"C-IC", 0x9204}, {"C-Left", 0x7304}, {"M-F4", 0x6B08}, {"End", 0x4F00},  {"é", 0x82},
  };
  Tmux tmux({PROBE_PATH});
  ASSERT_TRUE(tmux.Shows("80x25"));
  int count = 0;
  for (const auto& [name, code] : keys) {
    tmux.Keys({name});
    ASSERT_TRUE(tmux.Shows(ReportLine(++count, "key", code))) << name;
  }
  tmux.Keys({"F10"});
  EXPECT_TRUE(tmux.Shows(ReportLine(++count, "tap", 1)));

  // Checked first, so that it is F4 that rings the bell and none of the keys before it.
  EXPECT_EQ(tmux.Ask("#{window_bell_flag}"), "0");
  tmux.Keys({"F4"});
  EXPECT_TRUE(Eventually([&] { return tmux.Ask("#{window_bell_flag}") == "1"; }));
}

// What the probe reports of the input, typed in one write, when it runs with the settings.
std::string Reported(std::string_view input, const std::vector<std::string>& environment = {}) {
  const TemporaryDrive drive;
  Tmux tmux({"sh", "-c", "exec \"$0\" 2>log", PROBE_PATH},
            {.environment = environment, .directory = drive.Path()});
  EXPECT_TRUE(tmux.Shows("80x25"));
  // ESC O P is F1, which ends the probe with status 7 after it has read all the input before it.
  // The reports go to a file because a screen could not hold a thousand of them.
  tmux.Type(std::string(input) + "\x1bOP");
  EXPECT_EQ(tmux.WaitForExit(), 7);
  std::string log = drive.Read("log");
  std::erase_if(log, [](char ch) { return ch == '\r' || ch == '\n'; });
  return log;
}

TEST(Terminal, AThousandKeysAndClicksInOneWriteKeepTheirOrder) {
  std::string input;
  std::string expected;
  for (int number = 1; number <= 1000; ++number) {
    // Multiples of 3 are clicks, even those of 7 as well, such as 21. Number 999 clicks at column
    // 39, row 24, and is expected as "999 click 2718.", column in the high byte and row in the low
    // one.
    if (number % 3 == 0) {
      POINT cell;
      cell.x = number % 80;
      cell.y = number % 25;
      input += ClickReports(cell);
      expected += ReportLine(number, "click", cell.x << 8 | cell.y);
    } else if (number % 7 == 0) {
      input += "\x1b[1;2A";
      expected += ReportLine(number, "key", 0x4803);
    } else {
      input += static_cast<char>('a' + number % 26);
      expected += ReportLine(number, "key", input.back());
    }
  }

  EXPECT_EQ(Reported(input), expected);
}

// Typed and pasted text is read in the locale's character set, as the screen is written in it.
TEST(Terminal, TextIsReadInTheCharacterSetOfTheLocale) {
  struct Case {
    std::string locale;  // the machine's own, or the character set of one made for the test
    std::string typed;
    std::string characters;  // of the PC
  };
  const Case cases[] = {
      {"C.UTF-8", "\u00E9\u00C4\u00A3", "\x82\x8E\x9C"},
      {"C", "\u00E9\xE9", ""},
      {"ISO-8859-1", "\xE9\xC4\xA3\xD7\xC3\xA9", "\x82\x8E\x9C"},  // é Ä £; × Ã © are not the PC's
      {"KOI8-R", "\x9C\xC1\x80\xA3", "\xF8\xC4"},                  // ° а ─ ё
  };
  for (const auto& [name, typed, characters] : cases) {
    const TemporaryDrive folder;
    // Names that begin with C are taken for locales of the machine, and others for character sets
    // to make a locale of. A character set such as CP1252 would need another test here.
    const bool made = !name.starts_with("C");
    const MadeLocale locale = made ? MakeLocale(folder, name) : MadeLocale{{"LC_ALL=" + name}};
    // Skipping leaves the whole test, not this case alone, so the cases that need no made locale
    // come first.
    if (!locale.failure.empty()) GTEST_SKIP() << locale.failure;
    std::string expected;
    int count = 0;
    // Characters that the PC lacks use up no number, and the closing x proves it: in the C locale
    // it is the first and only key, "1 key 0078.". The unsigned type keeps 0x82 from turning
    // negative and printing as FFFFFF82.
    for (const std::uint8_t character : characters + "x") {
      expected += ReportLine(++count, "key", character);
    }
    EXPECT_EQ(Reported(typed + "x", locale.environment), expected) << name;
  }
}

// ESC [ M and three bytes, each 32 more than its number; the cell counts from 1.
std::string ClassicClickReports(POINT cell) {
  constexpr char kOffset = ' ';
  constexpr char kLeftDown = 0;
  constexpr char kRelease = 3;
  std::string reports;
  // A click at column 4, row 0 gives ESC [ M, a blank, % and ! for the press, then the same with #
  // for the release. Adding 0 turns the char into an int, so that the list has one type.
  for (const char code : {kLeftDown, kRelease}) {
    reports += "\x1b[M";
    for (const int number : {code + 0, cell.x + 1, cell.y + 1}) reports += char(kOffset + number);
  }
  return reports;
}

TEST(Terminal, ClassicMouseReportsWorkTheMenus) {
  const TemporaryDrive drive;
  Tmux tmux({SCRIVLET_PATH}, {.directory = drive.Path()});
  ASSERT_TRUE(tmux.Shows("(untitled)"));
  tmux.Type(ClassicClickReports(tmux.Locate("File")));
  // Looked for only after the click on File, as the item stands in the menu which that click
  // opens.
  tmux.Type(ClassicClickReports(tmux.Locate("About Scrivlet")));
  EXPECT_TRUE(tmux.Shows("Scrivlet for Microsoft Windows"));
}

TEST(Terminal, TheProgramEndsWithTheTerminalEvenIfItIgnoresTheHangUp) {
  // A signal ignored by the shell stays ignored across exec, so the probe starts with SIGHUP
  // ignored.
  Tmux tmux({"sh", "-c", "trap '' HUP; exec \"$0\"", PROBE_PATH});
  ASSERT_TRUE(tmux.Shows("80x25"));
  tmux.Close();
  EXPECT_EQ(tmux.WaitForExit(), 128 + SIGHUP);
}

// The probe, started from an interactive shell that mends nothing after it.
class FromAShell : public testing::Test {
 protected:
  static constexpr const char* kModes =
      "#{alternate_on} #{cursor_flag} #{wrap_flag} #{mouse_any_flag} #{mouse_sgr_flag}";

  void SetUp() override {
    ASSERT_TRUE(tmux_.Shows("ready>"));
    modes_ = tmux_.Ask(kModes);
    // No core file is left by the tests that crash the probe. The inner shell writes its process
    // number and then becomes the probe by exec, so Signal reaches the probe itself.
    tmux_.Type("ulimit -c 0; stty -g >before; sh -c 'echo $$ >pid; exec \"$PROBE\"'\n");
    ASSERT_TRUE(tmux_.Shows("80x25"));
    // Unless the probe changes some mode, finding the old ones again at the end would mean
    // nothing.
    ASSERT_NE(tmux_.Ask(kModes), modes_);
  }

  void Signal(int signal) { kill(std::stoi(drive_.Read("pid")), signal); }

  bool IsAtPrompt() const {
    const std::string picture = tmux_.Picture();
    // Drops the empty rows at the bottom, since the prompt must come last: the row of the command
    // that started the probe holds "ready>" too. An empty picture gives an empty string, which is
    // no prompt.
    return picture.substr(0, picture.find_last_not_of('\n') + 1).ends_with("ready>");
  }

  void ExpectTheShellAsItWas(int status) {
    ASSERT_TRUE(Eventually([this] { return IsAtPrompt(); })) << tmux_.Picture();
    EXPECT_THAT(tmux_.Picture(), HasSubstr("stty -g >before"));
    // The status is saved first, before stty replaces it. The typed line holds $code and no
    // number, so only the shell's answer can match, and the period keeps 1 from matching 134.
    tmux_.Type("code=$?; stty -g >after; echo \"status $code.\"\n");
    ASSERT_TRUE(tmux_.Shows("status " + std::to_string(status) + "."));
    EXPECT_EQ(drive_.Read("after"), drive_.Read("before"));
    EXPECT_EQ(tmux_.Ask(kModes), modes_);
    EXPECT_THAT(tmux_.ColoredPicture(), Not(HasSubstr("\x1b")));
  }

  // Must stay declared before tmux_, whose initialiser uses its path; it also outlives tmux_, as
  // members are destroyed in reverse order.
  TemporaryDrive drive_;
  Tmux tmux_{
      {"sh", "-i"},
      {.environment = {"PS1=ready> ", "ENV=", "PROBE=" PROBE_PATH}, .directory = drive_.Path()}};
  std::string modes_;
};

TEST_F(FromAShell, AStopLendsTheTerminalBackUntilTheProgramContinues) {
  Signal(SIGTSTP);
  ExpectTheShellAsItWas(128 + SIGTSTP);
  tmux_.Type("fg\n");
  ASSERT_TRUE(tmux_.Shows("└─┘"));
  tmux_.Keys({"a"});
  // The number 1 shows that nothing typed at the shell during the stop reached the probe as a key.
  ASSERT_TRUE(tmux_.Shows("1 key 0061."));
  tmux_.Keys({"F1"});
  ExpectTheShellAsItWas(7);
}

TEST_F(FromAShell, TheReportOfADamagedHeapStaysOnTheTerminal) {
  tmux_.Keys({"F6"});
  ExpectTheShellAsItWas(1);
  EXPECT_THAT(tmux_.Picture(), HasSubstr("BAD HEAP rc = -4\nready>"));
}

TEST_F(FromAShell, AStopAfterTheTerminalWasGivenBackLeavesItWithTheShell) {
  tmux_.Keys({"F5"});
  ExpectTheShellAsItWas(128 + SIGTSTP);
  tmux_.Type("fg\n");
  ExpectTheShellAsItWas(7);
}

// So a core dump or a debugger sees the fault itself: its cause, and where it was.
TEST_F(FromAShell, AFaultComesAgainAsItWasOnceTheTerminalIsGivenBack) {
  tmux_.Keys({"F7"});
  ExpectTheShellAsItWas(7);
  // SEGV_MAPERR is the code of a fault at an address where nothing is mapped. A signal sent by
  // kill or raise would carry another code.
  EXPECT_THAT(tmux_.Picture(), HasSubstr("fault " + std::to_string(SEGV_MAPERR) + " at 0x10."));
}

// A way out is a key if there is one and otherwise a signal; status is what the shell must then
// report. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct WayOut {
  const char* name = nullptr;
  const char* key = nullptr;
  int signal = 0;
  int status = 0;
};

class EveryWayOut : public FromAShell, public testing::WithParamInterface<WayOut> {};

TEST_P(EveryWayOut, LeavesTheShellAsItWas) {
  GetParam().key ? tmux_.Keys({GetParam().key}) : Signal(GetParam().signal);
  ExpectTheShellAsItWas(GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Terminal, EveryWayOut,
                         testing::Values(WayOut{"Return", "F1", 0, 7}, WayOut{"Exit", "F2", 0, 7},
                                         WayOut{"Crash", "F3", 0, 128 + SIGABRT},
                                         WayOut{"Terminate", nullptr, SIGTERM, 128 + SIGTERM},
                                         WayOut{"HangUp", nullptr, SIGHUP, 128 + SIGHUP},
                                         WayOut{"Profiler", nullptr, SIGPROF, 128 + SIGPROF},
                                         WayOut{"Power", nullptr, SIGPWR, 128 + SIGPWR},
                                         WayOut{"RealTime", nullptr, SIGRTMIN + 2,
                                                128 + SIGRTMIN + 2}),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace orvex::test
