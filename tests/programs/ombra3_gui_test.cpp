/*
 * Checks that a button the program draws itself can be seen on both a colour and a monochrome
 * adapter, and that the space bar presses it while other keys do not.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

class Ombra3Gui : public testing::TestWithParam<pc::Adapter> {};

TEST_P(Ombra3Gui, ItsButtonIsAVisibleEllipseThatOnlyTheSpaceBarPresses) {
  const TemporaryDrive drive;
  Program program(drive, GetParam());
  program.Run();
  program.ChooseFromSystemMenu('b');
  // Neither key may press the button, so the box must still be there.
  program.Type({'x', kKeyInsert});
  EXPECT_EQ(program.Picture({22, 11, 29, 13}),
            " ▄▀▀▀▀▄ \n"
            "█  OK  █\n"
            " ▀▄▄▄▄▀ \n");
  // One cell of the outline and one of the label: equal colours would hide them.
  for (const POINT cell : {POINT{24, 11}, program.Locate("OK")}) {
    const Attr attr = program.At(cell).attr;
    EXPECT_NE(Foreground(attr), Background(attr));
  }

  program.Type(" ");
  EXPECT_TRUE(program.Lacks("By the Orvex authors"));
}

INSTANTIATE_TEST_SUITE_P(, Ombra3Gui, testing::Values(pc::Adapter::kVga, pc::Adapter::kMda));

}  // namespace
}  // namespace orvex::test
