/*
 * Checks where windows lie after they are created, moved, sized, shown, maximised or turned into
 * icons, by calls, keys or mouse. Expected rectangles are in screen cells and include their last
 * row and column, so a window from 10 to 20 is 11 wide. The last test applies random operations
 * and compares the window reported for a cell with the one that a plain search through the window
 * order finds.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <orvex.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {
namespace {

constexpr DWORD kMovable = WS_OVERLAPPEDWINDOW | WS_DLGFRAME | WS_THICKFRAME;

RECT RectOf(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return rect;
}

class Placement : public testing::Test {
 protected:
  // The command is posted and picked up by the running program, and Settle lets tracking begin
  // before the keys arrive. Keys without a closing Enter or Escape leave the tracking under way,
  // as one test needs to see the outline.
  void Track(HWND hwnd, WORD command, std::initializer_list<WORD> keys) {
    PostMessage(hwnd, WM_SYSCOMMAND, command, 0);
    screen.Settle();
    screen.Type(keys);
  }

  Screen screen;
  Recorder recorder;
};

TEST_F(Placement, TheClientAreaLeavesRoomForBorderBarsAndMenu) {
  const HWND bordered = recorder.Create({10, 5, 49, 19}, WS_BORDER);
  EXPECT_EQ(WinGetClientScreenRect(bordered), RECT(11, 6, 48, 18));
  SetMenu(bordered, CreateMenu());
  // The menu bar takes one row, so the top goes from 6 to 7.
  EXPECT_EQ(WinGetClientScreenRect(bordered), RECT(11, 7, 48, 18));
  RECT grown = WinGetClientScreenRect(bordered);
  // The reverse calculation from the client area must arrive at the window's own rectangle again.
  AdjustWindowRect(&grown, WS_BORDER, TRUE);
  EXPECT_EQ(grown, RectOf(bordered));
  // Without a border the bars alone cost the last column and the last row.
  EXPECT_EQ(WinGetClientScreenRect(recorder.Create({0, 0, 9, 4}, WS_VSCROLL | WS_HSCROLL)),
            RECT(0, 0, 8, 3));
}

TEST_F(Placement, MovingCarriesTheChildrenAndThenSizes) {
  const HWND parent = recorder.Create({10, 5, 30, 15}, WS_BORDER);
  const HWND child = recorder.Create({12, 7, 15, 8}, WS_CHILD, parent);
  recorder.Take();
  MoveWindow(parent, 12, 4, 10, 8, TRUE);
  // The parent moves by 2, -1 and so does the child, from 12, 7 to 14, 6. The child hears of it
  // before the parent hears of its new size, which is that of the client area: 10 by 8 less the
  // border.
  const Messages expected{{parent, WM_MOVE, 0, MAKELONG(12, 4)},
                          {child, WM_MOVE, 0, MAKELONG(14, 6)},
                          {parent, WM_SIZE, kSizeNormal, MAKELONG(8, 6)}};
  EXPECT_EQ(recorder.Take({WM_MOVE, WM_SIZE}), expected);
  // A child is placed relative to its parent's client area, which now starts at 13, 5. The zero
  // width and height are ignored under SWP_NOSIZE.
  SetWindowPos(child, 0, 0, 0, 0, 0, SWP_NOSIZE);
  EXPECT_EQ(RectOf(child), RECT(13, 5, 16, 6));
}

TEST_F(Placement, AWindowComesBackWithTheChildrenThatItShowed) {
  const HWND parent = recorder.Create({0, 0, 20, 10});
  const HWND shown = recorder.Create({1, 1, 2, 2}, WS_CHILD, parent);
  const HWND hidden = recorder.Create({5, 5, 6, 6}, WS_CHILD, parent);
  ShowWindow(hidden, SW_HIDE);
  ShowWindow(parent, SW_HIDE);
  // The return value tells whether the window was visible before the call.
  EXPECT_FALSE(ShowWindow(parent, SW_HIDE));
  EXPECT_EQ(WindowFromPoint({1, 1}), 0);
  ShowWindow(parent, SW_SHOWNORMAL);
  EXPECT_EQ(ChildWindowFromPoint(parent, {1, 1}), shown);
  // The child hidden on its own account stays hidden when the parent returns, so the cell falls to
  // the parent.
  EXPECT_EQ(WindowFromPoint({5, 5}), parent);
}

TEST_F(Placement, OnlyOneWindowIsMaximisedAtATime) {
  const HWND first = recorder.Create({1, 1, 20, 10}, kMovable);
  const HWND second = recorder.Create({30, 1, 50, 10}, kMovable);
  ShowWindow(first, SW_SHOWMAXIMIZED);
  // Has no effect while the first window is maximised; the same call works once that one is
  // restored.
  ShowWindow(second, SW_SHOWMAXIMIZED);
  EXPECT_EQ(RectOf(first), ScreenRect());
  EXPECT_FALSE(IsZoomed(second));
  ShowWindow(first, SW_RESTORE);
  ShowWindow(second, SW_SHOWMAXIMIZED);
  EXPECT_EQ(RectOf(first), RECT(1, 1, 20, 10));
  EXPECT_TRUE(IsZoomed(second));
}

TEST_F(Placement, IconsStackUpwardsAndFitALowParent) {
  const HWND first = recorder.Create({1, 1, 20, 10}, kMovable, 0, "One");
  const HWND second = recorder.Create({30, 1, 50, 10}, kMovable);
  SendMessage(second, WM_SETTEXT, 0, 0);
  ShowWindow(first, SW_SHOWMINIMIZED);
  ShowWindow(second, SW_SHOWMINIMIZED);
  // Icons start 17 columns from the right edge, 80 - 17 = 63, and are three rows high. The next
  // one stands four rows higher, which leaves a blank row between them, and is narrower for want
  // of a title.
  EXPECT_EQ(RectOf(first), RECT(63, 22, 77, 24));
  EXPECT_EQ(RectOf(second), RECT(63, 18, 68, 20));

  const HWND child = recorder.Create({0, 0, 5, 2}, WS_CHILD, recorder.Create({0, 0, 39, 2}), "Low");
  WinIconizeToggle(child);
  // The same distance holds in a parent 40 wide, 40 - 17 = 23, and the three rows of the icon fill
  // the parent's whole height.
  EXPECT_EQ(RectOf(child), RECT(23, 0, 37, 2));
}

TEST_F(Placement, AnIconComesBackWithItsMenuBarAndItsPresentState) {
  const HWND window = recorder.Create({1, 1, 20, 10}, kMovable);
  const HMENU menu = CreateMenu();
  SetMenu(window, menu);
  // Hidden first, then made an icon, then shown: the window must later come back visible, as the
  // icon is now, and not hidden as it was when it became one.
  ShowWindow(window, SW_HIDE);
  WinIconizeToggle(window);
  ShowWindow(window, SW_SHOWNORMAL);
  EXPECT_EQ(GetMenu(window), 0);

  recorder.handler = [](const Message& m) {
    // Answering 0 to this message refuses the opening, and the toggle reports FALSE.
    return m.message == WM_QUERYOPEN ? std::optional<LRESULT>(0) : std::nullopt;
  };
  EXPECT_FALSE(WinIconizeToggle(window));
  recorder.handler = nullptr;
  recorder.Take();
  EXPECT_TRUE(WinIconizeToggle(window));
  // The 20 by 10 window loses two columns and two rows to its border and one row to the menu bar.
  EXPECT_EQ(recorder.Take({WM_SIZE}), (Messages{{window, WM_SIZE, kSizeNormal, MAKELONG(18, 7)}}));
  EXPECT_EQ(GetMenu(window), menu);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Placement, FrameBarsFollowTheFrameAndComeBackWithAnIcon) {
  const HWND window = recorder.Create({1, 1, 30, 15}, WS_BORDER | WS_VSCROLL | WS_HSCROLL);
  SetMenu(window, CreateMenu());
  SetScrollRange(window, SB_VERT, 0, 9, TRUE);
  SetScrollRange(window, SB_HORZ, 0, 9, TRUE);
  MoveWindow(window, 3, 2, 8, 6, TRUE);
  EXPECT_EQ(screen.Picture(window),
            "╔══════╗\n"
            "║      ↑\n"
            "║       \n"
            "║      ░\n"
            "║      ↓\n"
            "╚← ░░░→╝\n");

  // An empty range takes the horizontal bar away, so the bottom edge must be whole again after the
  // trip through the icon.
  SetScrollRange(window, SB_HORZ, 0, 0, TRUE);
  WinIconizeToggle(window);
  EXPECT_FALSE(screen.Shows("↓"));
  WinIconizeToggle(window);
  EXPECT_EQ(screen.Picture({3, 5, 10, 7}),
            "║      ░\n"
            "║      ↓\n"
            "╚══════╝\n");
}

TEST_F(Placement, TrackingWorksWithEveryFormOfMessage) {
  const HWND window = recorder.Create({10, 5, 20, 8}, kMovable);
  for (const int forms :
       std::initializer_list<int>{kCompatClientPoints, kCompatNonClientMouse | kCompatClientPoints,
                                  kCompatKeyDown | kCompatKeyLParam | kCompatNcCalcSize}) {
    CompatFlags = forms;
    // Each round starts again from 10, 5 to 20, 8. The first drag moves it by 2, 1, the second
    // pulls the lower right corner from 22, 9 to 30, 14, and the Left key then shifts the whole
    // window one column.
    MoveWindow(window, 10, 5, 11, 4, TRUE);
    screen.Drag({13, 5}, {15, 6});  // ends over the client area
    screen.Drag({22, 9}, {30, 14});
    Track(window, SC_MOVE, {kKeyLeft, kKeyEnter});
    EXPECT_EQ(RectOf(window), RECT(11, 6, 29, 14)) << "forms " << forms;
  }
}

TEST_F(Placement, KeysMoveAndSizeWithinTheLimits) {
  const HWND window = recorder.Create({10, 5, 20, 8}, kMovable);
  const std::string before = screen.Picture();
  Track(window, SC_MOVE, {kKeyRight, kKeyDown});
  EXPECT_EQ(screen.Picture({11, 9, 21, 9}), "-----------\n");
  screen.Type({kKeyEscape});
  EXPECT_EQ(screen.Picture(), before);

  Track(window, SC_MOVE, {kKeyRight, kKeyRight, kKeyUp, kKeyEnter});
  Track(window, SC_SIZE, {kKeyUp, kKeyUp, kKeyLeft, kKeyEnter});
  // The move ends at 12, 4 to 22, 7. Sizing then takes one column and one row: the second Up has
  // no effect, as the window is already down to three rows.
  EXPECT_EQ(RectOf(window), RECT(12, 4, 21, 6));
}

TEST_F(Placement, TheMouseDragsTheCaptionAndAnEdge) {
  const HWND window = recorder.Create({10, 5, 20, 8}, kMovable);
  screen.Drag({13, 5}, {23, 7});
  EXPECT_EQ(RectOf(window), RECT(20, 7, 30, 10));
  // This grips the bottom edge, so the sideways part of the drag counts for nothing.
  screen.Drag({25, 10}, {40, 14});
  EXPECT_EQ(RectOf(window), RECT(20, 7, 30, 14));
}

// The owner of a cell by a search from the front, for windows without menus and frame bars.
HWND SearchOwner(POINT cell) {
  HWND front = GetWindow(DesktopWindow, GW_CHILD);
  while (const HWND before = GetWindow(front, GW_HWNDPREV)) front = before;
  // The walk goes from front to back, so the first window that shows at the cell is its owner. It
  // does not descend into children but relies on meeting them in the same chain.
  for (HWND hwnd = front; hwnd != 0; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
    bool shows = RectOf(hwnd).Contains(cell) && !(GetWindowStyle(hwnd) & WS_HIDDEN);
    // A child shows only where every ancestor is unhidden and has the cell in its client area; a
    // parent's border is not enough.
    for (HWND up = GetParent(hwnd); shows && up != 0; up = GetParent(up)) {
      shows = WinGetClientScreenRect(up).Contains(cell) && !(GetWindowStyle(up) & WS_HIDDEN);
    }
    if (shows) return hwnd;
  }
  return 0;
}

TEST_F(Placement, TheOwnerMapSurvivesProceduresThatDestroyWindows) {
  // The fixed seed makes each run draw the same numbers. The handler draws from the same
  // generator, so a change in the number of messages sent changes all the steps that follow.
  std::minstd_rand random(7);
  const auto between = [&](int low, int high) { return low + int(random() % (high - low + 1)); };
  // Handles are picked by number, whether or not a window has them at the moment.
  const auto anyWindow = [&] { return HWND(between(2, 12)); };
  const auto anyRect = [&] {
    // Left may exceed right, for example 40 against 20, so odd sizes occur too. Braces evaluate
    // the four draws from left to right, which keeps the sequence repeatable.
    return RECT{between(-5, 40), between(-3, 12), between(20, 90), between(8, 28)};
  };
  recorder.handler = [&](const Message&) -> std::optional<LRESULT> {
    // About one message in 201 destroys a window, which may be the very one that the running
    // operation is working on.
    if (between(0, 200) == 0) DestroyWindow(anyWindow());
    return std::nullopt;
  };

  for (int step = 0; step < 1500; ++step) {
    const HWND hwnd = anyWindow();
    const RECT rect = anyRect();
    // A live handle gets one of the operations 0 to 6 and a dead one leads to a new window, which
    // keeps the desktop populated.
    switch (IsWindow(hwnd) ? between(0, 6) : between(7, 8)) {
      case 0: MoveWindow(hwnd, rect.left, rect.top, rect.Width(), rect.Height(), TRUE); break;
      case 1: ShowWindow(hwnd, between(SW_HIDE, SW_RESTORE)); break;
      case 2: BringWindowToTop(hwnd); break;
      case 3: SetFocus(hwnd); break;
      case 4: WinZoomToggle(hwnd); break;
      case 5: WinIconizeToggle(hwnd); break;
      case 6: DestroyWindow(hwnd); break;
      case 7: recorder.Create(rect, WS_BORDER | WS_MAXIMIZEBOX | WS_SHADOW); break;
      default:
        if (const HWND parent = anyWindow(); IsWindow(parent)) {
          recorder.Create(rect, WS_BORDER | WS_CHILD, parent);
        }
    }
    recorder.Take();
    for (int probe = 0; probe < 40; ++probe) {
      const POINT cell{between(0, ScreenCols - 1), between(0, ScreenRows - 1)};
      ASSERT_EQ(WindowFromPoint(cell), SearchOwner(cell)) << "step " << step;
    }
  }
  // The handler refers to locals of this test, whereas the recorder belongs to the fixture and
  // outlives them.
  recorder.handler = nullptr;
}

}  // namespace
}  // namespace orvex::test
