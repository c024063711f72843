/*
 * Checks the figure that a GUI program paints, both as a sample in its dialog and in the main
 * window. Choices are made by hot keys, and the results are read as cell colours and block
 * characters.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra2Gui = ProgramTest;

TEST_F(Ombra2Gui, TheSampleShowsTheWorkingChoiceFromTheStartAndAfterAMove) {
  constexpr POINT kSample{30, 11};
  program.Run();
  program.ChooseFromSystemMenu('b');
  EXPECT_EQ(program.BackgroundAt(kSample), kBlack);
  program.TypeAlt('r');
  program.TypeAlt('e');
  program.Drag({20, 1}, {50, 1});
  // The drag went 30 columns right, so the sample is looked for at column 60.
  EXPECT_EQ(program.BackgroundAt({kSample.x + 30, kSample.y}), kRed);
  EXPECT_TRUE(program.Has("▄▄▀▀▀▀▀▄▄"));
}

TEST_F(Ombra2Gui, ItsEllipseIsRoundAndFollowsTheWindowAsItIsSizedAndMoved) {
  program.Run();
  program.ChooseFromSystemMenu('b');
  program.TypeAlt('g');
  program.TypeAlt('e');
  program.Type("\r");
  // The window shrinks to 17 by 9 cells, then moves by {10, 5}, which puts its bottom border on
  // row 13.
  program.Drag({79, 24}, {16, 8});
  program.Drag({2, 0}, {12, 5});
  EXPECT_EQ(program.Picture({10, 6, 26, 13}),
            "║   ▄▄▀▀▀▀▀▄▄   ║\n"
            "║ ▄▀         ▀▄ ║\n"
            "║█             █║\n"
            "║█             █║\n"
            "║█             █║\n"
            "║ ▀▄         ▄▀ ║\n"
            "║   ▀▀▄▄▄▄▄▀▀   ║\n"
            "╚═══════════════╝\n");
  EXPECT_EQ(program.BackgroundAt({18, 9}), kGreen);
  // A corner inside the frame but outside the ellipse keeps the white background.
  EXPECT_EQ(program.BackgroundAt({11, 6}), kWhite);
}

}  // namespace
}  // namespace orvex::test
