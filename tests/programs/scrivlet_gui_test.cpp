/*
 * Checks through the shared fixture, by what the screen shows, that the editor grows with its
 * window and that a directory stands above a file in the open dialog.
 */
#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

using ScrivletGui = Scrivlet;

TEST_F(ScrivletGui, ItsEditorFollowsTheWindowAsItIsSized) {
  RunOn("a.txt", "A line that is too long for half of the screen.");
  EXPECT_TRUE(program.Lacks("the screen."));
  program.Drag({39, 11}, {59, 15});
  EXPECT_TRUE(program.Has("the screen."));
  // The drag ends at {59, 15}; the arrow lands two columns left of it and one row above.
  EXPECT_EQ(program.Locate("→"), POINT(57, 14));
}

TEST_F(ScrivletGui, ItsListOfFilesIsSorted) {
  drive.Write("a.txt", "");
  drive.Write("zoo/b.txt", "");
  program.Run();
  program.Choose('f', 'o');
  EXPECT_LT(program.Locate("[zoo]").y, program.Locate("a.txt").y);
}

}  // namespace
}  // namespace orvex::test
