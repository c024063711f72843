// Scrivlet never loses a text, and never writes to a file that the user did not mean.
#include <sys/resource.h>

#include <filesystem>

#include "tests/programs/scrivlet.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// A text has fewer characters than this, each line end counted as one.
constexpr int kTextLimit = 32000;

std::string Repeated(std::string_view text, int times) {
  std::string all;
  for (; times > 0; --times) all += text;
  return all;
}

TEST_F(Scrivlet, LoadingAndSavingChangesNothingButLineEndsToCrLf) {
  // NUL is left out because a file that holds one is refused. CR and LF have rows of their own
  // below.
  std::string everyOtherByte;
  for (int byte = 1; byte <= 0xFF; ++byte) {
    if (byte != '\r' && byte != '\n') everyOtherByte += static_cast<char>(byte);
  }
  // CR, LF and CR LF each end one line, and so does CR CR LF. Thus "\n\r" is two line ends, and
  // "\r\r\r\n" is a CR followed by CR CR LF, also two.
  const std::pair<std::string, std::string> files[] = {
      {everyOtherByte, everyOtherByte},
      {"", ""},
      {"a&b~c \t \r\n\r\n\x1A", "a&b~c \t \r\n\r\n\x1A"},
      {"a\nb\r\n\nc", "a\r\nb\r\n\r\nc"},
      {Repeated("word ", 6000), Repeated("word ", 6000)},
      {"lone\rreturns\n\r", "lone\r\nreturns\r\n\r\n"},
      {"soft\r\r\nbreak\r\r\r\n", "soft\r\nbreak\r\n\r\n"},
  };
  program.Run();
  for (const auto& [before, after] : files) {
    drive.Write("a.txt", before);
    Open("a.txt");
    // Changes the file behind the program's back, so the check below passes only if Save really
    // writes.
    drive.Write("a.txt", "not saved");
    Save();
    EXPECT_EQ(drive.Read("a.txt"), after);
  }
}

TEST_F(Scrivlet, EachLineOfAFileOpensOnARowOfItsOwn) {
  RunOn("a.txt", "first\rsecond\r\r\nthird\r\nfourth\nfifth");
  const POINT first = program.Locate("first");
  // Each line must start in the same column as the first, one row further down.
  for (int row = 1; const char* line : {"second", "third", "fourth", "fifth"}) {
    EXPECT_EQ(program.Locate(line), (POINT{first.x, first.y + row++})) << line;
  }
}

// The limit counts each line end as one character, as the editor holds it, so that every file
// that Scrivlet saves opens again however its CR LF line ends lengthen it.
TEST_F(Scrivlet, EveryTextItSavesOpensAgain) {
  // 2000 lines of 15 characters make 30000, which is below the limit, though with CR LF the saved
  // file has 32000 bytes.
  const std::string lines = Repeated("fourteen bytes\n", 2000);
  RunOn("a.txt", lines);
  Save();
  const std::string saved = Repeated("fourteen bytes\r\n", 2000);
  EXPECT_EQ(drive.Read("a.txt").size(), 32000U);
  // Compared inside EXPECT_TRUE, so a failure does not print 32000 characters.
  EXPECT_TRUE(drive.Read("a.txt") == saved);
  Open("a.txt");
  EXPECT_TRUE(program.Lacks("too large"));
  drive.Write("a.txt", "something else");
  Save();
  EXPECT_TRUE(drive.Read("a.txt") == saved);

  // Typing stops at the last character that the limit leaves.
  drive.Write("full.txt", std::string(kTextLimit - 2, '\n'));
  Open("full.txt");
  // 31998 line ends leave room for one more character below 32000, so "x" goes in and "y" is
  // refused.
  program.Type("xy");
  Save();
  const std::string full = 'x' + Repeated("\r\n", kTextLimit - 2);
  EXPECT_TRUE(drive.Read("full.txt") == full);
  Open("full.txt");
  EXPECT_TRUE(program.Lacks("too large"));
  drive.Write("full.txt", "");
  Save();
  EXPECT_TRUE(drive.Read("full.txt") == full);
}

