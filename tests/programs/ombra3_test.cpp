/*
 * Checks the About box whose OK button the program draws itself, by mouse and by Enter.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra3 = ProgramTest;

TEST_F(Ombra3, ItsOwnButtonTakesAClickOnReleaseAndEnterWorksToo) {
  program.Run();
  const std::string mainWindow = program.Picture();
  program.ChooseFromSystemMenu('b');
  // Pressed on OK but released on other text, so the box must stay open.
  program.Drag(program.Locate("OK"), program.Locate("Ombra3"));
  EXPECT_TRUE(program.Has("By the Orvex authors"));
  program.ClickOn("OK");
  EXPECT_EQ(program.Picture(), mainWindow);

  program.ChooseFromSystemMenu('b');
  program.Type("\r");
  EXPECT_EQ(program.Picture(), mainWindow);
  program.ChooseFromSystemMenu('c');
  EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
}  // namespace orvex::test
