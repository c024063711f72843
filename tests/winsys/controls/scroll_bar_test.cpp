/*
 * Checks what scroll bars paint, what position they store and what they tell their parent, both as
 * controls and in the frames of windows. The ScrollBar tests mostly set ranges and positions by
 * call and compare the cells on the screen. The ScrollBarInUse tests run in a window and in a
 * dialog: they open the bar, which empties the log, then type or use the mouse and read the codes
 * with TakeScrolls. Taking messages uses them up, so each check sees what came since the last. The
 * parent here never moves a bar in reply, so its position stays where a test put it.
 */
#include <utility>

#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

using ScrollBar = ControlTest;

// Codes with their positions.
using Scrolls = std::vector<std::pair<int, int>>;

class ScrollBarInUse : public HostedControlTest {
 protected:
  Scrolls TakeScrolls(WORD message = WM_VSCROLL) {
    Scrolls scrolls;
    for (const Message& got : recorder.Take({message})) {
      // The low word of lParam is the position, read as signed; the high word is the bar's handle
      // and is left out.
      scrolls.emplace_back(got.wParam, Signed(LOWORD(got.lParam)));
    }
    return scrolls;
  }
};
INSTANTIATE_TEST_SUITE_P(Controls, ScrollBarInUse, kBothHosts, HostName);

TEST_F(ScrollBar, TheThumbShowsThePositionAndStaysOnTheTrack) {
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, 12, 1));
  const struct {
    int pos;
    int stored;
    const char* picture;
  } cases[] = {
      {-5, 0, "← ░░░░░░░░░→\n"},
      {50, 50, "←░░░░ ░░░░░→\n"},
      {200, 100, "←░░░░░░░░░ →\n"},
  };
  for (const auto& [pos, stored, picture] : cases) {
    SetScrollPos(bar, SB_CTL, pos, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), stored);
    EXPECT_EQ(screen.Picture(bar), picture);
  }

  SetScrollRange(bar, SB_CTL, 0, 10, TRUE);
  EXPECT_EQ(screen.Picture(bar), "←░░░░░░░░░ →\n");
  // A new range leaves the stored position at 100, though that is now below the minimum. Just the
  // picture is limited, with the thumb at the start.
  SetScrollRange(bar, SB_CTL, 500, 600, TRUE);
  EXPECT_EQ(screen.Picture(bar), "← ░░░░░░░░░→\n");
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 100);

  SetFocus(bar);
  EXPECT_EQ(screen.Picture(bar), "←■░░░░░░░░░→\n");
  SetFocus(window);
  EXPECT_EQ(screen.Picture(bar), "← ░░░░░░░░░→\n");
}

TEST_F(ScrollBar, ColoursFollowTheModeAndTheEnabling) {
  // Four cells: an arrow, the thumb at position 0, one cell of track and the other arrow. The
  // lambda reads the first three.
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, 4, 1));
  const auto colors = [this] {
    return Words{screen.At({2, 2}).attr, screen.At({3, 2}).attr, screen.At({4, 2}).attr};
  };
  const auto system = [](int arrow, int thumb, int track) {
    return Words{GetSysAttr(0, arrow), GetSysAttr(0, thumb), GetSysAttr(0, track)};
  };

  SetSysColorMode(0, FALSE);
  SetWindowAttr(bar, kAttr, TRUE);
  EXPECT_EQ(colors(), (Words{kAttr, ReversedAttr(kAttr), kAttr}));
  SetSysColorMode(0, TRUE);
  RepaintWindow(bar);
  EXPECT_EQ(colors(), system(COLOR_SCROLLBARARROW, COLOR_SCROLLBARTHUMB, COLOR_SCROLLBAR));
  EnableWindow(bar, FALSE);
  EXPECT_EQ(colors(), system(COLOR_SCROLLBARARROWDISABLED, COLOR_SCROLLBARTHUMBDISABLED,
                             COLOR_SCROLLBARDISABLED));
}

