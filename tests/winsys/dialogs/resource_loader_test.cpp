// The loader on bytes written out by hand, so that it cannot agree with the writer on a mistake.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include <orvex.h>

#include "tests/support/fresh_process.h"
#include "tests/support/holdings.h"
#include "tests/support/screen.h"
#include "tests/support/temporary_drive.h"
#include "tests/winsys/dialogs/sample_resources.h"

namespace orvex::test {
namespace {

using namespace std::string_literals;

// Writes each value as 16 bits with the low byte first: 300, or 0x012C, becomes 2C 01. Higher bits
// are dropped, so a 32-bit value is passed as two words, the value itself and the value shifted
// right by 16.
std::string Words(std::initializer_list<std::size_t> words) {
  std::string bytes;
  for (const std::size_t word : words)
    bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
  return bytes;
}

// The header takes 1 + 2 + 1 + 8 + 1 = 13 bytes, with the size of the data as two words, low one
// first. Offsets written out elsewhere count on these 13 bytes.
std::string Entry(WORD type, WORD number, const std::string& data) {
  return '\xFF' + Words({type}) + '\xFF' + Words({number, 0, data.size(), data.size() >> 16}) +
         '\xAE' + data;
}

// The header is six words, 12 bytes, and so the names start at 12 plus the length of the entries.
// Offsets count from the start of the block, whatever stands before it in the file.
std::string Block(const std::string& entries, const std::string& names = "") {
  const std::size_t namesAt = 12 + entries.size();
  return Words({0x0031, 0x1234, namesAt, namesAt >> 16, names.size(), 0}) + entries + names;
}

// The blocks of strings stand in an entry of their own, whose data starts at offset 25.
std::string HandWrittenBlock() {
  // The first two strings take 4 + 10 and 4 + 3 bytes, so they fill offsets 25 to 46, and "far"
  // goes from 46 to 53.
  const std::string strings = Words({1, 10}) + "0123456789" + Words({2, 3}) + "two" +  //
                              Words({300, 3}) + "far";
  // Two rows, each with a first string id, a start and an end, all as pairs of words. String 300
  // is found through the row that begins at 288. A change to the strings, or an entry put before
  // them, means new offsets here.
  const std::string directory = Words({2, 0, 0, 25, 0, 46, 0, 288, 0, 46, 0, 53, 0});
  // Each level opens with its number of items: 2 at the top, 3 inside File, 1 inside More. An item
  // with 0x0040 is followed at once by its own level, so "Help" after "Deep" belongs to the top
  // again.
  const std::string menu = Words({2, 0x0040, 0, 0, 5}) + "~File" +  //
                           Words({3, 0, 0x0100, 10, 4}) + "~New" +  //
                           Words({0x1000, 0, 0}) +                  //
                           Words({0x0040, 0, 0, 4}) + "More" +      //
                           Words({1, 0x0400, 0, 11, 4}) + "Deep" +  //
                           Words({0, 0, 12, 4}) + "Help";
  // The dialog stands at column 3, row 2, and is 14 wide and 4 high. Its controls use the same
  // coordinates: Label at 5, 3 lies two columns right of the dialog's left edge and one row below
  // its top.
  const std::string dialog = Words({2, 7, 3, 2, 14, 4, 0x00FF, 0, 0, 2}) + "Hi" +  //
                             Words({0x0106}) + "DIALOG" +                          //
                             Words({9, 0xFFFF, 5, 3, 5, 1, 0x00FF, 5}) + "Label" + Words({0, 0}) +
                             Words({20, 30, 5, 4, 7, 1, 0x00FF, 3}) + "Box" +
                             Words({0, 0x0040, 8}) + "checkbox";
  // Two cells wide and one high; the data gives a character and then its colour for each cell.
  const std::string icon = Words({0x0103, 0, 0, 2, 1, 0, 0, 0xFFFF, 0, 0, 0, 0}) + "<\x1E>\x2F";
  // The names give SAMPLE the number 0xFFFF, which the entries carry, while Other gets 0xFFFE,
  // which no entry has.
  return Block(Entry(99, 1, strings) + Entry(5, 0, directory) + Entry(3, 0xFFFF, menu) +
                   Entry(4, 0xFFFF, dialog) + Entry(6, 0xFFFF, icon) +
                   Entry(8, 0xFFFF, Words({2, kKeyF1, 10, 0, 0})),
               Words({0xFFFE, 6}) + "Other\0"s + Words({0xFFFF, 7}) + "SAMPLE\0"s);
}

// Both images hold a block of their own, which is not the program's.
std::string MzImage(std::size_t size) {
  // The header gives the bytes in the last 512-byte page and the number of pages: 700 becomes 188
  // and 2, that is 512 + 188.
  std::string image = "MZ" + Words({size % 512, size / 512 + 1}) + Block("");
  image.resize(size);
  return image;
}

// The image ends where its last part ends. With sections that is their table, 400 + 2 * 64 = 528;
// without, the segment, 200 + 100 = 300. The 12 bytes of the inner block end exactly there, so a
// search that starts too early finds that block instead. The segment's 900 is its size in memory
// and must not be used.
std::string ElfImage(bool withSections) {
  const auto wide = [](std::size_t value) { return Words({value, 0, 0, 0}); };
  std::string image = "\177ELF\2\1\1" + std::string(9, '\0') + Words({2, 62, 1, 0}) + wide(0) +
                      wide(64) + wide(withSections ? 400 : 0) +
                      Words({0, 0, 64, 56, 1, 64, withSections ? 2U : 0U, 0});
  image += Words({1, 0, 5, 0}) + wide(200) + wide(0) + wide(0) + wide(100) + wide(900) + wide(0);
  image.resize(withSections ? 516 : 288);
  return image + Block("");
}

// The buffer has one character more than the maximum passed on, and is then cut to the length that
// LoadString returns, so a string that is not there gives an empty text.
std::string StringOf(HINSTANCE file, WORD id, int maximum = 20) {
  std::string text(maximum + 1, '?');
  text.resize(LoadString(file, id, text.data(), maximum));
  return text;
}

std::string ItemText(HMENU menu, WORD id) {
  std::array<char, 20> text{};
  GetMenuString(menu, id, text.data(), text.size(), MF_BYCOMMAND);
  return text.data();
}

// Checks the content of HandWrittenBlock, from an opened file or, with 0, from the running
// program. It closes the file at the end, so the caller must not use the handle afterwards.
void ExpectHandWrittenResources(Screen& screen, HINSTANCE file) {
  const HMENU menu = LoadMenu(file, "sample");
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 3);
  EXPECT_EQ(ItemText(menu, 10) + ItemText(menu, 11) + ItemText(menu, 12), "~NewDeepHelp");
  EXPECT_TRUE(GetMenuState(menu, 10, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_TRUE(GetMenuState(menu, 11, MF_BYCOMMAND) & MF_GRAYED);
  // The name is known, but no menu has its number.
  EXPECT_EQ(LoadMenu(file, "other"), 0);

  const HWND dialog = CreateDialog(file, MAKEINTRESOURCE(0xFFFF), 0, nullptr);
  // The caption is centred: 3 + (14 - 2) / 2 = 9.
  EXPECT_EQ(screen.Locate("Hi"), (POINT{9, 2}));
  EXPECT_EQ(screen.Picture({3, 3, 16, 5}),
            "║ Label      ║\n"
            "║ [ ] Box    ║\n"
            "╚════════════╝\n");
  EXPECT_TRUE(GetWindowStyle(GetDlgItem(dialog, 30)) & WS_TABSTOP);

  DrawIcon(0, 30, 0, LoadIcon(file, "Sample"));
  EXPECT_EQ(screen.Picture({30, 0, 31, 0}) + screen.Colors({30, 0, 31, 0}), "<>\n1E 2F\n");

  // A key that is found has its command put in wParam, which is how the table's 10 for F1 can be
  // read back.
  MSG key{.message = WM_KEYDOWN, .wParam = kKeyF1};
  EXPECT_TRUE(TranslateAccelerator(dialog, LoadAccelerators(file, "Sample"), &key));
  EXPECT_EQ(key.wParam, 10);

  // The limit of 5 cuts the ten digits to "01234", and the jump to 300 and back to 2 crosses from
  // one block of strings to the other.
  EXPECT_EQ(StringOf(file, 1, 5) + StringOf(file, 300) + StringOf(file, 2), "01234fartwo");
  EXPECT_EQ(StringOf(file, 3) + StringOf(file, 16), "");
  ResCloseFile(file);
  EXPECT_EQ(Holdings::Now().files, 0);
}

// The drive must outlive the screen that is made from these settings, since they name a file on
// it.
pc::Settings RunningProgram(const TemporaryDrive& drive, const std::string& bytes) {
  drive.Write("bin/program", bytes);
  pc::Settings settings = drive.Settings();
  settings.programPath = drive.Path("bin/program");
  return settings;
}

TEST(ResourceLoader, FindsTheBlockBehindAnImage) {
  // In the second image the block starts at 700 + 508 + 2 = 1210, so its four-byte signature
  // crosses 1212, which is 512 bytes past the end of the image. The two bytes before it look like
  // the start of a signature and must not put the search off.
  const std::string images[] = {
      MzImage(700),
      MzImage(700) + std::string(508, '\0') + "\x31\0"s,  // the signature straddles two reads
      ElfImage(true),
      ElfImage(false),
  };
  for (const std::string& image : images) {
    InFreshProcess([&image] {
      const TemporaryDrive drive;
      Screen screen(RunningProgram(drive, image + HandWrittenBlock()));
      ExpectHandWrittenResources(screen, 0);
      return std::string();
    });
  }
}

TEST(ResourceLoader, AProgramWithoutABlockHasNoResources) {
  const TemporaryDrive drive;
  // The image's own block does not count, and the three bytes behind it are a signature that
  // breaks off before its fourth.
  const Screen screen(RunningProgram(drive, MzImage(700) + "\x31\0\x34"s));
  const Holdings before = Holdings::Now();
  EXPECT_EQ(LoadAndDiscardSample(0), 0);
  EXPECT_EQ(DialogBox(0, kSampleName, 0, nullptr), 0);
  EXPECT_EQ(ResOpenFile(nullptr), 0);
  EXPECT_EQ(Holdings::Now(), before);
}

// A file whose names are numbered otherwise than the program's, and whose string 1 is "file".
std::string OtherFile() {
  // The menu entry ends at 12 + 13 + 14 = 39 and the next header at 52, so the string block runs
  // from 52 to 60, as the directory says.
  const std::string menu = Words({1, 0, 0, 20, 4}) + "Mine";
  return Block(Entry(3, 0xFFF0, menu) + Entry(99, 1, Words({1, 4}) + "file") +
                   Entry(5, 0, Words({1, 0, 0, 52, 0, 60, 0})),
               Words({0xFFF0, 7}) + "SAMPLE\0"s + Words({0xFFFF, 6}) + "Other\0"s);
}

TEST(ResourceLoader, EachCallReadsTheFileThatItNames) {
  const TemporaryDrive drive;
  drive.Write("other.res", OtherFile());
  Screen screen(RunningProgram(drive, MzImage(700) + HandWrittenBlock()));
  const HINSTANCE program = ResOpenFile(nullptr);
  const HINSTANCE other = ResOpenFile("other");

  EXPECT_EQ(GetMenuItemCount(LoadMenu(program, "sample")), 2);
  EXPECT_EQ(ItemText(LoadMenu(other, "sample"), 20), "Mine");
  EXPECT_EQ(LoadMenu(program, "other"), 0);
  // Here "other" has the number 0xFFFF, which is the program's menu but none in this file: numbers
  // must not carry over from one file to another.
  EXPECT_EQ(LoadMenu(other, "other"), 0);
  EXPECT_EQ(GetMenuItemCount(LoadMenu(0, "Sample")), 2);
  EXPECT_EQ(ItemText(LoadMenu(other, "Sample"), 20), "Mine");

  // Going back and forth between the files would show a string kept from the wrong one, as both
  // have a string 1.
  EXPECT_EQ(StringOf(other, 1) + StringOf(0, 1) + StringOf(other, 1), "file0123456789file");
  EXPECT_EQ(StringOf(0, 2) + StringOf(program, 2) + StringOf(0, 300), "twotwofar");
  // The loaders' own look-ups in the program leave the file that the program opened last, whose
  // names stay when it is closed, until the program opens another.
  EXPECT_EQ(ResIdFromName("sample"), 0xFFF0);
  ResCloseFile(other);
  EXPECT_EQ(ResIdFromName("sample"), 0xFFF0);
  EXPECT_EQ(LoadMenu(0, "other"), 0);  // opens the program again on the file that was closed
  // Both names answer as the other file numbers them, although the program's file was read just
  // before.
  EXPECT_EQ(ResIdFromName("Sample") + ResIdFromName("other"), 0xFFF0 + 0xFFFF);
  ResCloseFile(program);
  EXPECT_EQ(ResIdFromName("sample"), 0xFFF0);
  EXPECT_EQ(Holdings::Now().files, 0);
  ResCloseFile(ResOpenFile(nullptr));
  // Now the program's own numbering holds, with 0xFFFF for "sample"; the unknown "more" adds 0.
  EXPECT_EQ(ResIdFromName("sample") + ResIdFromName("more"), 0xFFFF);
}

// Tests on a resource file while the program itself is empty, so that whatever loads comes from
// the file. The drive is declared before the screen because Machine(), which sets the screen up,
// already uses it.
class ResourceFile : public testing::Test {
 protected:
  pc::Settings Machine() const {
    pc::Settings settings = RunningProgram(drive, "");
    settings.searchPath = drive.Path("lib");
    return settings;
  }

  // Writes over the file of an earlier call and opens it by its name without the extension.
  HINSTANCE Open(const std::string& bytes) const {
    drive.Write("file.res", bytes);
    return ResOpenFile("file");
  }

  TemporaryDrive drive;
  Screen screen{Machine()};
};

TEST_F(ResourceFile, ServesInPlaceOfTheProgram) {
  ExpectHandWrittenResources(screen, Open(HandWrittenBlock()));
}

TEST_F(ResourceFile, IsFoundBesideTheProgramAndAlongThePath) {
  // The first lies beside the program and the second on the search path, both found without their
  // extension; the third has none and is found by a path with a backslash.
  for (const char* name : {"bin/near.res", "lib/far.res", "a.b/plain"})
    drive.Write(name, Block(""));
  for (const char* name : {"near", "far", "a.b\\plain"}) EXPECT_NE(ResOpenFile(name), 0) << name;
  // A name of 304 characters has to be refused.
  EXPECT_EQ(ResOpenFile("far."s.append(300, 'x').c_str()), 0);
}

TEST_F(ResourceFile, WithoutNamesAnswersOnlyToNumbers) {
  // Opens a file with names first, so that names kept from it would be noticed when the next file
  // has none.
  Open(HandWrittenBlock());
  const HINSTANCE file = Open(Block(Entry(9, 1, "x") + Entry(3, 0xFFFF, Words({0}))));
  EXPECT_EQ(LoadMenu(file, kSampleName), 0);

  DWORD position = 0;
  WORD size = 0;
  EXPECT_TRUE(ResFind(file, MAKEINTRESOURCE(0xFFFF), MAKEINTRESOURCE(RT_MENU), &position, &size));
  // 12 for the block's header, 13 + 1 for the first entry and 13 for the header of the second make
  // 39.
  EXPECT_EQ(position, 39U);
  EXPECT_EQ(size, 2);
}

TEST_F(ResourceFile, WhatIsTooLargeOrTooDeepIsRefused) {
  const auto keys = [](std::size_t count) { return Words({count}) + std::string(4 * count, 'k'); };
  std::string nest;
  // Each level takes 10 bytes, so 6000 of them stay below 64 KB and the menu is refused for its
  // depth, not for its size.
  for (int level = 0; level < 6000; ++level) nest += Words({1, 0x0040, 0, 0, 0});
  // The size 0x10002 has 2 as its low word, so a loader that ignored the high word would see a
  // valid empty menu. The icon claims 0x8000 by 0x8000 cells, a product whose low 16 bits are
  // zero, with four bytes of data.
  const HINSTANCE file =
      Open(Block(Entry(8, 1, keys(255)) + Entry(8, 2, keys(256)) + Entry(3, 1, nest + Words({0})) +
                 Entry(3, 2, std::string(0x10002, '\0')) +
                 Entry(6, 1, Words({0x0103, 0, 0, 0x8000, 0x8000, 0, 0, 1, 0, 0, 0, 0}) + "xxxx")));

  EXPECT_NE(LoadAccelerators(file, MAKEINTRESOURCE(1)), 0);
  EXPECT_EQ(LoadAccelerators(file, MAKEINTRESOURCE(2)), 0);
  EXPECT_EQ(LoadMenu(file, MAKEINTRESOURCE(1)), 0);
  EXPECT_EQ(LoadMenu(file, MAKEINTRESOURCE(2)), 0);
  EXPECT_EQ(LoadIcon(file, MAKEINTRESOURCE(1)), 0);
  EXPECT_EQ(Holdings::Now().windows, 0U);
}

// A table's count holds the entry with key 0 that closes it, by hand as from the writer.
TEST_F(ResourceFile, AFullTableOfKeysLoadsWithItsClosingKey) {
  // One key more than a table may hold; key k gives the command 1000 + k.
  std::vector<ACCEL> keys;
  for (WORD key = 1; key <= kMostAccelerators + 1; ++key) keys.push_back({key, WORD(key + 1000)});
  // Writes the first keys of the list and then the closing pair of zeros, which is included in the
  // count.
  const auto closed = [&keys](std::size_t count) {
    std::string data = Words({count + 1});
    for (std::size_t key = 0; key < count; ++key) data += Words({keys[key].key, keys[key].command});
    return data + Words({0, 0});
  };
  const HWND window = CreateWindow("Normal", "", 0, 0, 0, 10, 5, 0, 0, 0, nullptr);
  // Gives the command that the table has for a key, or 0 if the key is not in it.
  const auto command = [window](HACCEL table, WORD key) {
    MSG msg{.message = WM_KEYDOWN, .wParam = key};
    return TranslateAccelerator(window, table, &msg) ? msg.wParam : 0;
  };
  const auto expectFull = [&command](HACCEL table) {
    EXPECT_EQ(command(table, 1), 1001);
    EXPECT_EQ(command(table, kMostAccelerators), 1000 + kMostAccelerators);
    EXPECT_EQ(command(table, kMostAccelerators + 1), 0);
  };

  const HINSTANCE handWritten = Open(
      Block(Entry(8, 1, closed(kMostAccelerators)) + Entry(8, 2, closed(kMostAccelerators + 1))));
  expectFull(LoadAccelerators(handWritten, MAKEINTRESOURCE(1)));
  EXPECT_EQ(LoadAccelerators(handWritten, MAKEINTRESOURCE(2)), 0);

  // The writer adds the closing key itself, so it too must refuse the list as it stands and take
  // it once the last key is removed.
  EXPECT_FALSE(resources::WriteBlock({{resources::Accelerators{kSampleName, keys}}}));
  keys.pop_back();
  expectFull(LoadAccelerators(Open(BlockBytes({{resources::Accelerators{kSampleName, keys}}})),
                              kSampleName));
}

TEST_F(ResourceFile, AMenuTemplateCannotSeizeAnotherMenuOrGiveCommands) {
  const HMENU other = CreateMenu();
  // The first item asks for a popup and gives the other menu's handle as its id; the second
  // carries flags that tell menu calls to delete or insert. Both have to load as plain items.
  const std::string items = Words({2, 0, MF_POPUP, other, 1}) + 'a' +
                            Words({MF_DELETE | MF_INSERT | MF_BYPOSITION, 0, 9, 1}) + 'b';
  const HMENU menu = LoadMenu(Open(Block(Entry(3, 1, items))), MAKEINTRESOURCE(1));
  EXPECT_EQ(GetSubMenu(menu, 0), 0);
  EXPECT_EQ(GetMenuItemID(menu, 1), 9);
  // If the loader had taken the other menu as a popup, destroying this one would destroy it too.
  DestroyMenu(menu);
  EXPECT_TRUE(IsWindow(other));
}

TEST_F(ResourceFile, ReadsWhatTheWriterWrote) {
  const HINSTANCE file = Open(BlockBytes(SampleResources()));
  EXPECT_EQ(LoadAndDiscardSample(file), kSampleLoads);
  EXPECT_EQ(ItemText(LoadMenu(file, kSampleName), 11), "~Deep");
  EXPECT_EQ(StringOf(file, 300) + StringOf(file, 2), "far awaysecond");
  DrawIcon(0, 0, 0, LoadIcon(file, kSampleName));
  EXPECT_EQ(screen.Picture({0, 0, 1, 1}), "/\\\n\\/\n");

  // 0x10000 bytes are one more than 16 bits can express, and the writer refuses such data.
  EXPECT_FALSE(resources::WriteBlock({{resources::RawData{9, 1, std::vector<BYTE>(0x10000)}}}));
}

}  // namespace
}  // namespace orvex::test