TEST_F(Scrivlet, ATextPastTheLimitIsNeitherOpenedNorSaved) {
  // 16000 lines of two characters each, counting the line end, come to exactly 32000, the first
  // size that is too large.
  drive.Write("long.txt", Repeated("x\r\n", kTextLimit / 2));
  RunOn("a.txt", std::string(kTextLimit / 2, 'x'));
  Open("long.txt");
  EXPECT_TRUE(program.Has("File long.txt too large"));
  program.Type("\r");

  // A block pasted is not held to the limit, and would make a file that could not be opened.
  program.Choose('e', 's');
  // Copies all 16000 characters, moves Right to drop the selection, and pastes, which gives 32000.
  program.Type({kKeyCtrlInsert, kKeyRight, kKeyShiftInsert});
  Save();
  EXPECT_TRUE(program.Has("File a.txt too large"));
  program.Type("\r");
  EXPECT_EQ(drive.Read("a.txt"), std::string(kTextLimit / 2, 'x'));
  EXPECT_TRUE(program.Has("Scrivlet - a.txt"));
}

TEST_F(Scrivlet, AFileThatCannotBeLoadedWholeLeavesTheTextAndItsName) {
  drive.Write("big.txt", std::string(32000, 'x'));
  // The length is given because a NUL would otherwise end the literal after "a".
  drive.Write("nul.txt", std::string_view("a\0b", 3));
  RunOn("a.txt", "kept");
  for (const auto& [name, error] : {std::pair{"big.txt", "File big.txt too large"},
                                    std::pair{"nul.txt", "Cannot open file nul.txt"}}) {
    Open(name);
    EXPECT_TRUE(program.Has(error));
    program.Type("\r");
    EXPECT_TRUE(program.Has("kept"));
    EXPECT_TRUE(program.Has("Scrivlet - a.txt"));
  }
}

// Runs once for each name that cannot be opened as a file.
class ScrivletGivenNoFile : public Scrivlet, public testing::WithParamInterface<std::string> {};

TEST_P(ScrivletGivenNoFile, SaysSoAndStartsUntitled) {
  drive.Write("folder/a.txt", "");
  program.Run({GetParam()});
  EXPECT_TRUE(program.Has("Cannot open file"));
  // Looks for the first 40 characters alone, since the longest name has 126.
  EXPECT_TRUE(program.Has(GetParam().substr(0, 40)));
  // Enter closes the message, and what follows goes into the empty text.
  program.Type("\rtyped");
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));
  EXPECT_TRUE(program.Has("typed"));
}

// A name with "%s" must appear as it stands and not be taken for a format, a folder is no file,
// and the last name is very long.
INSTANTIATE_TEST_SUITE_P(, ScrivletGivenNoFile,
                         testing::Values("missing %s.txt", "folder", std::string(126, 'n')));

TEST_F(Scrivlet, SaveGoesToTheFileThatWasOpenedWhereverTheDialogHasWandered) {
  drive.Write("my notes.txt", "root");
  drive.Write("other/my notes.txt", "other");
  RunOn("sub/my notes.txt", "sub");
  EXPECT_TRUE(program.Has("Scrivlet - my notes.txt"));
  // Names a directory, so the dialog goes there and stays open until Escape.
  Open("other");
  // Two literals, because "\x1B1" would be read as a single hexadecimal escape.
  program.Type(
      "\x1B"
      "1");
  Save();
  EXPECT_EQ(drive.Read("sub/my notes.txt"), "1sub");

  // Loading puts the caret at the start, so "2" gives "21sub". Save As keeps the caret behind the
  // 2, so "3" then gives "231sub", and that goes to the copy alone.
  Open("..\\sub\\my notes");
  program.Type("2");
  Save();
  SaveAs("/sub/copy");
  program.Type("3");
  Save();
  EXPECT_EQ(drive.Read("sub/my notes.txt"), "21sub");
  EXPECT_EQ(drive.Read("sub/copy.TXT"), "231sub");
  EXPECT_EQ(drive.Read("my notes.txt"), "root");
  EXPECT_EQ(drive.Read("other/my notes.txt"), "other");
}

TEST_F(Scrivlet, ABareNameIsAFileInTheCurrentDirectoryAndNeverANamesakeAlongThePath) {
  // "bin" is the PATH. One of its files has a namesake in the current directory and the other does
  // not, so a search along the path would show either way.
  drive.Write("bin/notes", "far notes");
  drive.Write("bin/far.txt", "far only");
  drive.Write("notes.TXT", "near notes");
  program.Run({"far.txt"});
  EXPECT_TRUE(program.Has("Cannot open file far.txt"));
  program.Type("\r");
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));

  Open("notes");
  EXPECT_TRUE(program.Has("near notes"));
  Open("far");
  EXPECT_EQ(program.TakeBeeps(), 1);
  EXPECT_TRUE(program.Has("Open File Name:"));
  program.Type("\x1B");

  // Typed in front of the open text "near notes", and saved under a name that so far exists just
  // in "bin".
  program.Type("not ");
  SaveAs("far.txt");
  EXPECT_EQ(drive.Read("far.txt"), "not near notes");
  EXPECT_EQ(drive.Read("bin/far.txt"), "far only");
  EXPECT_EQ(drive.Read("bin/notes"), "far notes");
}