TEST_F(ScrollBar, AnEmptyRangeGivesAFrameItsSideBack) {
  const HWND owner = recorder.Create(RectOfSize(2, 2, 6, 6), WS_BORDER | WS_VSCROLL | WS_HSCROLL);
  const std::string withBoth =
      "┌────┐\n"
      "│    ↑\n"
      "│     \n"
      "│    ░\n"
      "│    ↓\n"
      "└← ░→┘\n";
  EXPECT_EQ(screen.Picture(owner), withBoth);

  // A range whose ends are equal has nothing to scroll, so the line of the frame replaces the bar.
  // A range of 3 to 9 brings the bar back.
  SetScrollRange(owner, SB_HORZ, 3, 3, FALSE);
  SetScrollPos(owner, SB_HORZ, 0, TRUE);
  EXPECT_EQ(screen.Picture(RECT{2, 7, 7, 7}), "└────┘\n");
  SetScrollRange(owner, SB_HORZ, 3, 9, FALSE);
  EXPECT_EQ(screen.Picture(owner), withBoth);

  HWND horizontal = 0;
  HWND vertical = 0;
  FindScrollBars(owner, &horizontal, &vertical);
  recorder.Take();
  // A bar in a frame turns no key into a scroll code, unlike one that stands as a control.
  Send(vertical, WM_CHAR, kKeyHome);
  EXPECT_EQ(recorder.Take({WM_VSCROLL}), Messages{});
  DestroyWindow(vertical);
  // Destroying a frame's bar also takes its style from the owner and leaves the other bar's style
  // in place.
  EXPECT_EQ(GetWindowStyle(owner) & (WS_VSCROLL | WS_HSCROLL), WS_HSCROLL);
}

TEST_F(ScrollBar, CallsThatNameNoBarAreRefused) {
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, 12, 1));
  const HWND box = Add("CHECKBOX", RectOfSize(2, 3, 1, 1));
  EXPECT_EQ(SetScrollRange(box, SB_CTL, 1, 5, TRUE), -1);
  // The refused range must not have been written into a control of another class, where it could
  // change the check.
  EXPECT_EQ(ButtonGetCheck(box), kUnchecked);
  EXPECT_EQ(GetScrollPos(window, SB_HORZ), -1);
  EXPECT_EQ(SetScrollPos(0, SB_VERT, 1, TRUE), -1);

  int min = 0;
  int max = 0;
  // A minimum above the maximum is refused as a whole, so the default range stays.
  EXPECT_EQ(SetScrollRange(bar, SB_CTL, 10, 5, TRUE), -1);
  GetScrollRange(bar, SB_CTL, &min, &max);
  EXPECT_EQ(std::pair(min, max), std::pair(0, 100));
}

TEST_F(ScrollBar, NoClassWordAndNoSizeLeadsItOutsideItsCells) {
  // Lengths 1 and 2 leave no cell for a track between the arrows, and 3 leaves a single one.
  for (const int length : {1, 2, 3, 9}) {
    const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, length, 1));
    for (const WORD value : {0x8000, 0x7FFF, 0xFFFF}) {
      for (int offset = 0; offset < 12; offset += 2) {
        // The word at offset 2 gets the complement, so 0x8000 goes with 0x7FFF and 0xFFFF with 0.
        // Words set in earlier rounds keep their values, which mixes the extremes further.
        SetClassWord(bar, offset, offset == 2 ? ~value : value);
        SetScrollPos(bar, SB_CTL, 7, TRUE);
        screen.Drag({2, 2}, {3, 2});
      }
    }
    // The cells on both sides of the bar must stay blank, whatever the position and the drag made
    // of those words.
    EXPECT_EQ(screen.At({1, 2}).ch, ' ');
    EXPECT_EQ(screen.At({2 + length, 2}).ch, ' ');
    DestroyWindow(bar);
  }
}

TEST_P(ScrollBarInUse, KeysBecomeScrollCodes) {
  Open(Add("SCROLLBAR", RectOfSize(2, 2, 1, 12), SBS_VERT));
  // Left and Right count as Up and Down even in a vertical bar. The ninth key, with Shift, sends
  // nothing, so eight codes are expected.
  screen.Type({kKeyUp, kKeyLeft, kKeyDown, kKeyRight, kKeyPageUp, kKeyPageDown, kKeyHome, kKeyEnd,
               kKeyShiftUp});
  EXPECT_EQ(TakeScrolls(), (Scrolls{{SB_LINEUP, 0},
                                    {SB_LINEUP, 0},
                                    {SB_LINEDOWN, 0},
                                    {SB_LINEDOWN, 0},
                                    {SB_PAGEUP, 0},
                                    {SB_PAGEDOWN, 0},
                                    {SB_TOP, 0},
                                    {SB_BOTTOM, 0}}));
}

