/*
 * Drives the program's system menu, About box and exit, once by keyboard and once by mouse.
 * Pictures taken before and after show that closing the box restores the screen.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra1 = ProgramTest;

TEST_F(Ombra1, OpensItsAboutBoxFromTheSystemMenuAndOnlyOkClosesIt) {
  program.Run();
  EXPECT_TRUE(program.Has("Ombrelia"));
  const std::string mainWindow = program.Picture();

  program.TypeAlt(' ');
  // More than one row apart, so something separates the two items.
  EXPECT_GT(program.Locate("About Ombra1...").y, program.Locate("Close").y + 1);
  // Escape follows at once and must leave the box open.
  program.Type("b\x1B");
  EXPECT_TRUE(program.Has("By the Orvex authors"));
  program.Type("\r");
  EXPECT_EQ(program.Picture(), mainWindow);

  program.ChooseFromSystemMenu('c');
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Ombra1, WorksByMouse) {
  program.Run();
  program.ClickOn("≡");
  program.ClickOn("About Ombra1...");
  program.ClickOn("OK");
  EXPECT_TRUE(program.Lacks("By the Orvex authors"));
  program.ClickOn("≡");
  program.ClickOn("Close");
  EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
}  // namespace orvex::test
