/*
 * Runs DosMain from its arguments to its exit code, with a WinMain that hands over to whatever
 * function the test has put in Program. Program is global because WinMain can capture nothing, and
 * a test whose program is to run has to set it before RunProgram. What it returns becomes the exit
 * code that the test reads back.
 */
#include <string>

#include "platform/pc/dos_files.h"
#include "tests/winsys/window/window_fixture.h"

namespace {

std::function<int(const std::string& commandLine, int show)> Program;

}  // namespace

int WinMain(orvex::HINSTANCE /*instance*/, orvex::HINSTANCE /*previousInstance*/,
            const char* commandLine, int show) {
  return Program(commandLine, show);
}

namespace orvex::test {
namespace {

void RunProgram(BareScreen& screen, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "program");
  // The copied vector holds pointers only, so the caller's texts must last as long as the program
  // uses them.
  screen.Start([arguments] { pc::Exit(DosMain(std::ssize(arguments), arguments.data())); });
}

TEST(Startup, TheProgramGetsItsArgumentsAndLeavesTheMachineAsItWas) {
  BareScreen screen;
  BreakCheckOn();
  pc::ChangeDirectory(testing::TempDir());
  const auto directory = pc::CurrentDirectory();
  Program = [&](const std::string& commandLine, int show) {
    EXPECT_EQ(commandLine, "a b ");
    EXPECT_EQ(show, SW_SHOWNORMAL);
    EXPECT_EQ(DesktopWindow, 1);
    EXPECT_EQ(WindowRect(DesktopWindow), RECT(0, 0, 79, 24));
    EXPECT_FALSE(GetBreakCheck());
    EXPECT_FALSE(screen.Cursor());
    // Leaves the directory on purpose: the check after the run then shows that it was restored.
    pc::ChangeDirectory("..");
    EXPECT_NE(pc::CurrentDirectory(), directory);
    CreateWindow("Normal", "Hello", kCaptioned | WS_VISIBLE, 0, 0, 20, 5, 0, 0, 0, nullptr);
    EXPECT_TRUE(screen.Shows("Hello"));
    return 7;
  };
  RunProgram(screen, {"a", "b"});

  EXPECT_EQ(screen.ExitCode(), 7);
  EXPECT_TRUE(GetBreakCheck());
  EXPECT_EQ(pc::CurrentDirectory(), directory);
  EXPECT_FALSE(screen.Shows("Hello"));
  EXPECT_EQ(screen.Cursor(), POINT(0, 0));
}

TEST(Startup, TheLongestCommandLineArrivesWhole) {
  BareScreen screen;
  Program = [](const std::string& commandLine, int) {
    return static_cast<int>(commandLine.size());
  };
  // A blank follows each argument, so 126 characters arrive as 127, and one more is refused.
  RunProgram(screen, {std::string(126, 'x').c_str()});
  EXPECT_EQ(screen.ExitCode(), 127);
}

TEST(Startup, ALongerOneIsRefused) {
  BareScreen screen;
  RunProgram(screen, {std::string(127, 'x').c_str()});
  EXPECT_EQ(screen.ExitCode(), 2);
  EXPECT_EQ(WinInitCount, 0);
}

}  // namespace
}  // namespace orvex::test
