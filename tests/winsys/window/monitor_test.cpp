// A screen that follows the size of its display.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include <orvex.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"
#include "tests/winsys/window/window_fixture.h"
#include "winsys/screen/video_state.h"

namespace orvex::test {
namespace {

// The screen starts at 80 by 25 and takes on new display sizes because followsDisplay is set. The
// last test of these leaves the settings at their defaults and so shows the opposite case.
pc::Settings Following() {
  pc::Settings settings;
  settings.size = pc::ScreenSize{80, 25};
  settings.followsDisplay = true;
  return settings;
}

// Appends whole strings, since a box character such as "═" takes several bytes in UTF-8 and the
// count-and-char constructor of std::string could not repeat it.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

constexpr DWORD kMaximizable = WS_OVERLAPPEDWINDOW | WS_VISIBLE;

// The screen is declared first, so it exists before the recorder and outlives it.
struct MonitorTest : testing::Test {
  Screen screen{Following()};
  Recorder recorder;
};

TEST_F(MonitorTest, ANewSizeIsANewScreenOfWhichEveryWindowIsTold) {
  const HWND hwnd = recorder.Create({5, 3, 30, 10}, kMaximizable, 0, "Main");
  SendMessage(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  screen.Settle();
  recorder.Take();

  screen.ResizeDisplay({100, 30});
  EXPECT_EQ(ScreenCols, 100);
  EXPECT_EQ(ScreenRows, 30);
  // Rectangles include their last column and row, so 100 by 30 cells end at 99 and 29.
  EXPECT_EQ(WindowRect(DesktopWindow), (RECT{0, 0, 99, 29}));
  EXPECT_EQ(WindowRect(hwnd), (RECT{0, 0, 99, 29}));
  const Messages told = recorder.Take({WM_WININICHANGE});
  ASSERT_EQ(told.size(), 1U);
  EXPECT_STREQ(FromLParam<const char>(told[0].lParam), "SCREEN");
  // The bottom row of the maximised frame fills all 100 cells: two corners and 98 pieces of edge.
  EXPECT_EQ(screen.Picture(RECT{0, 29, 99, 29}), "╚" + Repeated("═", 98) + "╝\n");
  EXPECT_EQ(pc::CurrentFrame().cols, 100);

  // The size at start is the display's now, so that the end of the program leaves it alone.
  EXPECT_EQ(StartupRows, 30);
  // Restoring must give the rectangle from before the maximising, so the resize may not have
  // overwritten it.
  SendMessage(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_EQ(WindowRect(hwnd), (RECT{5, 3, 30, 10}));
}

TEST_F(MonitorTest, TheSameSizeAgainOrOneTooSmallChangesNothing) {
  recorder.Create({5, 3, 30, 10}, kMaximizable);
  screen.Settle();
  recorder.Take();
  // The first size is the present one, the second has too few columns and the third too few rows.
  for (const pc::ScreenSize size : {pc::ScreenSize{80, 25}, {39, 30}, {100, 9}}) {
    screen.ResizeDisplay(size);
    EXPECT_EQ(ScreenCols, 80);
    EXPECT_EQ(ScreenRows, 25);
  }
  screen.ResizeDisplay({300, 200});
  EXPECT_EQ(ScreenCols, 255);
  EXPECT_EQ(ScreenRows, 127);
  // Nothing was taken since the loop began, so this one message covers all four calls: the three
  // refused sizes sent none, and the one cut down to 255 by 127 sent one.
  EXPECT_THAT(recorder.Take({WM_WININICHANGE}), testing::SizeIs(1));
}

TEST_F(MonitorTest, WaitsWhileTheMouseIsCapturedAndTakesTheLastSize) {
  const HWND hwnd = recorder.Create({5, 3, 30, 10}, kMaximizable);
  screen.Settle();
  SetCapture(hwnd);
  screen.ResizeDisplay({90, 28});
  screen.ResizeDisplay({100, 30});
  // Both sizes are held back as long as the capture lasts.
  EXPECT_EQ(ScreenCols, 80);
  recorder.Take();

  ReleaseCapture();
  screen.Type("x");
  EXPECT_EQ(ScreenCols, 100);
  EXPECT_EQ(ScreenRows, 30);
  // One message means that 90 by 28 was passed over and not applied on the way to 100 by 30.
  EXPECT_THAT(recorder.Take({WM_WININICHANGE}), testing::SizeIs(1));
}

TEST_F(MonitorTest, AWindowThatTheScreenShrankFromIsMovedWithinReachKeepingItsSize) {
  const HWND corner = recorder.Create({50, 15, 79, 24}, kMaximizable, 0, "Corner");
  const HWND large = recorder.Create({2, 1, 79, 24}, kMaximizable, 0, "Large");
  const HWND maximized = recorder.Create({45, 20, 74, 24}, kMaximizable, 0, "Maximized");
  SendMessage(maximized, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  screen.Settle();

  screen.ResizeDisplay({40, 12});
  // The window is 30 by 10, so its right and bottom edges come to 39 and 11 and its corner to 10,
  // 2. The large one, 78 by 24, fits in neither direction and starts at 0, 0 with its size kept.
  EXPECT_EQ(WindowRect(corner), (RECT{10, 2, 39, 11}));
  EXPECT_EQ(WindowRect(large), (RECT{0, 0, 77, 23}));
  EXPECT_EQ(WindowRect(maximized), (RECT{0, 0, 39, 11}));
  SendMessage(maximized, WM_SYSCOMMAND, SC_RESTORE, 0);
  // The rectangle kept for restoring is moved too: 45 to 74 becomes 10 to 39, and 20 to 24 becomes
  // 7 to 11.
  EXPECT_EQ(WindowRect(maximized), (RECT{10, 7, 39, 11}));

  // A larger screen moves nothing back.
  screen.ResizeDisplay({80, 25});
  EXPECT_EQ(WindowRect(corner), (RECT{10, 2, 39, 11}));
  EXPECT_EQ(WindowRect(maximized), (RECT{10, 7, 39, 11}));
  screen.Settle();
  EXPECT_EQ(screen.Picture(RECT{0, 0, 0, 0}), "≡\n");
}

// The maximised window fills the new size and another moves into it before anything is painted.
TEST_F(MonitorTest, AResizeIsPaintedOnce) {
  const HWND corner = recorder.Create({50, 15, 79, 24}, kMaximizable, 0, "Corner");
  const HWND maximized = recorder.Create({45, 20, 74, 24}, kMaximizable, 0, "Maximized");
  SendMessage(maximized, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  screen.Settle();
  recorder.Take();

  // The messages are taken without a Settle in between, so the frames must have been painted by
  // the time this call returns.
  screen.ResizeDisplay({40, 12});
  const Messages painted = recorder.Take({WM_NCPAINT});
  for (const HWND hwnd : {corner, maximized}) {
    EXPECT_EQ(std::ranges::count(painted, hwnd, &Message::hwnd), 1) << hwnd;
  }
}

TEST(Monitor, AScreenOfAFixedSizeKeepsIt) {
  Screen screen;
  screen.ResizeDisplay({100, 30});
  EXPECT_EQ(ScreenCols, 80);
  EXPECT_EQ(ScreenRows, 25);
  EXPECT_EQ(pc::CurrentFrame().cols, 80);
}

}  // namespace
}  // namespace orvex::test
