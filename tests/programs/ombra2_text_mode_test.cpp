/*
 * Checks the dialog's sample and its keyboard handling in text mode. The sample follows the choice
 * before OK is pressed, and a monochrome machine gets a test of its own.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra2TextMode = ProgramTest;

TEST_F(Ombra2TextMode, TheSampleShowsTheWorkingChoiceFromTheStartAndAfterAMove) {
  constexpr POINT kSample{56, 5};
  program.Run();
  program.ChooseFromSystemMenu('b');
  EXPECT_EQ(program.BackgroundAt(kSample), kBlack);
  program.Type({kKeyDown});
  EXPECT_EQ(program.BackgroundAt(kSample), kBlue);
  program.Type({kKeyDown, kKeyEnter});

  program.ChooseFromSystemMenu('b');
  EXPECT_EQ(program.BackgroundAt(kSample), kGreen);
  program.TypeAlt('r');
  // Ten columns left and one row down carry the sample from {56, 5} to {46, 6}.
  program.Drag({40, 2}, {30, 3});
  EXPECT_EQ(program.BackgroundAt({46, 6}), kRed);
}

TEST(Ombra2Monochrome, TheSampleHasAnOutlineAndShowsWhite) {
  const TemporaryDrive drive;
  Program program(drive, pc::Adapter::kMda);
  program.Run();
  program.ChooseFromSystemMenu('b');
  program.TypeAlt('w');
  // The outline cell is light on dark and the cell inside is reversed, so white shows without any
  // colours.
  EXPECT_EQ(program.Colors({53, 5, 54, 5}), "07 70\n");
}

TEST_F(Ombra2TextMode, TabVisitsTheCheckedButtonsAndAFramesHotKeyChoosesItsFirst) {
  program.Run();
  program.ChooseFromSystemMenu('b');
  program.TypeAlt('y');
  program.Type({kKeyTab, kKeyDown});
  EXPECT_TRUE(program.Has("(X) Ellipse"));
  // Three tabs lead back round to Yellow, the checked colour, so Down reaches White.
  program.Type({kKeyTab, kKeyTab, kKeyTab, kKeyDown});
  EXPECT_TRUE(program.Has("(X) White"));
  program.TypeAlt('c');
  EXPECT_TRUE(program.Has("(X) Black"));
}

}  // namespace
}  // namespace orvex::test
