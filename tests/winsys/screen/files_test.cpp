/*
 * Checks the DOS-style calls that open, find, name and save files against a real directory tree
 * that plays drive C. The fixture fills the tree, points the current directory, the search path
 * and the program path into it, and only then starts the machine that the calls use. Tests pass
 * DOS names and mostly look at the outcome through the host's file system. The last ones build
 * their own drive, for a prompt on the screen or for other paths.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <orvex/dos.h>

#include "platform/pc/dos_files.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {
namespace {

namespace fs = std::filesystem;

// Makes permissions count even when the tests run as root.
bool GiveUpPrivileges() {
  // A pid of 0 means the calling thread, and version 3 splits the sets over two structs. They are
  // read first so that only the effective set changes when they are written back.
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, sets) != 0) return false;
  for (auto& set : sets) set.effective = 0;
  return syscall(SYS_capset, &header, sets) == 0;
}

class Files : public testing::Test {
 protected:
  // Runs while the members are still being initialised, so it may use the drive but not the
  // screen. Each of the three directories gets a file that the others lack, so a file tells where
  // its name was found.
  pc::Settings Machine() const {
    drive.Write("Work/Notes.txt", "old");
    drive.Write("bin/tool", "tool");
    drive.Write("program/beside", "beside");
    pc::Settings settings = drive.Settings();
    settings.currentDirectory = drive.Path("Work");
    settings.searchPath = drive.Path("bin");
    settings.programPath = drive.Path("program/editor");
    settings.drives.push_back({.letter = 'A', .ready = false});
    return settings;
  }

  static ReplaceResult Save(const char* name, std::string_view text) {
    return ReplaceFileContents(name, text.data(), text.size());
  }

  // Must stay ahead of the screen: members are built in order of declaration, and Machine() writes
  // to the drive.
  TemporaryDrive drive;
  BareScreen screen{Machine()};
  OFSTRUCT of;
};

TEST_F(Files, FullNamesStayOnTheirDriveOrFail) {
  // From C:\Work the surplus double dots stop at the root, while ..x is an ordinary name. The
  // 120-letter name and the unknown drive fail with the buffer still empty.
  const std::pair<std::string, std::string> cases[] = {
      {"a.txt", R"(C:\Work\a.txt)"},   {R"(c:.\y)", R"(C:\Work\y)"}, {"../../../x", R"(C:\x)"},
      {"..x/./y", R"(C:\Work\..x\y)"}, {std::string(120, 'n'), ""},  {"q:x", ""},
  };
  for (const auto& [name, full] : cases) {
    char out[kPathSize] = "";
    EXPECT_EQ(FullPathName(name.c_str(), out, kPathSize), full.empty() ? -1 : 0);
    EXPECT_EQ(out, full);
  }
}

TEST_F(Files, ASpelledNameIsAsItsFolderSpellsItWhereItIsThere) {
  // Parts that exist take their spelling on disk, whatever case they were given in. In the third
  // case bin and tool are corrected even though tool is a file, and x.Y, which isn't there, stays
  // as typed.
  const std::pair<std::string, std::string> cases[] = {
      {"NOTES.TXT", R"(C:\Work\Notes.txt)"},
      {R"(\work\notes.txt)", R"(C:\Work\Notes.txt)"},
      {R"(..\BIN\TOOL\x.Y)", R"(C:\bin\tool\x.Y)"},
      {"New.TXT", R"(C:\Work\New.TXT)"},
      {"q:x", ""},
  };
  for (const auto& [name, spelled] : cases) {
    char out[kPathSize] = "";
    EXPECT_EQ(SpelledPathName(name.c_str(), out, kPathSize), spelled.empty() ? -1 : 0);
    EXPECT_EQ(out, spelled);
  }
  // OpenFile names the file as it was given.
  EXPECT_EQ(OpenFile("NOTES.TXT", &of, OF_EXIST), 1);
  EXPECT_STREQ(of.szPathName, R"(C:\Work\NOTES.TXT)");
}

TEST_F(Files, OpenFileSearchesPathButNeverEmptiesANamesake) {
  char text[8] = "";
  EXPECT_EQ(_lread(OpenFile("TOOL", &of, OF_READ), text, 7), 4);
  EXPECT_STREQ(of.szPathName, R"(C:\bin\TOOL)");
  EXPECT_EQ(OpenFile("", &of, OF_EXIST), -1);
  // A name with a directory in it isn't looked up along the path: bin has a tool, but the root has
  // none.
  EXPECT_EQ(OpenFile("/tool", &of, OF_EXIST), -1);
  EXPECT_EQ(of.nErrCode, ENOENT);

  EXPECT_EQ(_lwrite(OpenFile("tool", &of, OF_CREATE), "new", 3), 3);
  EXPECT_EQ(drive.Read("Work/tool"), "new");
  EXPECT_EQ(drive.Read("bin/tool"), "tool");

  EXPECT_EQ(OpenFile("notes.txt", &of, OF_CREATE | OF_EXIST), 1);
  EXPECT_EQ(drive.Read("Work/Notes.txt"), "old");
  EXPECT_EQ(OpenFile("notes.txt", &of, OF_DELETE), 0);
  EXPECT_FALSE(drive.Holds("Work/Notes.txt"));
}

TEST_F(Files, OnlyReadingAndLookingFindANamesakeBesideTheProgramOrAlongPath) {
  enum Place { kNone, kNamesake, kNamed };
  const struct {
    WORD flags;
    int result;
    Place taken;  // the file that the path in `of` names
  } cases[] = {
      {OF_READ, 5, kNamesake},           {OF_EXIST, 1, kNamesake},  // 5 is the first handle
      {OF_PARSE, 0, kNamesake},          {OF_WRITE, -1, kNone},
      {OF_READWRITE, -1, kNone},         {OF_DELETE, -1, kNone},
      {OF_WRITE | OF_EXIST, -1, kNone},  {OF_WRITE | OF_PARSE, 0, kNamed},
      {OF_CREATE | OF_EXIST, 1, kNamed},
  };
  for (const auto& [flags, result, taken] : cases) {
    for (const auto& [name, directory] : {std::pair("tool", "bin"), {"beside", "program"}}) {
      const int handle = OpenFile(name, &of, flags);
      EXPECT_EQ(handle, result) << flags << ' ' << name;
      if (taken == kNone) continue;
      const std::string path = std::string("C:\\") + (taken == kNamed ? "Work" : directory);
      EXPECT_EQ(of.szPathName, path + '\\' + name) << flags;
      // Closed so that the next open for reading gets handle 5 again.
      if (flags == OF_READ) _lclose(handle);
    }
  }
  EXPECT_EQ(drive.Read("bin/tool"), "tool");
  EXPECT_EQ(drive.Read("program/beside"), "beside");
  EXPECT_EQ(drive.Read("Work/tool"), "");
}

TEST_F(Files, OnlyRegularFilesOpen) {
  // A blocking open of a FIFO for reading waits for a writer, so opening it before finding out
  // what it is could stall the test.
  ASSERT_EQ(mkfifo(drive.Path("Work/pipe").c_str(), 0600), 0);
  for (const char* name : {"pipe", "..", ""}) {
    EXPECT_EQ(OpenFile(name, &of, OF_READ), -1) << name;
    EXPECT_EQ(Save(name, "x"), ReplaceResult::kCannotCreate) << name;
  }
}

TEST_F(Files, AnEmptyDriveIsRecordedAsACriticalError) {
  InstallCritErrHandler();
  EXPECT_EQ(OpenFile("a:x", &of, OF_READ), -1);
  EXPECT_EQ(CritErrCode, 0x102);
  EXPECT_STREQ(CritErrText, "DRIVE NOT READY! on drive A:");
}

TEST_F(Files, ASearchMatchesAsDosDoes) {
  for (const char* name : {"Work/a.tar.gz", "Work/b", "Work/.rc", "Work/ab.TXT"}) {
    drive.Write(name, "");
  }
  const auto names = [](const char* pattern, int mask) {
    std::string all;
    for (const pc::FoundFile& file : pc::Find(pattern, mask)) all += file.name + ' ';
    return all;
  };
  EXPECT_EQ(names("*.*", 0), "a.tar.gz ab.TXT b Notes.txt ");
  EXPECT_EQ(names("*.txt", 0), "ab.TXT Notes.txt ");
  EXPECT_EQ(names("???.*", 0), "a.tar.gz ab.TXT b ");
  EXPECT_EQ(names("*.rc", pc::kHiddenFile), ".rc ");
  EXPECT_EQ(names(R"(\*.*)", pc::kDirectory), "bin program Work ");
}

TEST_F(Files, ASaveKeepsPermissionsAndLinks) {
  const fs::path notes = drive.Path("Work/Notes.txt");
  fs::permissions(notes, fs::perms{0640});
  fs::create_symlink("Notes.txt", drive.Path("Work/link"));
  fs::create_symlink("../missing", drive.Path("Work/dangling"));
  EXPECT_EQ(Save("link", "longer"), ReplaceResult::kReplaced);
  EXPECT_EQ(drive.Read("Work/Notes.txt"), "longer");
  EXPECT_EQ(fs::status(notes).permissions(), fs::perms{0640});
  EXPECT_EQ(Save("dangling", "made"), ReplaceResult::kReplaced);
  EXPECT_EQ(drive.Read("missing"), "made");

  fs::create_hard_link(notes, drive.Path("hard"));
  // The text shows under the second name only if the file itself is rewritten; a new file renamed
  // over Notes.txt would leave the old text in hard.
  EXPECT_EQ(Save("Notes.txt", "x"), ReplaceResult::kReplaced);
  EXPECT_EQ(drive.Read("hard"), "x");

  fs::permissions(notes, fs::perms{0444});
  EXPECT_EQ(Save("Notes.txt", "y"), ReplaceResult::kCannotCreate);
}

TEST_F(Files, AnUnwritableDirectoryTakesSavesOfItsOwnFilesOnly) {
  ASSERT_TRUE(GiveUpPrivileges());
  fs::permissions(drive.Path("Work"), fs::perms{0555});
  // No temporary file can be made in this directory, so the save has to write into the existing
  // file. The first text is longer than what was there and the second shorter, so leftover bytes
  // would show.
  for (const char* text : {"longer", "x"}) {
    EXPECT_EQ(Save("Notes.txt", text), ReplaceResult::kReplaced);
    EXPECT_EQ(drive.Read("Work/Notes.txt"), text);
  }
  EXPECT_EQ(Save("new", "x"), ReplaceResult::kCannotCreate);
  // Entries can't be removed from a directory that isn't writable, so the mode goes back before
  // the drive is torn down.
  fs::permissions(drive.Path("Work"), fs::perms{0755});
}

TEST_F(Files, AFailedSaveLeavesEverythingAsItWas) {
  fs::create_hard_link(drive.Path("bin/tool"), drive.Path("hard"));
  // A file can't grow past 100000 bytes now, so a save of 200000 fails midway. The three names
  // cover a plain file, one with two links and one that doesn't exist yet.
  const rlimit limit{100000, RLIM_INFINITY};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  for (const char* name : {"Notes.txt", "/hard", "new"}) {
    EXPECT_EQ(Save(name, std::string(200000, 'x')), ReplaceResult::kCannotWrite) << name;
  }
  EXPECT_EQ(drive.Read("Work/Notes.txt"), "old");
  EXPECT_EQ(drive.Read("hard"), "tool");
  // Hidden files count too, so a temporary file left behind under a dotted name would make this
  // more than the one for Notes.txt.
  EXPECT_EQ(pc::Find("*.*", pc::kHiddenFile).size(), 1U);
}

TEST_F(Files, EachDirectoryIsKnownByItsTrueSpelling) {
  EXPECT_TRUE(pc::ChangeDirectory("../../BIN"));
  EXPECT_FALSE(pc::ChangeDirectory("tool"));
  pc::SelectDrive(2);
  EXPECT_EQ(pc::CurrentDirectory(), R"(C:\bin)");
}

TEST_F(Files, AClosedHandleIsRefused) {
  const int handle = OpenFile("Notes.txt", &of, OF_READ);
  WORD information = 0;
  EXPECT_EQ(DosIoctl(handle, 0, 0, 0, 0, nullptr, &information), 0);
  EXPECT_EQ(information, 'C' - 'A');
  EXPECT_EQ(_llseek(handle, -1, FILE_END), 2);
  EXPECT_EQ(_lclose(handle), 0);
  // 256 would pass for handle 0 if it were cut to a byte.
  for (const int bad : {handle, -1, 256}) {
    char byte = 0;
    EXPECT_EQ(_lread(bad, &byte, 1), -1);
    EXPECT_EQ(_lclose(bad), -1);
    EXPECT_EQ(DosIoctl(bad, 0, 0, 0, 0, nullptr, nullptr), 6);
  }
}

TEST(OpenFilePrompt, CancelLeavesNoFile) {
  const TemporaryDrive drive;
  Screen screen(drive.Settings());
  OFSTRUCT of;
  int handle = 0;
  // Start returns once the call waits at the prompt, so the handle is set only after the Escape.
  screen.Start([&] { handle = OpenFile("new", &of, OF_CREATE | OF_PROMPT | OF_CANCEL); });
  EXPECT_TRUE(screen.Shows("Create the file?"));
  screen.Type({kKeyEscape});
  EXPECT_EQ(handle, -1);
  EXPECT_FALSE(drive.Holds("new"));
}

TEST(HostNames, ThoseThatDosCannotWriteAreNeverReadAsTwo) {
  const TemporaryDrive drive;
  // Two of the names with a backslash have a twin in real subdirectories. Taking the backslash for
  // a separator would find the wrong file, x/y/tool instead of the one in x\y, so such directories
  // count as not there at all.
  for (const char* name : {"x\\y/tool", "x/y/tool", "p\\q/program", "p/q/program", "a\\b.txt"}) {
    drive.Write(name, "");
  }
  pc::Settings settings = drive.Settings();
  settings.searchPath = drive.Path("x\\y").string() + ":x\\y";
  settings.programPath = drive.Path("p\\q/program");
  const BareScreen screen(settings);

  OFSTRUCT of;
  EXPECT_EQ(OpenFile("tool", &of, OF_EXIST), -1);
  EXPECT_EQ(pc::Environment("PATH"), std::nullopt);
  EXPECT_EQ(pc::ProgramPath(), std::nullopt);
  EXPECT_TRUE(pc::Find("*.txt", 0).empty());
}

TEST(ProgramFile, OpensHoweverDeepItIsInstalled) {
  const TemporaryDrive drive;
  // Longer than the 120 letters that FullPathName refuses above, so the program's path has to open
  // without the limit on DOS names.
  const std::string name = std::string(140, 'd') + "/program";
  drive.Write(name, "MZ");
  pc::Settings settings = drive.Settings();
  settings.programPath = drive.Path(name);
  const BareScreen screen(settings);
  EXPECT_GT(pc::Open(pc::ProgramPath().value_or(""), pc::Access::kRead), 0);
}

}  // namespace
}  // namespace orvex::test
