/*
 * Checks what drawing and repainting leave on the screen: clipped text, frames, shadows, the order
 * of paint messages and the update rectangle. The tests create windows through the recorder, draw
 * or repaint, then compare the screen's characters and colour attributes, or the messages
 * recorded, with what is expected. Several install a recorder handler that acts in the middle of a
 * repaint, by moving or destroying a window or opening a message box, to see that the repaint
 * still ends with the right picture. Rectangles are in screen cells and include their last row and
 * column.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <orvex.h>

#include "platform/pc/far_heap.h"
#include "tests/support/recorder.h"
#include "tests/support/screen.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/window_record.h"

namespace orvex::test {
namespace {

class Painting : public testing::Test {
 protected:
  static RECT UpdateRect(HWND hwnd) {
    RECT rect;
    GetUpdateRect(hwnd, &rect, FALSE);
    return rect;
  }

  Screen screen;
  Recorder recorder;
};

// The border leaves columns 1 to 10 and rows 1 and 2 to the client area, and the small window in
// front owns columns 4 and 5 of row 1. So "d" and "e" are lost but still count, "f" lands in
// column 6 and "k" would fall on the border. The tab runs on to the eighth client column, which
// leaves room for "cd" only. Client row 2 is the bottom border, so that write reports FALSE.
TEST_F(Painting, TextStaysInTheCellsThatTheWindowOwns) {
  const HWND back = recorder.Create({0, 0, 11, 3}, WS_BORDER);
  recorder.Create({4, 1, 5, 1});
  EXPECT_TRUE(WinPutString(back, 0, 0, "abcdefghijklmn", kDefaultAttr));
  EXPECT_TRUE(WinPutString(back, 1, 0, "ab\tcdef", kDefaultAttr));
  EXPECT_FALSE(WinPutString(back, 2, 0, "border", kDefaultAttr));
  EXPECT_EQ(screen.Picture({1, 1, 10, 2}),
            "abc  fghij\n"
            "ab      cd\n");
  EXPECT_FALSE(screen.Shows("jk"));
  EXPECT_FALSE(screen.Shows("border"));
}

TEST_F(Painting, HotKeysAreHighlightedOnlyWithinTheirScope) {
  // The window starts two columns left of the screen, so client column 2 is screen column 0. On
  // the second row "F" and "i" fall off the screen and "le" is left.
  const HWND window = recorder.Create({-2, 0, 9, 2});
  {
    // While this object lives, tildes take no cell and the letter after them gets 0x74. The block
    // ends its life before the third write, which therefore shows its tilde as plain text.
    const HotKeyScope hotKeys(0x74);
    WinPutString(window, 0, 2, "a~~bc", 0x70);
    WinPutString(window, 1, 0, "~File", 0x70);
  }
  WinPutString(window, 2, 2, "a~b", 0x70);
  EXPECT_EQ(screen.Picture({0, 0, 2, 2}), "abc\nle \na~b\n");
  EXPECT_EQ(screen.Colors({0, 0, 2, 0}), "70 74 70\n");
}

TEST(WideScreen, ClearingReachesTheRightEdge) {
  pc::Settings settings;
  settings.size = {.cols = 200, .rows = 25};
  Screen screen(settings);
  Recorder recorder;
  const HWND window = recorder.Create({0, 0, 199, 1});
  // Clearing starts at row 0, column 3 and runs through the following row, so column 2 keeps 70 on
  // the first row but not on the second.
  WinClearToEnd(window, 0, 3, 0x1E);
  EXPECT_EQ(screen.Colors({2, 0, 3, 1}), "70 1E\n1E 1E\n");
  EXPECT_EQ(screen.Colors({199, 0, 199, 1}), "1E\n1E\n");
}

TEST_F(Painting, FramesShowCaptionGlyphsAndShadow) {
  const HWND window = recorder.Create({10, 2, 21, 4}, WS_OVERLAPPEDWINDOW | WS_SHADOW, 0, "Name");
  SetFocus(window);
  EXPECT_EQ(screen.Picture(window),
            "≡   Name  ↓↑\n"
            "║          ║\n"
            "╚══════════╝\n");
  // The shadow covers columns 22 and 23 beside the window from one row below its top, and the row
  // under it from column 12, two to the right of its left edge.
  EXPECT_EQ(screen.Colors({22, 2, 24, 5}), "70 70 70\n07 07 70\n07 07 70\n07 07 70\n");
  EXPECT_EQ(screen.Colors({11, 5, 12, 5}), "70 07\n");

  // Losing the focus turns the double frame into a single one and fills the caption around the
  // title.
  SetFocus(recorder.Create({40, 2, 50, 4}, WS_OVERLAPPEDWINDOW));
  EXPECT_EQ(screen.Picture(window),
            "≡░░░Name░░↓↑\n"
            "│          │\n"
            "└──────────┘\n");
}

// A row beyond the window moved two columns along, and two columns beside it moved one row, on
// the side that the flags choose.
TEST_F(Painting, AShadowTakesTwoColumnsBesideWindowsOfEveryWidth) {
  struct Side {
    DWORD flag;
    int dx;
    int dy;
  };
  // No flag at all means a shadow to the right and below.
  const Side sides[] = {{0, 2, 1},
                        {WF_SHADOWTOPLEFT, -2, -1},
                        {WF_SHADOWBOTTOMLEFT, -2, 1},
                        {WF_SHADOWTOPRIGHT, 2, -1}};
  const Attr shadow = GetSysAttr(0, COLOR_SHADOW);
  // Width 1 is the telling case: the frame is column 20 alone, yet the shadow beside it must take
  // columns 21 and 22, while the row below gets just the cell in column 22.
  for (const int width : {1, 2, 5}) {
    for (const Side& side : sides) {
      const RECT frame = RectOfSize(20, 8, width, 3);
      const HWND window = recorder.Create(frame, WS_SHADOW);
      // The flag is set straight in the record after the window has been drawn, so a full redraw
      // has to follow before the cells are read.
      WindowRef(window)->flags |= side.flag;
      RedrawScreen();
      // The frame shifted by the offset gives the extent of the shadow: its columns bound the row
      // beyond the window, its rows bound the two columns beside it.
      const RECT cast = frame.Moved(side.dx, side.dy);
      const int row = side.dy > 0 ? frame.bottom + 1 : frame.top - 1;
      const int firstCol = side.dx > 0 ? frame.right + 1 : frame.left - 2;
      // The cells around the frame are probed well past the shadow's reach, so a shadow that is
      // too large fails as well as one that is too small.
      for (int y = frame.top - 2; y <= frame.bottom + 2; ++y) {
        for (int x = frame.left - 4; x <= frame.right + 4; ++x) {
          if (frame.Contains({x, y})) continue;
          const bool across = y == row && x >= cast.left && x <= cast.right;
          // Rows must lie in both the frame and the shifted frame. With the default side and rows
          // 8 to 10 that leaves 9 and 10, and the corner belongs to the row below.
          const bool beside = x >= firstCol && x <= firstCol + 1 && y >= cast.top &&
                              y <= cast.bottom && y >= frame.top && y <= frame.bottom;
          EXPECT_EQ(screen.At({x, y}).attr == shadow, across || beside)
              << "width " << width << " side " << side.flag << " at " << x << "," << y;
        }
      }
      // Each case needs a desktop without the window and shadow of the case before.
      DestroyWindow(window);
    }
  }
}

// The shadow would take columns 5 and 6 on rows 2 and 3, and row 4 below. Column 6 is the outer
// window's border and row 4 lies below the inner window, which leaves column 5 on two rows.
TEST_F(Painting, AShadowEndsAtTheAncestorsClientAreas) {
  const HWND outer = recorder.Create({0, 0, 6, 9}, WS_BORDER);
  const HWND inner = recorder.Create({1, 1, 20, 3}, WS_CHILD, outer);
  recorder.Create({1, 1, 4, 3}, WS_CHILD | WS_SHADOW, inner);
  EXPECT_EQ(screen.Colors({4, 1, 7, 4}),
            "70 70 70 70\n"
            "70 07 70 70\n"
            "70 07 70 70\n"
            "70 70 70 70\n");
}

TEST_F(Painting, AChildOfAHiddenWindowCastsNoShadow) {
  const HWND parent = recorder.Create({0, 0, 20, 10});
  ShowWindow(parent, SW_HIDE);
  const std::string before = screen.Colors({0, 0, 7, 4});
  EXPECT_FALSE(WinDrawShadow(recorder.Create({1, 1, 4, 3}, WS_CHILD | WS_SHADOW, parent)));
  EXPECT_EQ(screen.Colors({0, 0, 7, 4}), before);
}

TEST_F(Painting, WindowsReachTheRowsThatAChangeOfModeAdds) {
  // With 25 rows just the top edge, on row 24, is on the screen; the other two rows appear when
  // the mode changes.
  const HWND window = recorder.Create({0, 24, 3, 26}, WS_BORDER);
  ToggleScreenLines();
  EXPECT_EQ(screen.Picture(window),
            "╔══╗\n"
            "║  ║\n"
            "╚══╝\n");
}

// Writers hold bare records, which a window that is asked for memory might destroy.
TEST(SlowScreen, WritingWithoutTheBufferAsksNobodyForMemory) {
  Screen screen({.adapter = pc::Adapter::kCga});
  Recorder recorder;
  const HWND window = recorder.Create({0, 0, 9, 0});
  recorder.handler = [](const Message& m) {
    return m.message == WM_COMPACTING ? std::optional<LRESULT>(TRUE) : std::nullopt;
  };
  pc::FailAllocationsFrom(1);
  ShadowAlloc();
  // Drops whatever was sent up to here, so the empty list checked below speaks for the write
  // alone.
  recorder.Take();
  WinPutString(window, 0, 0, "text", kDefaultAttr);
  EXPECT_TRUE(screen.Shows("text"));
  EXPECT_EQ(recorder.Take(), Messages());

  pc::StopFailingAllocations();
  EXPECT_TRUE(BeginScreenBatch());
}

TEST(SlowScreen, RepaintingAnotherWindowLeavesTheCursorOnTheCaret) {
  Screen screen({.adapter = pc::Adapter::kCga});
  Recorder recorder;
  const HWND other = recorder.Create({0, 5, 19, 7}, WS_BORDER, 0, "Other");
  SetFocus(CreateWindow("edit", "", WS_VISIBLE | WS_BORDER, 30, 10, 10, 3, 0, 0, 0, nullptr));
  screen.Type("ab");
  // The client area of the bordered control starts at 31, 11, and two typed letters put the caret
  // two columns further.
  ASSERT_EQ(screen.Cursor(), POINT(33, 11));
  RepaintWindow(other);
  WinPutString(other, 0, 0, "text", kDefaultAttr);
  EXPECT_TRUE(screen.Shows("text"));
  EXPECT_EQ(screen.Cursor(), POINT(33, 11));
}

TEST_F(Painting, RepaintGoesFromFrameToClientToChildrenBottomFirst) {
  const HWND parent = recorder.Create({0, 0, 20, 10});
  const HWND lower = recorder.Create({1, 1, 5, 5}, WS_CHILD, parent);
  const HWND upper = recorder.Create({2, 2, 6, 6}, WS_CHILD, parent);
  recorder.Take();
  RepaintWindow(parent);
  // The window created last lies in front and is painted last, since the siblings overlap and the
  // front one has to end up on top.
  const Messages expected{{parent, WM_NCPAINT}, {parent, WM_PAINT},  {lower, WM_NCPAINT},
                          {lower, WM_PAINT},    {upper, WM_NCPAINT}, {upper, WM_PAINT}};
  EXPECT_EQ(recorder.Take({WM_NCPAINT, WM_PAINT}), expected);
}

TEST_F(Painting, ARedrawAskedForInsideARepaintWipesNoWindowAway) {
  recorder.Create({0, 0, 9, 2}, WS_BORDER, 0, "Painted");
  const HWND asker = recorder.Create({20, 0, 29, 2});
  recorder.handler = [&](const Message& m) -> std::optional<LRESULT> {
    // This is the rectangle that the window already has, so nothing moves and the call amounts to
    // a request to redraw from within the paint.
    if (m.hwnd == asker && m.message == WM_PAINT) MoveWindow(asker, 20, 0, 10, 3, TRUE);
    return std::nullopt;
  };
  RedrawScreen();
  EXPECT_TRUE(screen.Shows("Painted"));
}

// The window lying under the one that goes has painted already when the middle one makes it go.
TEST_F(Painting, AWindowThatGoesInsideARepaintLeavesNothingOfItselfBehind) {
  const std::pair<const char*, std::function<void(HWND)>> ways[]{
      {"destroyed", [](HWND front) { DestroyWindow(front); }},
      {"hidden", [](HWND front) { ShowWindow(front, SW_HIDE); }},
      {"moved", [](HWND front) { MoveWindow(front, 30, 4, 10, 3, TRUE); }},
      {"moved aside", [](HWND front) { SetWindowPos(front, 0, 30, 4, 0, 0, SWP_NOSIZE); }},
  };
  for (const bool inParent : {false, true}) {
    for (const auto& [way, goes] : ways) {
      SCOPED_TRACE(std::string(way) + (inParent ? " in a parent" : ""));
      // Gives the handler an ordinary variable to capture in place of a structured binding.
      const std::function<void(HWND)>& makeGo = goes;
      const HWND parent = inParent ? recorder.Create({0, 0, 60, 20}) : 0;
      const DWORD child = inParent ? WS_CHILD : 0;
      // Creation order is stacking order: this window lies lowest and is partly covered by the
      // front one, which the middle one does not touch.
      recorder.Create({2, 2, 20, 8}, WS_BORDER | child, parent, "Under");
      const HWND middle = recorder.Create({40, 12, 50, 14}, WS_BORDER | child, parent);
      const HWND front = recorder.Create({10, 4, 25, 6}, WS_BORDER | child, parent, "Front");
      bool armed = true;
      // The front window goes at the first paint of the middle one and just once, even if its
      // going causes that window to be painted again.
      recorder.handler = [&](const Message& m) {
        if (m.hwnd == middle && m.message == WM_PAINT && std::exchange(armed, false)) {
          makeGo(front);
        }
        return std::optional<LRESULT>();
      };
      RepaintWindow(inParent ? parent : DesktopWindow);
      recorder.handler = nullptr;
      // The picture left by the disturbed repaint is saved before a full redraw, which then serves
      // as the reference: equal pictures mean that no stale cell was left.
      const std::string shown = screen.Picture() + screen.Colors(ScreenRect());
      RedrawScreen();
      EXPECT_EQ(shown, screen.Picture() + screen.Colors(ScreenRect()));
      EXPECT_EQ(screen.Shows("Front"), IsWindowVisible(front));
      EXPECT_TRUE(screen.Shows("Under"));

      // The first child is looked up afresh each round because the handle from the last round is
      // gone. Destroying a parent takes its children along.
      for (HWND hwnd = GetWindow(DesktopWindow, GW_CHILD); hwnd != 0;
           hwnd = GetWindow(DesktopWindow, GW_CHILD)) {
        DestroyWindow(hwnd);
      }
    }
  }
}

TEST_F(Painting, AMessageBoxOpenedInsideARepaintShowsAndGoes) {
  const HWND window = recorder.Create({0, 0, 60, 20}, WS_BORDER);
  const std::string before = screen.Picture();
  bool asked = false;
  recorder.handler = [&](const Message& m) -> std::optional<LRESULT> {
    // The exchange lets the first paint alone open a box; paints that arrive while it is open or
    // after it closes would otherwise open more.
    if (m.message == WM_PAINT && !std::exchange(asked, true))
      MessageBox(window, "Hello", "", MB_OK);
    return std::nullopt;
  };
  // The redraw cannot finish until the box is answered, so it is started and left pending while
  // the test looks at the screen and presses Enter.
  screen.Start(RedrawScreen);
  EXPECT_TRUE(screen.Shows("Hello"));
  EXPECT_TRUE(screen.Shows("OK"));
  screen.Type({kKeyEnter});
  EXPECT_EQ(screen.Picture(), before);
}

TEST_F(Painting, TheLastWindowLeavesNothingBehind) {
  const std::string empty = screen.Picture();
  DestroyWindow(recorder.Create({70, 2, 90, 6}, WS_BORDER));
  EXPECT_EQ(screen.Picture(), empty);
}

TEST_F(Painting, TheUpdateRectangleGrowsShrinksAndIsPaintedOnce) {
  const HWND window = recorder.Create({0, 0, 9, 9});
  ValidateRect(window, nullptr);
  for (const RECT rect : {RECT{0, 0, 4, 0}, RECT{8, 5, 12, 20}})
    InvalidateRect(window, &rect, TRUE);
  // The two rectangles join to 0, 0 to 12, 20, which is cut to the client area.
  EXPECT_EQ(UpdateRect(window), RECT(0, 0, 9, 9));
  // The first rectangle lies inside the area, so taking it out would leave no rectangle and
  // changes nothing. The second spans the full width from the top and cuts off rows 0 to 4.
  for (const RECT rect : {RECT{3, 6, 5, 7}, RECT{0, 0, 9, 4}}) ValidateRect(window, &rect);
  EXPECT_EQ(UpdateRect(window), RECT(0, 5, 9, 9));

  recorder.Take();
  UpdateWindow(window);
  UpdateWindow(window);
  screen.Settle();
  EXPECT_EQ(recorder.Take({WM_PAINT}).size(), 1U);
}

}  // namespace
}  // namespace orvex::test
