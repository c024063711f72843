// Scrivlet's window, its menus, and the question that guards a changed text.
#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

TEST_F(Scrivlet, StartsUntitledAndLeavesWithoutAQuestion) {
  program.Run();
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));
  Exit();
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, SavesWhatWasTypedIntoTheFileOfItsCommandLine) {
  RunOn("notes.txt", "one\ntwo\n");
  EXPECT_TRUE(program.Has("Scrivlet - notes.txt"));
  program.Type("zero\r");
  Save();
  EXPECT_EQ(drive.Read("notes.txt"), "zero\r\none\r\ntwo\r\n");
  Exit();
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, ShowsItsAboutBoxAndCannotPrint) {
  program.Run();
  program.Choose('f', 'b');
  EXPECT_TRUE(program.Has("By the Orvex authors"));
  program.Type("\r");
  program.Choose('f', 'p');
  EXPECT_TRUE(program.Has("Printing not yet implemented"));
  program.Type("\rstill here");
  EXPECT_TRUE(program.Has("still here"));
}

}  // namespace
}  // namespace orvex::test
