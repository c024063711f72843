#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra3TextMode = ProgramTest;

TEST_F(Ombra3TextMode, ItsButtonIsAVisibleBoxThatTheSpaceBarDoesNotPress) {
  program.Run();
  program.ChooseFromSystemMenu('b');
  program.Type(" ");
  EXPECT_EQ(program.Picture({30, 8, 37, 10}),
            "┌──────┐\n"
            "│  OK  │\n"
            "└──────┘\n");
  for (const POINT cell : {POINT{30, 8}, program.Locate("OK")}) {
    const Attr attr = program.At(cell).attr;
    EXPECT_NE(Foreground(attr), Background(attr));
  }
}

}  // namespace
}  // namespace orvex::test
