#include <gmock/gmock.h>

#include <filesystem>

#include "tests/support/temporary_drive.h"
#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

TEST(Start, WhatCannotBeHadIsRefusedInOneLine) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "must be a terminal"},
      {{"ORVEX_ADAPTER=best"}, "ORVEX_ADAPTER must be one of vga, "},
      {{"ORVEX_DISPLAY=paper"}, "ORVEX_DISPLAY must be one of terminal, desktop"},
      {{"ORVEX_LINES=30"}, "ORVEX_LINES must be one of 25, 43, 50"},
      {{"ORVEX_MODE=12h"}, "ORVEX_MODE must be a BIOS mode number"},
      {{"ORVEX_ADAPTER=CGA", "ORVEX_MODE=0x12"}, "the cga adapter has no mode 0x12"},
      {{"ORVEX_ADAPTER=cga", "ORVEX_LINES=50"}, "the cga adapter cannot show 50 lines"},
      {{"ORVEX_MODE=18", "ORVEX_DISPLAY=terminal"}, "a terminal cannot show graphics mode 18"},
      {{"ORVEX_MODE=0x12"}, "there is no desktop"},
      {{"ORVEX_DISPLAY=desktop", "DISPLAY=none"}, "cannot open a window"},
  };
  for (auto [settings, reason] : cases) {
    settings.emplace_back("ASAN_OPTIONS=detect_leaks=0");  // the desktop's libraries have some
    Process probe(WithEnvironment(settings, {PROBE_PATH}));
    EXPECT_EQ(probe.WaitForExit(), 2) << reason;
    EXPECT_THAT(probe.Output(), testing::MatchesRegex("probe: [^\n]*" + reason + "[^\n]*\n"));
  }
}

TEST(Start, TheRefusalOfALongCommandLineStaysOnTheTerminal) {
  Tmux tmux({PROBE_PATH, std::string(200, 'x')});
  EXPECT_EQ(tmux.WaitForExit(), 2);
  EXPECT_TRUE(tmux.Shows("command line"));
}

// The names would set the terminal's title and colours, were they written as they are. In UTF-8,
// U+009B is the one-character form of ESC [; in a one-byte codeset, 0x9B is.
TEST(Start, ARefusalShowsTheControlBytesOfTheNamesInIt) {
  const TemporaryDrive drive;
  const std::string folder = "\x1b]2;taken\x07\x1b[31m\u00e9\u009b32m\\";
  std::filesystem::create_directories(drive.Path(folder));
  std::filesystem::create_symlink(PROBE_PATH, drive.Path("\x1b[44mprobe"));
  const std::string refused =
      "\\x1b[44mprobe: cannot work in " + drive.Path().string() + "/\\x1b]2;taken\\x07\\x1b[31m";
  const std::pair<std::string, std::string> locales[] = {
      {"LC_ALL=C.UTF-8", refused + "\u00e9\\xc2\\x9b32m\\: a DOS path"},
      // The bytes of é pass, and the terminal shows them in UTF-8 as they are; the 0xC2 before 0x9B
      // is none of its characters, and it shows nothing.
      {"LC_ALL=C", refused + "\u00e9\\x9b32m\\: a DOS path"},
  };
  for (const auto& [locale, shown] : locales) {
    Tmux tmux({drive.Path("\x1b[44mprobe")},
              {.cols = 120, .environment = {locale}, .directory = drive.Path(folder)});
    EXPECT_EQ(tmux.WaitForExit(), 2) << locale;
    EXPECT_TRUE(tmux.Shows(shown)) << locale;
    EXPECT_NE(tmux.Ask("#{pane_title}"), "taken") << locale;
    for (const char* colour : {"\x1b[31m", "\x1b[32m", "\x1b[44m"}) {
      EXPECT_THAT(tmux.ColoredPicture(), testing::Not(testing::HasSubstr(colour))) << locale;
    }
  }
}

TEST(Start, ATerminalThatCannotPlaceItsCursorIsRefused) {
  const std::pair<Command, std::string> cases[] = {
      {{"env", "TERM=dumb", PROBE_PATH}, "TERM=dumb"},
      {{"env", "-u", "TERM", PROBE_PATH}, "TERM is not set"},
  };
  for (const auto& [command, reason] : cases) {
    Tmux tmux(command);
    EXPECT_EQ(tmux.WaitForExit(), 2) << reason;
    EXPECT_TRUE(tmux.Shows("probe: " + reason));
  }
}

TEST(Start, AFixedSizeThatTheTerminalCannotShowIsRefused) {
  const std::pair<TmuxOptions, std::string> cases[] = {
      {{.cols = 100, .environment = {"ORVEX_LINES=50"}},
       "80x50, larger than the terminal's 100x25"},
      {{.cols = 79, .environment = {"ORVEX_MODE=3"}}, "80x25, larger than the terminal's 79x25"},
      {{.cols = 50, .rows = 24, .environment = {"ORVEX_MODE=1"}}, "40x25, larger than the termin"},
  };
  for (const auto& [options, message] : cases) {
    Tmux tmux({PROBE_PATH}, options);
    EXPECT_EQ(tmux.WaitForExit(), 2) << message;
    EXPECT_TRUE(tmux.Shows("probe: the screen is " + message));
  }
}

// Below the smallest size the screen is the smallest, and the terminal tells of it instead.
TEST(Start, TheScreenFitsTheTerminalWithinLimitsUnlessItsSizeIsChosen) {
  const std::pair<TmuxOptions, std::string> cases[] = {
      {{.cols = 20, .rows = 5}, "Needs a terminal of"},
      {{.cols = 300, .rows = 140}, "255x127"},
      {{.cols = 100, .rows = 50, .environment = {"ORVEX_LINES=50"}}, "80x50"},
      {{.environment = {"ORVEX_MODE=1"}}, "40x25"},
  };
  for (const auto& [options, size] : cases) EXPECT_TRUE(Tmux({PROBE_PATH}, options).Shows(size));
}

}  // namespace
}  // namespace orvex::test
