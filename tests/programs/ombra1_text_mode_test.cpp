/*
 * Checks, in text mode, that the main window ignores a drag by its title while the About box
 * follows one. The box is compared cell by cell before and after the move, then closed with the
 * space bar.
 */
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra1TextMode = ProgramTest;

TEST_F(Ombra1TextMode, ItsAboutBoxMovesButItsWindowDoesNot) {
  program.Run();
  const std::string mainWindow = program.Picture();
  program.Drag(program.Locate("Ombrelia"), {20, 5});
  EXPECT_EQ(program.Picture(), mainWindow);

  program.ChooseFromSystemMenu('b');
  const std::string box =
      "╔════════════════════════════╗\n"
      "║                            ║\n"
      "║          Ombra1            ║\n"
      "║                            ║\n"
      "║         Ombrelia           ║\n"
      "║   By the Orvex authors     ║\n"
      "║         ╔══════╕           ║\n"
      "║         ║  OK  │           ║\n"
      "║         ╙──────┘           ║\n"
      "║                            ║\n"
      "╚════════════════════════════╝\n";
  EXPECT_EQ(program.Picture({20, 2, 49, 12}), box);
  // Ten columns right and five rows down take the corner from {20, 2} to {30, 7}.
  program.Drag({30, 2}, {40, 7});
  EXPECT_EQ(program.Picture({30, 7, 59, 17}), box);
  program.Type(" ");
  EXPECT_EQ(program.Picture(), mainWindow);
}

}  // namespace
}  // namespace orvex::test
