// Scrivlet's Open and Save As dialogs.
#include <filesystem>

#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

// Starts the program without a file, on a drive with one .txt and one .md file at the top and
// again in "sub", so that patterns and directory changes both show in the list.
class ScrivletDialogs : public Scrivlet {
 protected:
  void SetUp() override {
    drive.Write("top.txt", "at the top");
    drive.Write("readme.md", "");
    drive.Write("sub/deep.txt", "deep down");
    drive.Write("sub/deep.md", "marked down");
    program.Run();
  }

  // Typing replaces the name only while all of it is selected, as it is when the field is entered.
  void Retype(const std::string& name) {
    // Tab and Shift+Tab leave the field and enter it again, which selects the whole name.
    program.TypeAlt('n');
    program.Type({kKeyTab, kKeyShiftTab});
    EnterName(name);
  }
};

TEST_F(ScrivletDialogs, OpenWalksTheTreeByMouse) {
  program.ClickOn("File");
  program.ClickOn("Open...");
  EXPECT_TRUE(program.Has("Open File Name:"));
  EXPECT_TRUE(program.Has("Files in"));
  EXPECT_TRUE(program.Has("top.txt"));
  EXPECT_TRUE(program.Has("[-C-]"));
  EXPECT_TRUE(program.Lacks("readme.md"));

  // A single click just puts the directory and the pattern into the name field. The double click
  // below goes there.
  program.ClickOn("[sub]");
  EXPECT_TRUE(program.Has("sub\\*.TXT"));
  program.DoubleClick(program.Locate("[sub]"));
  EXPECT_TRUE(program.Has("C:\\sub"));
  program.DoubleClick(program.Locate("deep.txt"));
  EXPECT_TRUE(program.Has("deep down"));
  EXPECT_TRUE(program.Has("Scrivlet - deep.txt"));
}

TEST_F(ScrivletDialogs, OpenKeepsATypedPatternFromDirectoryToDirectory) {
  Open("*.md");
  EXPECT_TRUE(program.Has("readme.md"));
  EXPECT_TRUE(program.Lacks("top.txt"));
  Retype("sub");
  EXPECT_TRUE(program.Has("deep.md"));
  Retype("../");
  EXPECT_TRUE(program.Has("readme.md"));
  Retype("sub/");
  // Moves to the file list, where "d" selects deep.md and Enter opens it.
  program.TypeAlt('f');
  program.Type("d\r");
  EXPECT_TRUE(program.Has("marked down"));
}

TEST_F(ScrivletDialogs, OpenTakesANameAsItIsBeforeItAddsTheExtension) {
  Open("top");
  EXPECT_TRUE(program.Has("at the top"));
  // Once a file named plain "top" exists, it wins over top.txt.
  drive.Write("top", "bare");
  Open("top");
  EXPECT_TRUE(program.Has("bare"));
}

// Names are looked up without regard to case, and shown as the folder spells them.
TEST_F(ScrivletDialogs, TheCaptionNamesAFileAsItsFolderSpellsIt) {
  // Typed case, a missing extension and either slash make no difference to the caption.
  for (const auto& [typed, shown] : {std::pair{"top", "top.txt"},
                                     {"TOP.TXT", "top.txt"},
                                     {"SUB\\DEEP", "deep.txt"},
                                     {"sub/Deep.Txt", "deep.txt"}}) {
    Open(typed);
    EXPECT_TRUE(program.Has(std::string("Scrivlet - ") + shown)) << typed;
  }
  Open("top");
  // "Top" gains the extension and so meets top.txt, which is why the program asks. "New" meets no
  // file and is created with .TXT.
  SaveAs("Top");
  EXPECT_TRUE(program.Has("Replace existing top.txt"));
  program.Type("y");
  EXPECT_TRUE(program.Has("Scrivlet - top.txt"));
  SaveAs("New");
  EXPECT_TRUE(program.Has("Scrivlet - New.TXT"));
  EXPECT_EQ(drive.Read("New.TXT"), "at the top");
}

TEST_F(Scrivlet, ANameOnTheCommandLineIsShownAsItsFolderSpellsIt) {
  drive.Write("Notes.txt", "");
  program.Run({"NOTES.TXT"});
  EXPECT_TRUE(program.Has("Scrivlet - Notes.txt"));
}

TEST_F(ScrivletDialogs, OpenBeepsAndStaysAtWhatLeadsNowhere) {
  program.Choose('f', 'o');
  // A missing file, a missing directory, a drive that is not there and an 80 character name: one
  // beep each, with the list unchanged.
  for (const std::string& name : {std::string("missing"), std::string("missing/*.txt"),
                                  std::string("Q:"), std::string(80, 'n')}) {
    Retype(name);
    EXPECT_EQ(program.TakeBeeps(), 1) << name;
    EXPECT_TRUE(program.Has("top.txt"));
  }
  // As a pattern, 80 characters are accepted, and the directory is still listed.
  Retype('*' + std::string(79, '?'));
  EXPECT_TRUE(program.Has("[sub]"));
}

TEST_F(ScrivletDialogs, SaveAsBeepsAndStaysAtWhatIsNotOneNewOrOldFile) {
  // Walks into "sub" and leaves by Escape, so Save As is tried after a change of directory.
  Open("sub/");
  program.Type("\x1B");
  program.Choose('f', 'a');
  // Patterns, a missing directory, a missing drive, and names that stand for a drive or directory
  // instead of a file.
  for (const char* name : {"*.TXT", "a?", "missing/a", "Q:a", "C:", ".", "..", "../sub/"}) {
    Retype(name);
    EXPECT_EQ(program.TakeBeeps(), 1) << name;
    ASSERT_TRUE(program.Has("Save File Name As:")) << name;
  }
  // Four files and the folder "sub", as SetUp() made them: no refused name left anything behind.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(drive.Path()), {}), 5);
}

TEST_F(ScrivletDialogs, OkIsGrayedWhileTheNameIsEmpty) {
  program.Choose('f', 'a');
  const POINT ok = program.Locate("OK");
  const Attr enabled = program.At(ok).attr;
  // The name is selected when the dialog opens, so one Delete empties it.
  program.Type({kKeyDelete});
  EXPECT_NE(program.At(ok).attr, enabled);
  program.Type("new");
  EXPECT_EQ(program.At(ok).attr, enabled);
  program.Click(ok);
  EXPECT_TRUE(program.Has("Scrivlet - new.TXT"));
  EXPECT_TRUE(drive.Holds("new.TXT"));
}

TEST_F(ScrivletDialogs, NoCharacterOfANameIsTakenForAHotKeysMarker) {
  using Names = std::pair<std::string, std::string>;
  // An ampersand or a tilde in a name must neither vanish nor mark a letter. The tilde is drawn as
  // a look-alike character.
  for (const auto& [name, shown] : {Names{"R&D&c.txt", "R&D&c.txt"}, Names{"a.txt~", "a.txt≈"}}) {
    // The file must exist already, so that its name also passes through the question about
    // replacing it.
    drive.Write(name, "");
    SaveAs(name);
    EXPECT_TRUE(program.Has("Replace existing " + shown));
    program.Type("y");
    EXPECT_TRUE(program.Has("Scrivlet - " + shown));
  }
}

}  // namespace
}  // namespace orvex::test
