// Each program's real executable, used on a real terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/temporary_drive.h"
#include "tests/support/tmux.h"

namespace orvex::test {
namespace {

std::string Built(const std::string& name) { return PROGRAMS_DIRECTORY "/" + name; }

// Works through the system menu, so no dialog or other menu may be open when it is called.
void ExpectToClose(Tmux& terminal) {
  terminal.Keys({"M-Space", "c"});
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
}

// The parameter is what the build adds to a program's name.
class EitherBuild : public testing::TestWithParam<const char*> {
 protected:
  // With the parameter "-gui", "ombra1" becomes the path of "ombra1-gui"; with the empty one the
  // name stays as it is.
  static std::string Executable(const std::string& program) { return Built(program + GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(TextMode, EitherBuild, testing::Values(""));
INSTANTIATE_TEST_SUITE_P(Gui, EitherBuild, testing::Values("-gui"));

TEST_P(EitherBuild, ScrivletCopiedAloneOpensEditsAndSavesAFile) {
  // Declared before the terminal, the directory is destroyed after it, so the program does not
  // lose its files while it runs.
  const TemporaryDrive files;
  files.Write("texts/notes.txt", "one\ntwo\n");
  std::filesystem::copy_file(Executable("scrivlet"), files.Path("editor"));

  Tmux terminal({files.Path("editor"), "notes.txt"}, {.directory = files.Path("texts")});
  ASSERT_TRUE(terminal.Shows("Scrivlet - notes.txt"));
  // The caret goes to the end of "two", in front of the file's last line break. That break
  // therefore ends up behind "three", and the saved file has CR LF where the original had LF
  // alone.
  terminal.Keys({"Down", "End"});
  terminal.Type(" and a half\rthree");
  terminal.Keys({"M-f", "s", "M-f", "x"});
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
  EXPECT_EQ(files.Read("texts/notes.txt"), "one\r\ntwo and a half\r\nthree\r\n");
}

// Half of a screen of 12 rows leaves the text one row, and half of one of 10 none.
TEST_P(EitherBuild, ScrivletBreaksLinesOnTheSmallestScreensAndAfterTheyGrow) {
  for (const int rows : {12, 10}) {
    const TemporaryDrive files;
    files.Write("notes.txt", "");
    Tmux terminal({Executable("scrivlet"), "notes.txt"},
                  {.cols = 40, .rows = rows, .directory = files.Path()});
    ASSERT_TRUE(terminal.Shows("File"));
    terminal.Type("one\rtwo");
    terminal.Keys({"M-f", "s"});
    // Keys returns once tmux has taken the keys, not once the editor has saved, so the file is
    // polled.
    EXPECT_TRUE(Eventually([&] { return files.Read("notes.txt") == "one\r\ntwo"; }))
        << files.Read("notes.txt") << " in " << rows << " rows\n"
        << terminal.Picture();

    terminal.Resize(80, 25);
    terminal.Keys({"M-Space", "x"});
    ASSERT_TRUE(terminal.Shows("║║two"));  // maximised, and the caret on the last line
    terminal.Type("\rthree");
    terminal.Keys({"M-f", "s", "M-f", "x"});
    EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
    EXPECT_EQ(files.Read("notes.txt"), "one\r\ntwo\r\nthree") << rows << " rows";
  }
}

TEST_P(EitherBuild, ScrivletTakesABareNameForAFileInTheCurrentFolderAlone) {
  const TemporaryDrive files;
  files.Write("program/notes.txt", "beside the program");
  files.Write("bin/notes.txt", "along the path");
  // This only makes the folder. It holds no notes.txt, so the two files above are the only ones
  // that a wider search could find.
  files.Write("texts/.keep", "");
  std::filesystem::copy_file(Executable("scrivlet"), files.Path("program/editor"));

  Tmux terminal(
      {files.Path("program/editor"), "notes.txt"},
      {.environment = {"PATH=" + files.Path("bin").string()}, .directory = files.Path("texts")});
  ASSERT_TRUE(terminal.Shows("Cannot open file notes.txt"));
  // Enter dismisses the message, and the editor goes on without a file. That is why Save then has
  // to ask for a name, where an opened file would have been overwritten silently.
  terminal.Keys({"Enter"});
  terminal.Type("mine");
  terminal.Keys({"M-f", "s"});
  ASSERT_TRUE(terminal.Shows("Save File Name As:"));
  terminal.Type("notes.txt\r");
  ASSERT_TRUE(terminal.Shows("Scrivlet - notes.txt"));
  terminal.Keys({"M-f", "x"});
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
  EXPECT_EQ(files.Read("texts/notes.txt"), "mine");
  EXPECT_EQ(files.Read("program/notes.txt"), "beside the program");
  EXPECT_EQ(files.Read("bin/notes.txt"), "along the path");
}

// A name with a backslash in it would read as two in DOS form, and lead to another file; and no
// relative name would lead anywhere from a folder whose DOS path is longer than a path may be.
TEST_P(EitherBuild, ScrivletRefusesAFolderThatDosCannotName) {
  const TemporaryDrive files;
  // "C:" and the folder's host path make its DOS path.
  const std::string longest(127 - 2 - files.Path().string().size() - 1, 'n');
  // For a root of 17 characters, such as "/tmp/orvex-abcdef", longest has 107: 2 for "C:", 17, 1
  // for the separator and 107 make exactly 127. One more character makes 128, the shortest path
  // that must be refused.
  const std::string tooLong = longest + 'n';
  // The two folders differ on the host but share one DOS form. Their different contents show at
  // the end whether either file was changed by way of the other's name.
  files.Write("a\\b/f.txt", "in a\\b");
  files.Write("a/b/f.txt", "in a/b");
  files.Write("p/q/editor", "another program");
  files.Write(tooLong + "/f.txt", "too deep");
  // copy_file makes no directories, so the folder with the backslash in its name has to exist
  // first.
  std::filesystem::create_directories(files.Path("p\\q"));
  std::filesystem::copy_file(Executable("scrivlet"), files.Path("p\\q/editor"));

  const struct {
    Command command;
    std::string folder, refusal;
  } starts[] = {
      {{Executable("scrivlet"), "f.txt"},
       "a\\b",
       "cannot work in " + files.Path("a\\b").string() + ": a DOS path cannot name"},
      {{files.Path("p\\q/editor"), "f.txt"},
       "a/b",
       "cannot run from " + files.Path("p\\q/editor").string() + ": a DOS path cannot name"},
      {{Executable("scrivlet"), "f.txt"},
       tooLong,
       "cannot work in " + files.Path(tooLong).string() +
           ": its DOS path is longer than 127 characters"},
  };
  for (const auto& [command, folder, refusal] : starts) {
    // The longest refusal has 185 characters, 126 of them the host path. At 80 columns it would
    // wrap, and the search for it in the picture would meet a line break.
    Tmux terminal(command, {.cols = 250, .directory = files.Path(folder)});
    EXPECT_EQ(terminal.WaitForExit(), 2) << refusal;
    EXPECT_TRUE(terminal.Shows(refusal));
  }
  EXPECT_EQ(files.Read("a\\b/f.txt"), "in a\\b");
  EXPECT_EQ(files.Read("a/b/f.txt"), "in a/b");
  EXPECT_EQ(files.Read(tooLong + "/f.txt"), "too deep");

  // The other side of the limit: a DOS path of exactly 127 characters still works.
  files.Write(longest + "/.keep", "");
  Tmux terminal({Executable("scrivlet")}, {.directory = files.Path(longest)});
  EXPECT_TRUE(terminal.Shows("(untitled)"));
}

TEST_P(EitherBuild, ScrivletRefusesAFolderThatIsGone) {
  const TemporaryDrive files;
  files.Write("gone/.keep", "");
  // rmdir takes only an empty folder, so the file that served to make it must go.
  std::filesystem::remove(files.Path("gone/.keep"));
  // The shell removes the folder that it stands in and then becomes the editor, which so starts in
  // a folder without a name. The path after the script is its $0.
  Tmux terminal({"sh", "-c", R"(rmdir "$PWD" && exec "$0" notes.txt)", Executable("scrivlet")},
                {.directory = files.Path("gone")});
  EXPECT_EQ(terminal.WaitForExit(), 2);
  EXPECT_TRUE(terminal.Shows("the current folder has been removed"));
  EXPECT_FALSE(files.Holds("gone"));
}

TEST_P(EitherBuild, ScrivletLeavesAFolderOfMoreFilesThanItsListHoldsByTheList) {
  constexpr int kMostItems = 32767;
  const TemporaryDrive files;
  files.Write("outside.txt", "outside");
  files.Write("many/.keep", "");
  for (int number = 0; number < kMostItems; ++number) {
    const std::string name = "many/" + std::to_string(100000 + number) + ".TXT";
    // The names run from 100000.TXT to 132766.TXT. Opening and closing each file is enough to make
    // it, without the directory check that Write repeats every time.
    close(open(files.Path(name).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
  }

  // The last files have given way in the list, and still open by name.
  Tmux terminal({Executable("scrivlet")}, {.directory = files.Path("many")});
  ASSERT_TRUE(terminal.Shows("(untitled)"));
  terminal.Keys({"M-f", "o"});
  ASSERT_TRUE(terminal.Shows("100000.TXT"));
  terminal.Keys({"M-n"});
  // The last file by name, typed without its extension, which the dialog adds.
  terminal.Type("132766\r");
  ASSERT_TRUE(terminal.Shows("Scrivlet - 132766.TXT"));

  terminal.Keys({"M-f", "o"});
  ASSERT_TRUE(terminal.Shows("100000.TXT"));
  // With the dialog open, this goes to its list of files and not to the menu bar. The drive is the
  // last entry and the parent folder the one before it, so End and Up reach the parent. Each key
  // waits for the effect of the one before.
  terminal.Keys({"M-f"});
  terminal.Keys({"End"});
  ASSERT_TRUE(terminal.Shows("[-C-]"));
  terminal.Keys({"Up"});
  ASSERT_TRUE(terminal.Shows("..\\*.TXT"));
  terminal.Keys({"Enter"});
  ASSERT_TRUE(terminal.Shows("outside.txt"));
  terminal.Keys({"M-n"});
  terminal.Type("outside.txt\r");
  EXPECT_TRUE(terminal.Shows("Scrivlet - outside.txt"));
  terminal.Keys({"M-f", "x"});
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
}

TEST_P(EitherBuild, ScrivletAsksForANameBeforeItLeavesByMouse) {
  const TemporaryDrive files;
  Tmux terminal({Executable("scrivlet")},
                {.rows = 24, .environment = {"NO_COLOR=1"}, .directory = files.Path()});
  ASSERT_TRUE(terminal.Shows("(untitled)"));
  terminal.Type("draft");
  // Locate waits for its text, so each click falls only after the one before has opened the menu
  // or the question that holds the next text.
  for (const char* text : {"File", "Exit", "YES"}) terminal.Click(terminal.Locate(text));
  terminal.Type("new");
  terminal.Click(terminal.Locate("OK"));
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
  // The name was typed as "new"; the extension comes from the editor, in capitals.
  EXPECT_EQ(files.Read("new.TXT"), "draft");
}

// Stripping cuts off the block behind a program, which its tool appends again.
TEST_P(EitherBuild, AStrippedProgramSaysSoInOneLineRatherThanRunWithoutItsMenus) {
  const TemporaryDrive files;
  std::filesystem::copy_file(Executable("ombra1"), files.Path("ombra1"));
  OutputOf({STRIP, files.Path("ombra1")});
  {
    // The inner block ends this terminal before the tool writes to the same file.
    Tmux terminal({files.Path("ombra1")});
    EXPECT_EQ(terminal.WaitForExit(), 2);
    EXPECT_TRUE(terminal.Shows("Stripping has cut off this program's menus and dialogs"));
  }
  OutputOf(
      {TOOLS_DIRECTORY "/ombra1" + std::string(GetParam()) + "_resources", files.Path("ombra1")});
  Tmux terminal({files.Path("ombra1")});
  // The About box opens only if the dialogs are back in the executable, so it proves that the tool
  // has restored them.
  terminal.Keys({"M-Space", "b"});
  EXPECT_TRUE(terminal.Shows("OK"));
  terminal.Keys({"Enter"});
  EXPECT_TRUE(terminal.Lacks("OK"));
  ExpectToClose(terminal);
}

// The name would set the terminal's title, were it written as it is.
TEST_P(EitherBuild, TheToolOfAProgramShowsTheControlBytesOfANameThatItCannotWrite) {
  const TemporaryDrive files;
  // The folder "gone" does not exist, so opening the file fails and the message has to quote the
  // name. The escape and bell bytes must come out as the four characters \x1b and \x07 each.
  Process tool({TOOLS_DIRECTORY "/ombra1" + std::string(GetParam()) + "_resources",
                files.Path("gone/\x1b]2;taken\x07")});
  EXPECT_EQ(tool.WaitForExit(), 1);
  EXPECT_EQ(tool.Output(),
            files.Path("gone").string() + "/\\x1b]2;taken\\x07: No such file or directory\n");
}

TEST_P(EitherBuild, EachOmbraShowsItsAboutBox) {
  for (const std::string number : {"1", "2", "3"}) {
    Tmux terminal({Executable("ombra" + number)});
    terminal.Click(terminal.Locate("≡"));
    terminal.Click(terminal.Locate("About Ombra" + number));
    terminal.Click(terminal.Locate("OK"));
    // The keys that close the program must not reach the About box, so the test first waits until
    // it is gone.
    EXPECT_TRUE(terminal.Lacks("OK"));
    ExpectToClose(terminal);
  }
}

TEST_P(EitherBuild, TintrolTakesKeysFromTheStart) {
  Tmux terminal({Executable("tintrol")}, {.cols = 200, .rows = 50});
  ASSERT_TRUE(terminal.Shows("Tintrol Scrollbars"));
  // End takes the first value to 255, Tab moves on to the second, and a page down takes that to 16
  // while the third stays 0.
  terminal.Keys({"End", "Tab", "NPage"});
  EXPECT_TRUE(terminal.Shows(" 255 "));
  EXPECT_TRUE(terminal.Shows(" 16        0"));
  terminal.Click(terminal.Locate("≡"));
  terminal.Click(terminal.Locate("Close"));
  EXPECT_EQ(terminal.WaitForExit(), 0) << terminal.Picture();
}

TEST(Programs, NumbrixCalculates) {
  Tmux terminal({Built("numbrix")});
  ASSERT_TRUE(terminal.Shows("Numbrix"));
  // The calculator works in hexadecimal: BEEE and 1 make BEEF.
  terminal.Type("beee+1");
  terminal.Click(terminal.Locate("Equals"));
  EXPECT_TRUE(terminal.Shows("BEEF"));
  ExpectToClose(terminal);
}

// The processor time of the command that the pane runs, from the scheduler's count for each of its
// threads.
std::chrono::nanoseconds ProcessorTime(const Tmux& terminal) {
  // The pane's own process is the wrapping shell, and the command is its child. This holds only
  // while the command runs, since the shell turns into cat afterwards.
  const std::string shell = terminal.Ask("#{pane_pid}");
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  std::string program;
  children >> program;
  std::chrono::nanoseconds total{};
  for (const auto& thread : std::filesystem::directory_iterator("/proc/" + program + "/task")) {
    std::ifstream counts(thread.path() / "schedstat");
    long long onProcessor = 0;
    // The first number in schedstat is the time spent on a processor, in nanoseconds.
    counts >> onProcessor;
    total += std::chrono::nanoseconds(onProcessor);
  }
  return total;
}

TEST_P(EitherBuild, EveryProgramThatWaitsForInputUsesNoProcessorTime) {
  struct Waiting {
    std::string program;
    std::string started;
    std::vector<std::string> keys;  // that lead to the wait
    std::string shown;
  };
  std::vector<Waiting> cases = {
      {"scrivlet", "(untitled)", {}, "(untitled)"},
      {"scrivlet", "(untitled)", {"M-f", "o"}, "Cancel"},
      {"ombra1", "Ombrelia", {}, "Ombrelia"},
      {"ombra2", "Ombrelia", {"M-Space", "b"}, "OK"},
      {"ombra3", "Ombrelia", {"M-Space"}, "Close"},
      {"tintrol", "Tintrol Scrollbars", {}, "Tintrol Scrollbars"},
  };
  if (std::string(GetParam()).empty()) cases.push_back({"numbrix", "Numbrix", {}, "Numbrix"});

  // All wait side by side, so that one stretch of time measures every one of them.
  std::deque<Tmux> terminals;
  for (const auto& [program, started, keys, shown] : cases) {
    // A Tmux can be neither copied nor moved, because its TemporaryDrive cannot. A deque builds it
    // in place and never shifts it when it grows, as a vector would.
    Tmux& terminal = terminals.emplace_back(Command{Executable(program)});
    ASSERT_TRUE(terminal.Shows(started));
    for (const std::string& key : keys) {
      // Keys go one by one with a pause, so that a menu is open before the letter that picks from
      // it arrives.
      terminal.Keys({key});
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(terminal.Shows(shown));
  }
  // Work left over from starting and drawing should be done before the first reading, or it would
  // count as time spent waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  std::vector<std::chrono::nanoseconds> before;
  for (const Tmux& terminal : terminals) before.push_back(ProcessorTime(terminal));
  std::this_thread::sleep_for(std::chrono::seconds(2));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // One millisecond in two seconds is 0.05 percent. A program that woke every 10 milliseconds to
    // look for input would wake 200 times, with 5 microseconds for each.
    EXPECT_LT(ProcessorTime(terminals[i]) - before[i], std::chrono::milliseconds(1))
        << cases[i].program << " after " << testing::PrintToString(cases[i].keys);
  }
}

TEST(Programs, AGuiBuildExportsItsProcedures) {
  const std::pair<const char*, std::vector<std::string>> builds[] = {
      {"scrivlet-gui",
       {"ABOUTDLGPROC", "PRINTDLGPROC", "FILEOPENDLGPROC", "FILESAVEDLGPROC", "ABORTPROC"}},
      {"ombra1-gui", {"ABOUTDLGPROC"}},
      {"ombra2-gui", {"ABOUTDLGPROC"}},
      {"ombra3-gui", {"ABOUTDLGPROC", "ELLIPPUSHWNDPROC"}},
      {"tintrol-gui", {"TINTROLDLG"}},
  };
  // The names are copied out of the constant table, so that the one common to all these builds can
  // be added.
  for (auto [build, names] : builds) {
    names.emplace_back("WNDPROC");
    const std::string exports = OutputOf({"nm", "--dynamic", "--defined-only", Built(build)});
    for (const std::string& name : names) {
      // The blank before and the line feed after make the match cover the whole name; otherwise
      // ELLIPPUSHWNDPROC would pass for WNDPROC. The T marks a global symbol in the code section.
      EXPECT_NE(exports.find(" T " + name + '\n'), std::string::npos) << build << ' ' << name;
    }
  }
}

}  // namespace
}  // namespace orvex::test
