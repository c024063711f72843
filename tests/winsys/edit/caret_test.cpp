/*
 * Checks where the caret of an edit control goes and what it selects, for keys, mouse and scroll
 * bars. Tests create a control with a given size, style and text, place the caret with Select,
 * act, and compare offsets into the text. A newline takes one offset, so the comments give the
 * line starts that the expected numbers rest on. Where the view matters too, the cells on the
 * screen are read as well.
 */
#include <orvex/scroll_bars.h>
#include <orvex/state.h>

#include "tests/winsys/edit/edit_fixture.h"

namespace orvex::test {
namespace {

using EditCaret = EditTest;

TEST_F(EditCaret, KeysMoveItOrAreRefused) {
  struct Case {
    int from;
    WORD key;
    int to;
    // What the key's message answers. Accepted and moved are different things: Left at 0 is
    // accepted and stays, while Ctrl+Left at 0 is refused.
    bool done = true;
  };
  // The lines start at 0, 13, 17, 21, 24 and 26.
  const std::string text = "abc  def ghi\njkl\n\tmn\nop\nq\nrs";
  // Down from column 10 stops at the end of the shorter line, 16. The page keys go three lines,
  // the height of the control, and land on a line's start: 14 is in the second line, and the fifth
  // starts at 24. With no line left below, Page Down goes to the end, 28.
  for (const Case& c : std::initializer_list<Case>{
           {0, kKeyLeft, 0},
           {12, kKeyRight, 13},
           {3, kKeyUp, 3, false},
           {27, kKeyDown, 27, false},
           {10, kKeyDown, 16},
           {18, kKeyUp, 16},
           {1, kKeyCtrlRight, 5},
           {26, kKeyCtrlRight, 26, false},
           {5, kKeyCtrlLeft, 0},
           {7, kKeyCtrlLeft, 5},
           {0, kKeyCtrlLeft, 0, false},
           {15, kKeyHome, 13},
           {14, kKeyEnd, 16},
           {16, kKeyEnd, 16, false},
           {26, kKeyEnd, 28},
           {22, kKeyCtrlHome, 0},
           {2, kKeyCtrlEnd, 28},
           {14, kKeyPageDown, 24},
           {27, kKeyPageDown, 28},
           {27, kKeyPageUp, 17},
           {15, kKeyPageUp, 0},
           {2, kKeyPageUp, 2},
       }) {
    SCOPED_TRACE(testing::Message() << "key " << std::hex << c.key << " at " << std::dec << c.from);
    Create(20, 3, kScrolling, text);
    Select(c.from, c.from);
    EXPECT_EQ(Key(c.key), c.done);
    EXPECT_EQ(Caret(), c.to);
  }
}

// A tab takes the columns up to the next multiple of 8, and the caret keeps to the screen's column.
TEST_F(EditCaret, UpDownAndClicksKeepToTheColumnOnTheScreen) {
  struct Case {
    int from;
    WORD key;
    int to;
  };
  // The lines start at 0, 13 and 16; the x stands in column 8.
  const std::string text = "abcdefghijkl\n\tx\nabcdefghijkl";
  // Down from 8 finds the x, offset 14, in column 8, and from there Down again gives 16 + 8 = 24.
  // Up from 18 is column 2, inside the tab, and goes to the tab's start, 13. Column 11 lies past
  // the x, so 11 goes to the line's end, 15.
  for (const Case& c : std::initializer_list<Case>{
           {8, kKeyDown, 14},
           {14, kKeyDown, 24},
           {24, kKeyUp, 14},
           {14, kKeyUp, 8},
           {18, kKeyUp, 13},
           {11, kKeyDown, 15},
           {13, kKeyUp, 0},
       }) {
    SCOPED_TRACE(testing::Message() << "key " << std::hex << c.key << " at " << std::dec << c.from);
    Create(20, 3, kScrolling, text);
    Select(c.from, c.from);
    EXPECT_TRUE(Key(c.key));
    EXPECT_EQ(Caret(), c.to);
  }

  Create(20, 3, kScrolling, text);
  for (const auto& [column, offset] :
       std::initializer_list<Pair>{{0, 13}, {7, 13}, {8, 14}, {9, 15}}) {
    screen.Click({column, 1});
    EXPECT_EQ(Caret(), offset) << "column " << column;
  }
}

// The soft break takes up offsets 5 and 6, so the second line starts at 7. Offset 6 is inside the
// break and no place for the caret: selecting it gives 5.
TEST_F(EditCaret, StepsOverASoftBreakAsOverOneCharacter) {
  Create(10, 3, kWrapping, "abcde fghij");
  screen.Type({kKeyEnd, kKeyRight});
  EXPECT_EQ(Caret(), 7);
  screen.Type({kKeyLeft});
  EXPECT_EQ(Caret(), 5);
  Select(6, 6);
  EXPECT_EQ(Caret(), 5);
}

TEST_F(EditCaret, ShiftedKeysSelectBothEnds) {
  Create(20, 3, kScrolling, "abcdefgh\nijk");
  Select(5, 5);
  // There is no line above, and the refused key must not leave a selection behind.
  EXPECT_FALSE(Key(kKeyShiftUp));
  EXPECT_FALSE(Send(EM_GETSTATE) & kEditSelection);
  screen.Type({kKeyShiftLeft, kKeyShiftLeft});
  EXPECT_EQ(Selection(), Pair(5, 4));
  Send(WM_COPY);
  EXPECT_STREQ(GetClipboardData(CF_TEXT), "def");
  screen.Type({kKeyShiftDown, kKeyShiftEnd});
  EXPECT_EQ(Selection(), Pair(3, 12));
  // Without Shift the selection collapses, here to the start of the second line, 9.
  screen.Type({kKeyHome});
  EXPECT_EQ(Selection(), Pair(9, 9));
}

TEST_F(EditCaret, AClickPlacesItAndADragSelects) {
  // The border moves the text by one cell each way: {9, 2} is column 8 of "ghi", past its end, so
  // the caret goes to 7 + 3 = 10.
  Create(12, 5, kScrolling | WS_BORDER, "abcdef\nghi\njkl");
  for (const WORD forms : {WORD{0}, kCompatClientPoints, kCompatNonClientMouse}) {
    CompatFlags = forms;
    screen.Click({9, 2});
    EXPECT_EQ(Selection(), Pair(10, 10));
    screen.Drag({3, 1}, {2, 3});
    // The button is up by now, so this move must not stretch the selection.
    screen.MoveTo({1, 1});
    EXPECT_EQ(Selection(), Pair(2, 13));
    EXPECT_EQ(CaptureWindow, 0);

    screen.Drag({3, 1}, {30, 10});
    EXPECT_EQ(CaptureWindow, 0) << "released outside, with forms " << forms;
  }
}

TEST_F(EditCaret, AFixedFieldKeepsItInTheLastCell) {
  Create(10, 1, 0, "0123456789");
  // The end is far past the text and is cut to it. The caret has no cell after the tenth character
  // and so stands on column 9.
  Select(0, 0x7FFF);
  EXPECT_EQ(screen.Cursor(), POINT(9, 0));
  EXPECT_EQ(screen.Picture(edit), "0123456789\n");
  EXPECT_FALSE(Key(kKeyRight));
}

TEST_F(EditCaret, FollowsTheBarsAndTheViewFollowsTheThumbOnRelease) {
  Create(10, 5, kScrolling | WS_BORDER | WS_VSCROLL | WS_HSCROLL, "a1\nb\nc\nd\ne\nf\ng\nh");
  Send(WM_HSCROLL, SB_LINEDOWN);
  Send(WM_VSCROLL, SB_LINEDOWN);
  EXPECT_EQ(TakeNotifications(), (Codes{EN_HSCROLL, EN_VSCROLL}));
  EXPECT_EQ(GetScrollPos(edit, SB_VERT), 2);
  EXPECT_EQ(GetScrollPos(edit, SB_HORZ), 1);

  // Column 9 is the right border, where the vertical bar is. Dragging its thumb puts the caret on
  // the last line, offset 15, at once, but the first row shows "a1" until the button is released.
  screen.Press({9, 2});
  screen.MoveTo({9, 3});
  EXPECT_EQ(Caret(), 15);
  EXPECT_EQ(screen.At({1, 1}).ch, 'a');
  screen.Release({9, 3});
  EXPECT_EQ(screen.At({1, 1}).ch, 'h');
}

TEST_F(EditCaret, IsTakenAlongByAScrolledView) {
  Create(12, 2, kScrolling, "0123456789a\nb\ncde\nf");
  Select(10, 10);
  // The low word counts columns and the high word lines. The view goes down two lines, and the
  // caret comes along to "cde", where its column 10 is cut to the line's end, 14 + 3 = 17.
  Send(EM_LINESCROLL, 0, MAKELONG(-5, 2));
  EXPECT_EQ(Caret(), 17);
  EXPECT_EQ(screen.Picture({0, 0, 2, 1}), "cde\nf  \n");
  // Far too large a distance stops with the last line on top and its text still in view.
  Send(EM_LINESCROLL, 0, MAKELONG(0x7FFF, 0x7FFF));
  EXPECT_EQ(Caret(), 19);
  EXPECT_EQ(screen.Picture({0, 0, 2, 1}), "f  \n   \n");
}

}  // namespace
}  // namespace orvex::test