TEST_F(Scrivlet, ReplacesAFileOnlyOnYes) {
  drive.Write("a.txt", "old");
  program.Run();
  program.Type("new");
  // The checks at the top of each pass prove that the answer before it, "n" or Escape, neither
  // touched the file nor named the text.
  for (const char* answer : {"n", "\x1B", "y"}) {
    EXPECT_EQ(drive.Read("a.txt"), "old");
    EXPECT_TRUE(program.Has("(untitled)"));
    SaveAs("a.txt");
    EXPECT_TRUE(program.Has("Replace existing a.txt"));
    program.Type(answer);
  }
  EXPECT_EQ(drive.Read("a.txt"), "new");
  EXPECT_TRUE(program.Has("Scrivlet - a.txt"));
}

TEST_F(Scrivlet, ASaveWritesThroughALinkAndKeepsThePermissions) {
  drive.Write("real.txt", "text");
  // Includes the execute permission, which an ordinary newly created file lacks, so replacing the
  // file instead of writing into it would show.
  fs::permissions(drive.Path("real.txt"), fs::perms::owner_all);
  fs::create_symlink("real.txt", drive.Path("link.txt"));
  program.Run({"link.txt"});
  program.Type("more ");
  Save();
  EXPECT_EQ(drive.Read("real.txt"), "more text");
  EXPECT_TRUE(fs::is_symlink(drive.Path("link.txt")));
  EXPECT_EQ(fs::status(drive.Path("real.txt")).permissions(), fs::perms::owner_all);
}

// No file can grow beyond a few bytes while it lasts.
class FullDisk {
 public:
  // Lowers just the soft limit, to 8 bytes, and keeps the hard limit, so that the destructor may
  // raise it again. The limit holds for the whole process, the test's own writes included.
  // Exceeding it also raises SIGXFSZ, whose default action ends the process.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{8, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  // One object restores the limit once. A copy could lift it while the original still lasts.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual_); }

 private:
  rlimit usual_{};
};

TEST_F(Scrivlet, ASaveThatFailsLeavesTheOldFileAndTheTextChanged) {
  RunOn("a.txt", "old");
  // With "old" behind it the text has 24 characters, well past the 8 that a file may hold.
  program.Type("much longer than the ");
  {
    // The braces end the shortage before the rest of the test goes on.
    const FullDisk full;
    Save();
  }
  EXPECT_TRUE(program.Has("Cannot write file a.txt to disk"));
  program.Type("\r");

  // Now the file cannot be opened for writing, so the save fails at an earlier step and with
  // another message.
  fs::permissions(drive.Path("a.txt"), fs::perms::owner_read);
  Exit();
  // Agrees to save the changed text on the way out. As that save fails, the program must stay open
  // with the text, which the checks below confirm.
  program.Type("y");
  EXPECT_TRUE(program.Has("Cannot create file a.txt"));
  program.Type("\r");
  EXPECT_EQ(drive.Read("a.txt"), "old");
  EXPECT_EQ(program.ExitCode(), std::nullopt);
  EXPECT_TRUE(program.Has("much longer than the old"));
}

TEST_F(Scrivlet, ASaveAsThatFailsLeavesNoNewFileAndAnOldOneAsItWas) {
  drive.Write("old.txt", "old");
  program.Run();
  program.Type("much longer than any file");
  {
    const FullDisk full;
    // No such file exists, so there is no question to answer, unlike for old.txt below.
    SaveAs("new");
    EXPECT_TRUE(program.Has("Cannot write file new.TXT to disk"));
    program.Type("\r");
    SaveAs("old.txt");
    program.Type("y");
    EXPECT_TRUE(program.Has("Cannot write file old.txt to disk"));
    program.Type("\r");
  }
  // The file was started before the write failed, so it has to be removed again.
  EXPECT_FALSE(drive.Holds("new.TXT"));
  EXPECT_EQ(drive.Read("old.txt"), "old");
  // A failed Save As must not give the text the new name either.
  EXPECT_TRUE(program.Has("Scrivlet - (untitled)"));
  EXPECT_TRUE(program.Has("much longer than any file"));
}

}  // namespace
}  // namespace orvex::test