TEST_P(ScrollBarInUse, ArrowsRepeatAndTheTrackDoesNot) {
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, 12, 3));
  Open(bar);
  SetScrollPos(bar, SB_CTL, 50, TRUE);
  // Holds the button long enough for an arrow to repeat, then returns what was sent, the end
  // included.
  const auto hold = [this](POINT cell) {
    screen.Press(cell);
    screen.Wait(20);
    screen.Release(cell);
    return TakeScrolls(WM_HSCROLL);
  };
  const std::pair<int, int> end{SB_ENDSCROLL, 50};

  // At position 50 the thumb is in column 7, so column 4 is a page up and column 10 a page down.
  // Rows 2 and 4 count as track, but the arrow exists in the middle row alone.
  EXPECT_EQ(hold({4, 2}), (Scrolls{{SB_PAGEUP, 0}, end}));
  EXPECT_EQ(hold({10, 4}), (Scrolls{{SB_PAGEDOWN, 0}, end}));
  EXPECT_EQ(hold({7, 3}), Scrolls{end}) << "the thumb";
  EXPECT_EQ(hold({2, 2}), Scrolls{end}) << "beside the arrow";

  const Scrolls held = hold({13, 3});
  // How often the arrow repeats depends on time, so the expected list is built from the number
  // received. Stopping here if there are too few also keeps size() - 1 from wrapping around.
  ASSERT_GT(held.size(), 3U);
  Scrolls expected(held.size() - 1, {SB_LINEDOWN, 0});
  expected.push_back(end);
  EXPECT_EQ(held, expected);
  EXPECT_EQ(CaptureWindow, 0);
}

TEST_P(ScrollBarInUse, TheThumbFollowsThePointerWhileItIsInLine) {
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 1, 1, 22), SBS_VERT);
  Open(bar);
  SetScrollRange(bar, SB_CTL, 0, 3000, TRUE);

  screen.Press({2, 2});
  // The bar covers rows 1 to 22, with 20 cells of track. Row 16 gives 3000 * 15 / 20 = 2250 and
  // row 4 gives 3000 * 3 / 20 = 450. Rows 0 and 24 lie beyond the bar and give the ends of the
  // range, and {9, 9} is out of line and sends nothing.
  for (const POINT cell : {POINT{2, 16}, {2, 0}, {9, 9}, {2, 24}, {2, 4}}) screen.MoveTo(cell);
  screen.Release({2, 4});
  EXPECT_EQ(TakeScrolls(), (Scrolls{{SB_THUMBTRACK, 2250},
                                    {SB_THUMBTRACK, 0},
                                    {SB_THUMBTRACK, 3000},
                                    {SB_THUMBTRACK, 450},
                                    {SB_THUMBPOSITION, 450}}));

  // The parent never set the new position, so the thumb is back in row 2. Letting go out of line
  // gives the drag up: no position is sent, yet the capture ends.
  screen.Drag({2, 2}, {9, 9});
  EXPECT_EQ(TakeScrolls(), Scrolls{});
  EXPECT_EQ(CaptureWindow, 0);
}

TEST_F(ScrollBar, TheParentMayDestroyItDuringAPress) {
  const HWND bar = Add("SCROLLBAR", RectOfSize(2, 2, 12, 1));
  DestroyOn(WM_HSCROLL, bar);
  screen.Drag({2, 2}, {6, 2});
  // The bar dies in its first message, so neither a repeat nor SB_ENDSCROLL may follow from it.
  EXPECT_EQ(recorder.Take({WM_HSCROLL}),
            (Messages{{window, WM_HSCROLL, SB_LINEUP, MAKELONG(0, bar)}}));
  EXPECT_EQ(CaptureWindow, 0);
}

}  // namespace
}  // namespace orvex::test
