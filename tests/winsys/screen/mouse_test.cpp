/*
 * Sends mouse reports and keys down one input stream and checks the messages, their order and the
 * pointer. The fixture starts the keyboard and then the mouse, and its Poll drains both as a
 * message loop would. A report gives a cell and the buttons held there, so a release is the same
 * cell with no button.
 */
#include <gtest/gtest.h>

#include <orvex/keyboard.h>
#include <orvex/mouse.h>

#include "platform/pc/key_layout.h"
#include "tests/support/screen.h"
#include "winsys/screen/idle.h"

namespace orvex::test {
namespace {

using Events = std::vector<WORD>;
using pc::MouseReport;

constexpr MouseReport kPress{5, 3, pc::kLeftButton};
constexpr MouseReport kRelease{5, 3};

class Mouse : public testing::Test {
 protected:
  Mouse() {
    KbdInit();
    MouseInit();
  }

  // Polls in the order of the message loop until a pass finds nothing. A key shows as its code.
  static Events Poll() {
    Events events;
    // SIZE_MAX lets the first pass run with no events yet; each later pass runs only if the one
    // before added something. A key ends its pass early, so mouse events wait until no key is
    // ready.
    for (std::size_t seen = SIZE_MAX; std::exchange(seen, events.size()) != events.size();) {
      if (const WORD key = KbdPoll()) {
        events.push_back(key);
        continue;
      }
      if (std::exchange(AltTapCount, 0)) events.push_back(WM_ALTTAP);
      if (MSG msg; MouseGetEvent(&msg)) events.push_back(msg.message);
    }
    return events;
  }

  BareScreen screen;
};

TEST_F(Mouse, NothingOvertakesInABurst) {
  const pc::KeyStroke tap{pc::kAltKey};
  // Both clicks hit one cell, so the second is followed by a WM_LBUTTONDBLCLK after its release.
  // The first press also moves the pointer there, hence the WM_MOUSEMOVE ahead of it.
  screen.Send({tap, pc::StrokeForCharacter('a'), kPress, kRelease, kPress, kRelease,
               pc::StrokeForCharacter('b'), tap, MouseReport{6, 3}});
  EXPECT_EQ(Poll(),
            (Events{WM_ALTTAP, 'a', WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN,
                    WM_LBUTTONUP, WM_LBUTTONDBLCLK, 'b', WM_ALTTAP, WM_MOUSEMOVE}));
}

TEST_F(Mouse, AWaitForTheReleaseSleepsAndKeepsTheKeysBeforeIt) {
  screen.Send({kPress});
  Poll();
  screen.Type("ab");
  bool released = false;
  screen.Start([&] {
    // Asks only for mouse events although a and b stand before the release. They must neither
    // block it nor be lost to the Poll afterwards.
    for (MSG msg; !MouseGetEvent(&msg) || msg.message != WM_LBUTTONUP;) SleepUntilInput();
    released = true;
  });
  EXPECT_FALSE(released);
  screen.Send({kRelease});
  EXPECT_TRUE(released);
  EXPECT_EQ(Poll(), (Events{'a', 'b'}));
}

TEST_F(Mouse, ClicksApartInPlaceOrTimeAreNoDoubleClick) {
  screen.Send({kPress, kRelease, MouseReport{6, 3, pc::kLeftButton}, MouseReport{6, 3}});
  EXPECT_EQ(Poll().back(), WM_LBUTTONUP);
  screen.Click({6, 3});
  EXPECT_EQ(Poll(), (Events{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(Mouse, BothButtonsTogetherAreTheMiddleOne) {
  screen.Send({MouseReport{0, 0, pc::kLeftButton | pc::kRightButton}, MouseReport{}});
  EXPECT_EQ(Poll(), (Events{WM_LBUTTONDOWN, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_RBUTTONUP}));
}

TEST_F(Mouse, AHeldButtonRepeatsAcrossMidnight) {
  // Leaves 300 ms, a little over 5 ticks, until midnight, when the BIOS tick count starts again at
  // 0. The 18 ticks to the first repeat therefore span the change; the next repeat takes 2.
  screen.SkipTime(std::chrono::hours{24} - std::chrono::milliseconds{300});
  screen.Send({kPress});
  Poll();
  for (const int ticks : {18, 2}) {
    screen.Wait(ticks - 1);
    EXPECT_EQ(Poll(), Events{});
    screen.Wait(1);
    EXPECT_EQ(Poll(), Events{WM_MOUSEREPEAT});
  }
}

TEST_F(Mouse, ThePointerShowsOnceUsedAndHidingItConsumesNothing) {
  EXPECT_FALSE(pc::CurrentFrame().pointer);
  screen.Send({kRelease});
  Poll();
  EXPECT_EQ(pc::CurrentFrame().pointer, (pc::Pointer{5, 3, 0x77FF, 0x7700}));

  screen.Send({kPress, kRelease});
  EXPECT_FALSE(MouseHideIfInRows(4, 9));
  // Hides are counted: this one and the next make two, so it takes two shows to bring the pointer
  // back. The call above hid nothing, as row 3 isn't within 4 to 9.
  EXPECT_TRUE(MouseHideIfInRows(0, 3));
  MouseHideCursor();
  MouseShowCursor();
  EXPECT_FALSE(pc::CurrentFrame().pointer);
  MouseShowCursor();
  EXPECT_TRUE(pc::CurrentFrame().pointer);
  EXPECT_EQ(Poll(), (Events{WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST(NoMouse, ItsReportsHoldUpNoKey) {
  BareScreen screen({.mouse = false});
  EXPECT_EQ(MouseInit(), kNoMouseDriver);
  // The mouse report comes first in the stream, so KbdPoll has to get past it to reach the key.
  screen.Send({kPress, pc::StrokeForCharacter('a')});
  EXPECT_EQ(KbdPoll(), 'a');
}

TEST(MouseDriver, CountsPressesAndMotionAndHidesInAnExcludedArea) {
  BareScreen screen;
  MouseInit();
  // Exactly the cell of kPress: at 8 pixels to a cell, column 5 and row 3 begin at 40 and 24.
  MouseDrvExclusion(40, 24, 47, 31);
  screen.Send({kPress, kRelease, kPress});
  for (MSG msg; MouseGetEvent(&msg);) continue;
  int status = 0;
  int count = 0;
  int x = 0;
  int y = 0;
  MouseDrvPressInfo(0, &status, &count, &x, &y);
  EXPECT_EQ((std::array{status, count, x, y}), (std::array{1, 2, 40, 24}));
  MouseDrvReleaseInfo(0, &status, &count, &x, &y);
  EXPECT_EQ(count, 1);
  MouseDrvMotion(&x, &y);
  EXPECT_EQ(POINT(x, y), POINT(40, 24));
  EXPECT_FALSE(pc::CurrentFrame().pointer);
}

}  // namespace
}  // namespace orvex::test
