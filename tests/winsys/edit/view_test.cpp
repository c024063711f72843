/*
 * Checks what the control puts on the screen: which lines and columns are in view, where the
 * cursor stands, and which colors and frame are used. The tests move the caret by keys or by an
 * empty selection, then compare the picture or the colors of the cells with literal rows.
 */
#include <optional>

#include <orvex/colors.h>
#include <orvex/paint.h>

#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using EditView = EditTest;

TEST_F(EditView, ScrollsByALineOrBringsTheCaretToTheTop) {
  Create(2, 3, kScrolling, "a\nb\nc\nd\ne\nf\ng\nh\ni");
  // The third Down leaves the bottom row, and the view moves one line, from a to b.
  screen.Type({kKeyDown, kKeyDown, kKeyDown});
  EXPECT_EQ(screen.Picture(edit), "b \nc \nd \n");
  // Offset 14 is the h, four lines further on; a jump that far puts the caret's line at the top.
  Select(14, 14);
  EXPECT_EQ(screen.Picture(edit), "h \ni \n  \n");
  EXPECT_EQ(screen.Cursor(), POINT(0, 0));
}

TEST_F(EditView, ScrollsSidewaysWithAColumnToSpare) {
  Create(7, 1, ES_AUTOHSCROLL | WS_BORDER, "0123456789");
  Select(5, 5);
  // The frame leaves five columns. Going right, one column stays free behind the caret, so the
  // view starts at 2; going left, one stays before it, so it starts at 1.
  EXPECT_EQ(screen.Picture(edit), "[23456]\n");
  Select(2, 2);
  EXPECT_EQ(screen.Picture(edit), "[12345]\n");
  EXPECT_EQ(screen.Cursor(), POINT(2, 0));
}

// The cursor stands on the caret's character, also where tabs come before it and the view starts
// within one.
TEST_F(EditView, ShowsTheCaretOnItsCharacterBehindTabs) {
  const struct {
    std::string text;
    std::string carets;  // the caret goes to each in turn
    std::string row;
  } cases[] = {
      {"\tabcdefghij", "e", "  abcdef"},
      {"ab\tcd\tef\tgh", "h", "     gh "},
      {"\t\t\tz", "z", "      z "},
      {"a\tb\nxyz", "b", "      b "},
      {"abcdefghijklmnopq\trs", "s", "     rs "},
      {"\tabcdefghijklmnop", "pb", "abcdefgh"},
  };
  // A line without a blank to break at scrolls sideways in a wrapping control too.
  for (const DWORD style : {kScrolling, kWrapping}) {
    for (const auto& [text, carets, row] : cases) {
      SCOPED_TRACE(text + (style == kWrapping ? " wrapping" : ""));
      Create(8, 2, style, text);
      // Equal ends select nothing and just move the caret.
      for (const char ch : carets) Select(text.find(ch), text.find(ch));
      const char caret = carets.back();
      const std::optional<POINT> cursor = screen.Cursor();
      ASSERT_TRUE(cursor);
      EXPECT_EQ(screen.At(*cursor).ch, caret);
      EXPECT_EQ(screen.Picture({0, cursor->y, 7, cursor->y}), row + "\n");
      // A click on that cell has to lead back to the same offset, so drawing and hit testing must
      // agree on the columns of a tab.
      screen.Click(*cursor);
      EXPECT_EQ(Caret(), text.find(caret));
    }
  }
}

TEST_F(EditView, EveryCellIsPaintedWhateverTheTextHolds) {
  // Fills the control with marks first, so that a cell the next text fails to paint still shows
  // one.
  Create(12, 2, kScrolling, "############\n############");
  HotKeyPrefix = kHotKeyMarker;
  SetWindowText(edit, "a~\xFFz\tb\n\t\tfar");
  Select(1, 5);
  EXPECT_EQ(screen.Picture(edit), "a~ z    b   \n            \n");
}

TEST_F(EditView, ShowsTheSelectionAndAnEmptyLineInIt) {
  Create(3, 3, kScrolling, "abc\n\ndef");
  SetWindowAttr(edit, 0x17, TRUE);
  SetSysColorMode(0, FALSE);
  Select(1, 6);
  // A selected cell has its two colors exchanged, 17 to 71. The selection runs from b through both
  // breaks to the d, and the empty line shows it in one cell.
  EXPECT_EQ(screen.Colors({0, 0, 2, 2}), "17 71 71\n71 17 17\n71 17 17\n");
  SetSysColorMode(0, TRUE);
  Select(0, 1);
  EXPECT_EQ(screen.At({0, 0}).attr, GetSysAttr(edit, COLOR_EDITSEL));
}

TEST_F(EditView, APasswordShowsOnlyItsCharacter) {
  Create(6, 1, ES_PASSWORD);
  screen.Type("abc");
  // Until a character is set, the typed text appears as blanks.
  EXPECT_EQ(screen.Picture(edit), "      \n");
  Send(EM_SETPASSWORDCHAR, '*');
  screen.Type("d");
  EXPECT_EQ(screen.Picture(edit), "****  \n");
  screen.Type("\t");
  // Even a tab takes a single cell here, so it does not give itself away by its width.
  EXPECT_EQ(screen.Picture(edit), "***** \n");
  EXPECT_EQ(screen.Cursor(), POINT(5, 0));
}

TEST_F(EditView, ShowsTheFocusInItsFrameOrElseInItsColors) {
  Create(4, 3, WS_BORDER, "a");
  EXPECT_EQ(screen.Picture(edit), "╔══╗\n║a ║\n╚══╝\n");
  SetFocus(parent);
  EXPECT_EQ(screen.Picture(edit), "┌──┐\n│a │\n└──┘\n");
  EXPECT_FALSE(screen.Cursor());

  Create(2, 1, 0);
  SetFocus(parent);
  SetWindowAttr(edit, 0x1F, TRUE);
  SetFocus(edit);
  // Exchanging 1F would give F1; the high bit is dropped from the new background, which leaves 71.
  EXPECT_EQ(screen.Colors({0, 0, 1, 0}), "71 71\n");
  SetFocus(parent);
  EXPECT_EQ(screen.Colors({0, 0, 1, 0}), "1F 1F\n");
}

TEST_F(EditView, RepaintingLeavesTheCursorOfAnotherControlAlone) {
  Create(5, 1, 0);
  SetFocus(CreateWindow("edit", "", WS_CHILD | WS_VISIBLE, 0, 3, 5, 1, parent, 1, 0, nullptr));
  RepaintWindow(edit);
  // The cursor has to stay in row 3, where the control with the focus is.
  EXPECT_EQ(screen.Cursor(), POINT(0, 3));
}

}  // namespace
}  // namespace orvex::test
