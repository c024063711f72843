#include <orvex/edit.h>

#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

using ScrivletTextMode = Scrivlet;

TEST_F(ScrivletTextMode, TheSaveAsFieldStandsUnderItsLabel) {
  program.Run();
  program.Choose('f', 'a');
  EXPECT_EQ(program.Locate("Save File Name As:"), (POINT{22, 6}));
  EXPECT_EQ(program.Locate("*.TXT"), (POINT{22, 8}));
}

TEST_F(ScrivletTextMode, TheTextsWholeFrameFollowsTheFocusAndDialogsLeaveNoTrace) {
  RunOn("a.txt", "text");
  const std::string editing = program.Picture();
  for (const char item : {'o', 'a', 'p'}) {
    program.Choose('f', item);
    EXPECT_EQ(program.Picture({1, 2, 4, 2}), "┌───\n");
    program.Type("\x1B");
    EXPECT_EQ(program.Picture(), editing);
  }
}

// Pasting stops only where the text could no longer be delivered whole, far past what can be saved
// and opened again; such a text is kept, and no file is made for it.
TEST_F(ScrivletTextMode, ATextPastedBeyondWhatCanBeSavedMakesNoFile) {
  const std::string block(kEditLongestText / 3 - 1, 'x');
  RunOn("a.txt", '\n' + block.substr(1));
  program.Choose('e', 's');
  program.Type({kKeyCtrlInsert, kKeyCtrlEnd, kKeyShiftInsert, kKeyShiftInsert, kKeyShiftInsert});
  SaveAs("b.txt");
  EXPECT_TRUE(program.Has("File b.txt too large"));
  program.Type("\r");
  EXPECT_FALSE(drive.Holds("b.txt"));
  EXPECT_TRUE(drive.Read("a.txt") == '\n' + block.substr(1));
  EXPECT_TRUE(program.Has("Scrivlet - a.txt"));
}

TEST_F(ScrivletTextMode, TheTextFillsAMaximisedWindow) {
  const std::string line(70, 'x');
  RunOn("a.txt", line);
  const std::string small = program.Picture();
  program.ChooseFromSystemMenu('x');
  EXPECT_TRUE(program.Has(line));
  program.ChooseFromSystemMenu('r');
  EXPECT_EQ(program.Picture(), small);
}

}  // namespace
}  // namespace orvex::test
