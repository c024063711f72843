/*
 * Checks where a wrapping control breaks its lines, by typing, loading and pasting the same kinds
 * of text. A soft break takes the place of one blank in the buffer and turns back into it on
 * delivery, so Stored() shows the wrapping while Text() has to stay as given.
 */
#include <tuple>

#include <orvex/geometry.h>

#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using WordWrap = EditTest;

TEST_F(WordWrap, BreaksAndJoinsAsTheUserTypes) {
  Create(10, 2, kWrapping);
  // Ten columns hold nine characters and a free one: these ten break, and the nine left after
  // Delete join again.
  screen.Type("abcde fghi");
  EXPECT_EQ(screen.Picture(edit), "abcde     \nfghi      \n");
  EXPECT_EQ(screen.Cursor(), POINT(4, 1));
  screen.Type({kKeyCtrlHome, kKeyDelete});
  EXPECT_EQ(screen.Picture(edit), "bcde fghi \n          \n");
  // The a brings the break back, End goes to the end of the first row, and Delete there removes
  // the blank that the soft break stands for.
  screen.Type({'a', kKeyEnd, kKeyDelete});
  EXPECT_STREQ(Stored(), "abcdefghi");
}

TEST_F(WordWrap, NeverChangesTheDeliveredText) {
  for (const auto& [text, stored] : std::initializer_list<std::pair<std::string, const char*>>{
           {"aaaa bbbb  cccc", "aaaa bbbb\n\r cccc"},
           {"aaaaaaaaaaaa bb cc", "aaaaaaaaaaaa\n\rbb cc"},
           {"aaaaaaaaaaaa\r\nbbbbb ccccc", "aaaaaaaaaaaa\nbbbbb\n\rccccc"},
           {"aaaa bbbb \r\ncccc dddd ", "aaaa bbbb \ncccc dddd "},
           {"              ", "         \n\r    "},
       }) {
    Create(10, 3, kWrapping, text);
    EXPECT_STREQ(Stored(), stored);
    EXPECT_EQ(Text(), text);
    Create(10, 3, kWrapping);
    Paste(text);
    EXPECT_STREQ(Stored(), stored);
  }
}

TEST_F(WordWrap, ATabTakesTheColumnsUpToItsStop) {
  for (const auto& [text, stored, picture] :
       std::initializer_list<std::tuple<std::string, const char*, const char*>>{
           {"a b\tc d", "a b\tc\n\rd", "a b     c \nd         \n"},
           {"ab cd\tef gh", "ab\n\rcd\tef\n\rgh", "ab        \ncd      ef\n"},
           {"x y\tz", "x y\tz", "x y     z \n          \n"},
       }) {
    Create(10, 2, kWrapping, text);
    EXPECT_STREQ(Stored(), stored);
    EXPECT_EQ(screen.Picture(edit), picture);
    Create(10, 2, kWrapping);
    screen.Type(text);
    EXPECT_STREQ(Stored(), stored);
  }
}

TEST_F(WordWrap, WithoutRoomTheLineStaysUnbroken) {
  Create(10, 3, kWrapping);
  // Each soft break stores two bytes for one blank. The 17 characters leave room for one such byte
  // under 18, so the second break is not made.
  Send(EM_LIMITTEXT, 18);
  SetWindowText(edit, "aaaaa bbbbb ccccc");
  EXPECT_STREQ(Stored(), "aaaaa\n\rbbbbb ccccc");
}

TEST_F(WordWrap, ALongBlockBringsRoomForItsBreaks) {
  for (const std::string_view line : {"abcde ", "\t "}) {
    std::string text;
    // 5000 lines need 4999 soft breaks, and each adds a byte to the 30000 or 10000 of the text.
    for (int count = 0; count < 5000; ++count) text += line;
    Create(10, 3, kWrapping);
    Paste(text);
    EXPECT_EQ(Send(EM_GETLINECOUNT), 5000);
    EXPECT_EQ(Text(), text);
  }
}

TEST_F(WordWrap, TheNextKeyFitsTheWholeParagraphToANewWidth) {
  Create(10, 3, kWrapping, "aaaaaa bbbbbbb ccc ddddd ee");
  MoveWindow(edit, 0, 0, 13, 3, TRUE);
  // The key alters just the first line, yet the later ones must be fitted to 13 columns too: "ccc"
  // moves up behind the b's.
  screen.Type("a");
  EXPECT_STREQ(Stored(), "aaaaaaa\n\rbbbbbbb ccc\n\rddddd ee");
}

}  // namespace
}  // namespace orvex::test
