#include <gmock/gmock.h>

#include <csignal>
#include <string>

#include <orvex/system.h>

#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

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
  EXPECT_THAT(tmux.Picture(), EndsWith("\n" + std::string(58, ' ') + "└─┘\n"));
  EXPECT_THAT(tmux.ColoredPicture(), ContainsRegex("93m..44m╔.*97m..41m┌"));
}

TEST(Terminal, NoColorShowsTheSameWithoutColours) {
  Tmux tmux({PROBE_PATH}, {.environment = {"NO_COLOR=1"}});
  ASSERT_TRUE(tmux.Shows("└─┘"));
  EXPECT_THAT(tmux.ColoredPicture(), Not(ContainsRegex("[[;](3|4|9|10)[0-7][;m]")));
}

// The probe asks nothing of the window system, which alone fits the screen to a new size.
TEST(Terminal, IsDrawnAgainAfterAResize) {
  Tmux tmux({PROBE_PATH});
  ASSERT_TRUE(tmux.Shows("└─┘"));
  const std::string before = tmux.Picture();
  tmux.Resize(30, 8);
  ASSERT_TRUE(tmux.Shows("Needs a terminal of 40x10 or m"));
  ASSERT_TRUE(tmux.Lacks("┘"));
  tmux.Resize(100, 27);
  EXPECT_TRUE(tmux.Shows(before + "\n\n"));
}

TEST(Terminal, KeysArriveAsThePcHasThem) {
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

  EXPECT_EQ(tmux.Ask("#{window_bell_flag}"), "0");
  tmux.Keys({"F4"});
  EXPECT_TRUE(Eventually([&] { return tmux.Ask("#{window_bell_flag}") == "1"; }));
}

TEST(Terminal, AThousandKeysAndClicksInOneWriteKeepTheirOrder) {
  std::string input;
  std::string expected;
  for (int number = 1; number <= 1000; ++number) {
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

  const TemporaryDrive drive;
  Tmux tmux({"sh", "-c", "exec \"$0\" 2>log", PROBE_PATH}, {.directory = drive.Path()});
  ASSERT_TRUE(tmux.Shows("80x25"));
  tmux.Type(input + "\x1bOP");
  ASSERT_EQ(tmux.WaitForExit(), 7);
  std::string log = drive.Read("log");
  std::erase_if(log, [](char ch) { return ch == '\r' || ch == '\n'; });
  EXPECT_EQ(log, expected);
}

TEST(Terminal, TheProgramEndsWithTheTerminalEvenIfItIgnoresTheHangUp) {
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
    tmux_.Type("ulimit -c 0; stty -g >before; sh -c 'echo $$ >pid; exec \"$PROBE\"'\n");
    ASSERT_TRUE(tmux_.Shows("80x25"));
    ASSERT_NE(tmux_.Ask(kModes), modes_);
  }

  void Signal(int signal) { kill(std::stoi(drive_.Read("pid")), signal); }

  bool IsAtPrompt() const {
    const std::string picture = tmux_.Picture();
    return picture.substr(0, picture.find_last_not_of('\n') + 1).ends_with("ready>");
  }

  void ExpectTheShellAsItWas(int status) {
    ASSERT_TRUE(Eventually([this] { return IsAtPrompt(); })) << tmux_.Picture();
    EXPECT_THAT(tmux_.Picture(), HasSubstr("stty -g >before"));
    tmux_.Type("code=$?; stty -g >after; echo \"status $code.\"\n");
    ASSERT_TRUE(tmux_.Shows("status " + std::to_string(status) + "."));
    EXPECT_EQ(drive_.Read("after"), drive_.Read("before"));
    EXPECT_EQ(tmux_.Ask(kModes), modes_);
    EXPECT_THAT(tmux_.ColoredPicture(), Not(HasSubstr("\x1b")));
  }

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
  ASSERT_TRUE(tmux_.Shows("1 key 0061."));
  tmux_.Keys({"F1"});
  ExpectTheShellAsItWas(7);
}

TEST_F(FromAShell, AStopAfterTheTerminalWasGivenBackLeavesItWithTheShell) {
  tmux_.Keys({"F5"});
  ExpectTheShellAsItWas(128 + SIGTSTP);
  tmux_.Type("fg\n");
  ExpectTheShellAsItWas(7);
}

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
