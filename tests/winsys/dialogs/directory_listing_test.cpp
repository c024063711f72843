/*
 * Fills a list box from a directory on a temporary drive and checks the entries, the label and the
 * path pieces that a selection gives. List calls DlgDirList, which on success also makes the
 * listed directory current, so later relative paths start from there. Entries, Label and Selection
 * read the results back from the controls. One test sends LB_DIR straight to the list box, to see
 * what is left out when room runs short.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <orvex.h>

#include "platform/pc/dos_files.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {
namespace {

using Names = std::vector<std::string>;

constexpr WORD kList = 1;
constexpr WORD kLabel = 2;

class DirectoryListing : public testing::Test {
 protected:
  DirectoryListing() {
    // DOS would read those with a backslash, a colon or a wildcard as something else, and the list
    // would read a file named like a directory's entry, or a directory like a drive's, as another
    // place, so none of them is ever listed.
    for (const char* name : {"top.txt", "docs/Beta.TXT", "docs/alpha.txt", "docs/notes.md",
                             "docs/.secret.txt", "docs/-x/inner", "docs/a\\b.txt", "docs/c\\d/e",
                             "docs/a:b.txt", "docs/c:/e", "docs/beta.txt:", "docs/b*.txt",
                             "docs/b?.txt", "docs/[-C-]", "docs/[..]", "docs/-A-/f"}) {
      drive.Write(name, "");
    }
    CreateWindow("LISTBOX", "", WS_CHILD | WS_BORDER, 0, 1, 20, 9, dialog, kList, 0, nullptr);
    CreateWindow("TEXT", "", WS_CHILD, 0, 0, 30, 1, dialog, kLabel, 0, nullptr);
    DlgShow(dialog);
  }

  // Drive A has no disk in it.
  pc::Settings Machine() const {
    pc::Settings settings = drive.Settings();
    settings.drives.push_back({.letter = 'A', .root = drive.Path(), .ready = false});
    return settings;
  }

  // The pattern that the call leaves in the path, or nothing when it fails.
  std::optional<std::string> List(std::string path, WORD attributes = 0) const {
    // The call writes the remaining pattern back into this buffer, so it gets at least kPathSize
    // characters, and a longer path keeps its own length.
    path.resize(std::max<std::size_t>(path.size(), kPathSize));
    if (!DlgDirList(dialog, path.data(), kList, kLabel, attributes)) return std::nullopt;
    return path.c_str();
  }

  // The last `count` of them, or all.
  Names Entries(std::optional<int> count = std::nullopt) const {
    const int all = SendDlgItemMessage(dialog, kList, LB_GETCOUNT, 0, 0);
    Names names(std::min(all, count.value_or(all)));
    // Starts at the first of the wanted tail: with 6 entries and a count of 2 the index begins at
    // 4.
    for (WPARAM index = all - names.size(); std::string & name : names) {
      // The length leaves out the terminator, which LB_GETTEXT writes over the string's own.
      name.resize(SendDlgItemMessage(dialog, kList, LB_GETTEXTLEN, index, 0));
      SendDlgItemMessage(dialog, kList, LB_GETTEXT, index++, ToLParam(name.data()));
    }
    return names;
  }

  std::string Label() const {
    std::array<char, kPathSize> text{};
    GetDlgItemText(dialog, kLabel, text.data(), text.size());
    return text.data();
  }

  std::pair<std::string, BOOL> Selection() const {
    // The mark shows whether the call wrote anything: with nothing selected it must leave an empty
    // string.
    std::array<char, kPathSize> piece{'?'};
    const BOOL isPlace = DlgDirSelect(dialog, piece.data(), kList);
    return {piece.data(), isPlace};
  }

  // The order of these members matters: Machine reads the drive to set up the screen, and the
  // dialog needs the screen running.
  TemporaryDrive drive;
  Screen screen{Machine()};
  HWND dialog = CreateDialogWindow(0, {0, 0, 40, 12}, "", kDefaultAttr, 0, nullptr, 0, nullptr);
};

TEST_F(DirectoryListing, ListsMatchingFilesAndDirectoriesAndThenTheDrives) {
  // The path is matched without regard to case, and the label shows the directory's name as it is
  // on the disk.
  EXPECT_EQ(List("DOCS/*.txt", DDL_DIRECTORY | DDL_DRIVES), "*.txt");
  EXPECT_EQ(Label(), "C:\\docs");
  // Files come first, sorted without regard to case, then directories, then drives. The pattern
  // limits files alone, so [-x] is listed under *.txt. Drive A appears although it isn't ready.
  EXPECT_EQ(Entries(), (Names{"alpha.txt", "Beta.TXT", "[-x]", "[..]", "[-A-]", "[-C-]"}));
  EXPECT_TRUE(screen.Shows("alpha.txt"));
  EXPECT_EQ(Selection(), std::pair(std::string(), FALSE));
}

TEST_F(DirectoryListing, EveryEntryLeadsToWhatItLists) {
  List("docs\\*.*", DDL_DIRECTORY | DDL_DRIVES);
  EXPECT_EQ(Entries(),
            (Names{"alpha.txt", "Beta.TXT", "notes.md", "[-x]", "[..]", "[-A-]", "[-C-]"}));
}

TEST_F(DirectoryListing, AttributesChooseTheFiles) {
  List("docs\\*.txt", DDL_HIDDEN);
  EXPECT_EQ(Entries(), (Names{".secret.txt", "alpha.txt", "Beta.TXT"}));
  // An empty path means *.* in the current directory, which the call before has set to docs.
  List("", DDL_EXCLUSIVE | DDL_HIDDEN);
  EXPECT_EQ(Entries(), Names{".secret.txt"});
  List("\\", DDL_EXCLUSIVE | DDL_DIRECTORY);
  // The directory matches twice, once as an entry with the exclusive attribute and once in
  // brackets as a place to go.
  EXPECT_EQ(Entries(), (Names{"docs", "[docs]"}));
}

TEST_F(DirectoryListing, APathLeadsToItsDirectory) {
  const struct {
    const char *path, *directory, *pattern;
  } cases[] = {{"", "C:\\docs", "*.*"},    {"..", "C:\\", "*.*"},
               {"\\", "C:\\", "*.*"},      {"\\*.t?t", "C:\\", "*.t?t"},
               {"c:", "C:\\docs", "*.*"},  {"C:\\", "C:\\", "*.*"},
               {"c:a*", "C:\\docs", "a*"}, {"-x\\", "C:\\docs\\-x", "*.*"}};
  for (const auto& [path, directory, pattern] : cases) {
    // Each successful call changes the directory, so each case starts again from docs.
    pc::ChangeDirectory("\\docs");
    EXPECT_EQ(List(path), pattern) << path;
    EXPECT_EQ(Label(), directory) << path;
  }
}

TEST_F(DirectoryListing, APathThatLeadsNowhereChangesNothing) {
  const std::string outer(100, 'o');
  const std::string inner(40, 'i');
  drive.Write(outer + "/file", "");
  drive.Write(outer + '/' + inner + "/file", "");
  ASSERT_TRUE(List(outer));

  // "file" exists but is no directory. The directory named by inner exists too, but its full path
  // would be 3 + 100 + 1 + 40 = 144 characters long, which is refused.
  for (const std::string& path : Names{"missing", "file", "Q:", inner, std::string(200, '*')}) {
    EXPECT_EQ(List(path), std::nullopt) << path;
    EXPECT_EQ(Entries(), Names{"file"});
    EXPECT_EQ(Label(), "C:\\" + outer);
    // A failed call leaves the current directory in step with the label.
    EXPECT_EQ(pc::CurrentDirectory(), Label());
  }
}

TEST_F(DirectoryListing, ADriveThatIsNotReadyIsReported) {
  List("");
  // A value that the call can't return, so the check below shows that it finished.
  std::optional<std::string> pattern = "waiting";
  // The call waits in an error box until a key is typed, so it runs through Start while the test
  // goes on.
  screen.Start([&] { pattern = List("a:"); });
  EXPECT_TRUE(screen.Shows("ERROR!"));
  EXPECT_TRUE(screen.Shows("DRIVE NOT READY! on drive A:"));
  screen.Type({kKeyEnter});
  EXPECT_EQ(pattern, std::nullopt);
  EXPECT_EQ(Entries(), Names{"top.txt"});
  EXPECT_EQ(pc::CurrentDirectory(), "C:\\");
  EXPECT_TRUE(List("c:"));
}

TEST_F(DirectoryListing, LongNamesAreListedWhole) {
  const std::string name = std::string(200, 'n') + ".log";
  drive.Write(name, "");
  List("*.log");
  EXPECT_EQ(Entries(), Names{name});
}

// A list holds 32767 entries. Those that it held before leave the room for the rest, and while
// there is less room than entries, the listing fills it.
TEST_F(DirectoryListing, TheWayOutStaysWhenTheListHasNoRoomForEveryEntry) {
  constexpr int kMostItems = 32767;
  // Room goes first to the parent directory, then to drives, other directories and files. With
  // room for 5 of the 6 entries Beta.TXT is dropped.
  const std::pair<int, Names> cases[] = {
      {2, {"[..]", "[-A-]"}},
      {3, {"[..]", "[-A-]", "[-C-]"}},
      {5, {"alpha.txt", "[-x]", "[..]", "[-A-]", "[-C-]"}},
      {7, {"alpha.txt", "Beta.TXT", "[-x]", "[..]", "[-A-]", "[-C-]"}},
  };
  // Without this each of the 32767 additions could redraw the list.
  ListBoxSetRedraw(GetDlgItem(dialog, kList), FALSE);
  for (int item = 0; item < kMostItems; ++item) {
    SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, ToLParam("before"));
  }
  for (const auto& [room, tail] : cases) {
    // Counts down from a full list, so each case has to leave it full for the next. The last one,
    // with 6 entries in a room of 7, may leave a gap. The rooms grow, so each deletion also
    // removes the whole listing of the case before.
    for (int count = kMostItems; count > kMostItems - room; --count) {
      SendDlgItemMessage(dialog, kList, LB_DELETESTRING, count - 1, 0);
    }
    // The same relative path works in each round because LB_DIR leaves the current directory
    // alone.
    SendDlgItemMessage(dialog, kList, LB_DIR, DDL_DIRECTORY | DDL_DRIVES, ToLParam("docs\\*.txt"));
    // Takes one entry more than expected, to see that an old one stands right before the listing.
    Names entries = Entries(tail.size() + 1);
    EXPECT_EQ(entries.front(), "before") << room;
    entries.erase(entries.begin());
    EXPECT_EQ(entries, tail) << room;
  }
}

TEST_F(DirectoryListing, AnEntryBecomesAPieceOfAPath) {
  const struct {
    std::string entry, piece;
    BOOL isPlace;
  } cases[] = {{"[sub]", "sub\\", TRUE},
               {"[..]", "..\\", TRUE},
               {"[-B-]", "B:", TRUE},
               {"[-x]", "-x\\", TRUE},
               {"[-B-side]", "-B-side\\", TRUE},
               {"[draft].txt", "[draft].txt", FALSE},
               {std::string(127, 'n'), std::string(127, 'n'), FALSE},
               {'[' + std::string(127, 'n') + ']', "", FALSE}};
  for (const auto& [entry, piece, isPlace] : cases) {
    // Each entry goes in at the top, so index 0 selects the newest.
    SendDlgItemMessage(dialog, kList, LB_INSERTSTRING, 0, ToLParam(entry.c_str()));
    SendDlgItemMessage(dialog, kList, LB_SETCURSEL, 0, 0);
    EXPECT_EQ(Selection(), std::pair(piece, isPlace)) << entry;
  }
}

}  // namespace
}  // namespace orvex::test
