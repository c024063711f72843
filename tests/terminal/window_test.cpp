/*
 * Runs real programs in windows on a private X server, drives them with xdotool and judges them by
 * exit status, output and saved file. The fixture starts the server, reads its display number from
 * its output and hands that number to each program and each xdotool call. A test calls Start for a
 * program, sends keys and mouse actions through Do, and waits for the exit before it reads the
 * final output.
 */
#include <gtest/gtest.h>

#include "tests/support/process.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {
namespace {

// A desktop of the test's own, too small for a window to be enlarged.
class DesktopWindow : public testing::Test {
 protected:
  void SetUp() override {
    // Xvfb prints the number of the display it chose and then a newline. Waiting for the newline
    // keeps a half-written number, such as the 1 of 12, from being parsed.
    ASSERT_TRUE(Eventually([this] { return server_.Output().ends_with('\n'); }));
    display_ = "DISPLAY=:" + std::to_string(std::stoi(server_.Output()));
  }

  void Start(const std::string& setting, const Command& command, const std::string& title) {
    // The desktop's libraries leak, and drawing through OpenGL only slows the test.
    program_.emplace(
        WithEnvironment({display_, setting, "ASAN_OPTIONS=detect_leaks=0",
                         "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"},
                        command));
    // Keys go to the focused window, so this returns only once a visible window of that title has
    // the focus.
    Do({"search", "--sync", "--onlyvisible", "--name", title, "windowfocus", "--sync"});
  }

  void Do(Command actions) {
    actions.insert(actions.begin(), "xdotool");
    OutputOf(WithEnvironment({display_}, actions));
  }

  // With exec the server takes the shell's place, so the Process holds the server itself. Without
  // -noreset it would reset whenever its last client, perhaps an xdotool call, disconnects.
  // Declared before program_, it is destroyed after it.
  Process server_{{"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24 2>/dev/null"}};
  std::string display_;
  std::optional<Process> program_;
};

TEST_F(DesktopWindow, ScrivletSavesWhatIsTypedInAGraphicsMode) {
  const TemporaryDrive drive;
  drive.Write("note.txt", "");
  Start("ORVEX_MODE=0x12", {"env", "-C", drive.Path(), SCRIVLET_PATH, "note.txt"}, "scrivlet");
  Do({"type", "Hello, window!"});
  Do({"key", "alt+f", "s", "alt+f", "x"});
  EXPECT_EQ(program_->WaitForExit(), 0) << program_->Output();
  EXPECT_EQ(drive.Read("note.txt").substr(0, 14), "Hello, window!");
}

TEST_F(DesktopWindow, HasTheRealKeyboardAndTheMouse) {
  Start("ORVEX_DISPLAY=desktop", {PROBE_PATH}, "probe");
  Do({"key", "Alt_L", "shift+Insert", "ctrl+Pause", "alt+x", "F10"});
  // %1 is the window that the search found. With cells of 8 x 16 pixels, 84 / 8 gives column 10
  // and 56 / 16 gives row 3, logged as 0A03.
  Do({"search", "--name", "probe", "mousemove", "--window", "%1", "84", "56", "click", "1"});
  Do({"key", "F1"});
  EXPECT_EQ(program_->WaitForExit(), 7) << program_->Output();

  std::string log = program_->Output();
  std::erase_if(log, [](char ch) { return ch == '\r' || ch == '\n'; });
  EXPECT_EQ(log, "1 tap 0001.2 key 5203.3 key 0100.4 key 2D08.5 key 4400.6 click 0A03.");
}

TEST_F(DesktopWindow, ATextScreenFollowsTheWindowsSizeUnlessItsSizeIsChosen) {
  // A cell of the 80 x 25 screen is 8 x 16 pixels on a desktop too small to enlarge the window.
  const auto sizes = [this] {
    std::string written = program_->Output();
    std::erase(written, '\r');
    return written;
  };
  Start("ORVEX_DISPLAY=desktop", {LAYOUTS_PATH}, "layouts");
  // Only whole cells count: 964 / 8 gives 120 and 490 / 16 gives 30. Below, 400 x 200 gives 50 x
  // 12.
  Do({"search", "--name", "layouts", "windowsize", "--sync", "%1", "964", "490"});
  EXPECT_TRUE(Eventually([&] { return sizes() == "120x30\n"; })) << sizes();
  Do({"search", "--name", "layouts", "windowsize", "--sync", "%1", "400", "200"});
  EXPECT_TRUE(Eventually([&] { return sizes() == "120x30\n50x12\n"; })) << sizes();
  Do({"key", "alt+space", "c"});
  EXPECT_EQ(program_->WaitForExit(), 0) << program_->Output();

  Start("ORVEX_DISPLAY=desktop", {"env", "ORVEX_MODE=3", LAYOUTS_PATH}, "layouts");
  Do({"search", "--name", "layouts", "windowsize", "--sync", "%1", "964", "490"});
  Do({"key", "alt+space", "c"});
  EXPECT_EQ(program_->WaitForExit(), 0) << program_->Output();
  // The lambda reads program_ at each call, so this is the second program's output: the same
  // resize is not reported when the mode is chosen.
  EXPECT_EQ(sizes(), "");
}

TEST_F(DesktopWindow, WithoutASoundDeviceTheSpeakerIsMuteAndSaysNothing) {
  Start("ORVEX_DISPLAY=desktop", {"env", "SDL_AUDIODRIVER=alsa", "ALSA_CARD=none", PROBE_PATH},
        "probe");
  Do({"key", "F4", "a", "F1"});
  EXPECT_EQ(program_->WaitForExit(), 7) << program_->Output();

  std::string log = program_->Output();
  std::erase_if(log, [](char ch) { return ch == '\r' || ch == '\n'; });
  EXPECT_EQ(log, "1 key 3E00.2 key 0061.");
}

}  // namespace
}  // namespace orvex::test
