// Scrivlet's window, its menus, and the question that guards a changed text.
#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

TEST_F(Scrivlet, StartsUntitledAndLeavesWithoutAQuestion) {
  program.Run();
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));
  // An exit code straight after this shows that no question was waiting for an answer.
  Exit();
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, SavesWhatWasTypedIntoTheFileOfItsCommandLine) {
  RunOn("notes.txt", "one\ntwo\n");
  EXPECT_TRUE(program.Has("Scrivlet - notes.txt"));
  program.Type("zero\r");
  Save();
  // The file came in with bare line feeds, yet every line goes out with CR LF, the old ones as
  // well as the typed one.
  EXPECT_EQ(drive.Read("notes.txt"), "zero\r\none\r\ntwo\r\n");
  Exit();
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, CutsCopiesPastesAndClearsByKeysAndByMenu) {
  RunOn("a.txt", "ab");
  program.Choose('e', 's');
  // Ctrl+Insert copies "ab", End drops the selection, and the paste after the dash gives "ab-ab".
  program.Type({kKeyCtrlInsert, kKeyEnd, '-', kKeyShiftInsert});
  EXPECT_TRUE(program.Has("ab-ab"));
  program.Choose('e', 's');
  // Del cuts here and Shift+Del clears. So "ab-ab" goes to the clipboard, the "x" is cleared
  // without replacing it, and the paste after "[" brings "ab-ab" back. With the two keys swapped,
  // the file would read "[x]".
  program.Type({kKeyDelete, 'x'});
  program.Choose('e', 's');
  program.Type({kKeyShiftDelete, '['});
  program.Choose('e', 'p');
  program.Type(
      {kKeyEnd, ']', kKeyHome, kKeyDelete});  // without a selection, Del has nothing to cut
  Save();
  EXPECT_EQ(drive.Read("a.txt"), "[ab-ab]");
}

TEST_F(Scrivlet, TheKeysOfGrayedCommandsWorkAgainOnceTheMenuHasClosed) {
  RunOn("a.txt", "abc");
  const auto colorOf = [&](const char* item) { return program.At(program.Locate(item)).attr; };
  program.TypeAlt('e');
  // Nothing is selected yet, so Copy and Clear share the grayed colour while Paste has another.
  EXPECT_EQ(colorOf("opy"), colorOf("lear"));
  EXPECT_NE(colorOf("opy"), colorOf("aste"));
  program.ClickOn("Select All");
  program.Type({kKeyDelete});
  EXPECT_TRUE(program.Lacks("abc"));

  // Del has cut "abc", so the paste brings it back and Shift+Home has something to select. Copy
  // then loses its gray and matches Paste.
  program.Type({kKeyShiftInsert, kKeyShiftHome});
  program.TypeAlt('e');
  EXPECT_EQ(colorOf("opy"), colorOf("aste"));
}

TEST_F(Scrivlet, OnlyNoDiscardsAChangedText) {
  RunOn("a.txt", "old");
  program.Type("new ");
  // Three commands with two ways to cancel make six rounds. The text outlives each one, which is
  // why the next command has to ask again.
  for (const char command : {'n', 'o', 'x'}) {
    for (const char* answer : {"c", "\x1B"}) {
      program.Choose('f', command);
      EXPECT_TRUE(program.Has("Save current changes: a.txt"));
      program.Type(answer);
      EXPECT_TRUE(program.Has("new old")) << command;
    }
  }
  program.Choose('f', 'n');
  program.Type("n");
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));
  EXPECT_TRUE(program.Lacks("old"));
  EXPECT_EQ(drive.Read("a.txt"), "old");
  // The new text is unchanged, so this exit needs no answer.
  Exit();
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, YesSavesFirstAndACancelledSaveKeepsTheText) {
  program.Run();
  program.Type("draft");
  Exit();
  EXPECT_TRUE(program.Has("Save current changes: (untitled)"));
  // Yes leads to a request for a name, as the text has none, and Escape there gives up both the
  // save and the exit.
  program.Type("y\x1B");
  EXPECT_TRUE(program.Has("draft"));

  Exit();
  program.Type("y");
  EnterName("first");
  // The name was entered without an extension and got .TXT.
  EXPECT_EQ(drive.Read("first.TXT"), "draft");
  EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(Scrivlet, ClosingByTheSystemMenuAsksOnce) {
  program.Run();
  program.Type("draft");
  for (const char* answer : {"c", "n"}) {
    // The second pass finds the program still running after "c". A question asked twice would
    // leave it waiting after "n", and the last check would find no exit code.
    EXPECT_EQ(program.ExitCode(), std::nullopt);
    program.ChooseFromSystemMenu('c');
    EXPECT_TRUE(program.Has("Save current changes"));
    program.Type(answer);
  }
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
