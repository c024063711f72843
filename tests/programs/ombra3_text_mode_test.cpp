/*
 * Checks the text mode look of a button that the program draws itself, on a colour and a
 * monochrome adapter. The space bar goes first, and the picture then proves that the box stayed
 * open.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra3TextMode = testing::TestWithParam<pc::Adapter>;

TEST_P(Ombra3TextMode, ItsButtonIsAVisibleBoxThatTheSpaceBarDoesNotPress) {
  const TemporaryDrive drive;
  Program program(drive, GetParam());
  program.Run();
  program.ChooseFromSystemMenu('b');
  program.Type(" ");
  EXPECT_EQ(program.Picture({30, 8, 37, 10}),
            "┌──────┐\n"
            "│  OK  │\n"
            "└──────┘\n");
  // A corner of the outline and the label must both stand out from their background.
  for (const POINT cell : {POINT{30, 8}, program.Locate("OK")}) {
    const Attr attr = program.At(cell).attr;
    EXPECT_NE(Foreground(attr), Background(attr));
  }
}

INSTANTIATE_TEST_SUITE_P(, Ombra3TextMode, testing::Values(pc::Adapter::kVga, pc::Adapter::kMda));

}  // namespace
}  // namespace orvex::test
