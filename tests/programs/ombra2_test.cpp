/*
 * Follows a colour and a figure from the dialog to the main window, by mouse and by keys. OK
 * commits the choice and the next opening starts from it, while Cancel drops it.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

class Ombra2 : public ProgramTest {
 protected:
  void SetUp() override { program.Run(); }
  [[nodiscard]] Hue FigureColor() const { return program.BackgroundAt({40, 12}); }
};

TEST_F(Ombra2, OkFillsTheWindowWithTheChoiceAndTheBoxRemembersIt) {
  EXPECT_EQ(FigureColor(), kBlack);
  program.ChooseFromSystemMenu('b');
  program.ClickOn("Magenta");
  program.ClickOn("Ellipse");
  program.ClickOn("OK");
  EXPECT_EQ(FigureColor(), kMagenta);

  program.ChooseFromSystemMenu('b');
  EXPECT_TRUE(program.Has("(X) Magenta"));
  EXPECT_TRUE(program.Has("(X) Ellipse"));
  EXPECT_TRUE(program.Has("( ) Black"));
  // Up moves from Magenta to Red and checks it in the same step, so Enter commits Red.
  program.Type({kKeyUp, kKeyEnter});
  EXPECT_EQ(FigureColor(), kRed);

  program.ChooseFromSystemMenu('c');
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Ombra2, CancelForgetsTheChoice) {
  program.ChooseFromSystemMenu('b');
  program.TypeAlt('n');
  program.TypeAlt('e');
  EXPECT_TRUE(program.Has("(X) Cyan"));
  program.Type({kKeyEscape});
  EXPECT_EQ(FigureColor(), kBlack);

  program.ChooseFromSystemMenu('b');
  // Reopening shows the committed Black and Rectangle again, not the abandoned Cyan and Ellipse.
  EXPECT_TRUE(program.Has("(X) Black"));
  EXPECT_TRUE(program.Has("(X) Rectangle"));
}

}  // namespace
}  // namespace orvex::test
