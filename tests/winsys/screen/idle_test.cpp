#include "winsys/screen/idle.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <orvex/clock.h>
#include <orvex/keyboard.h>
#include <orvex/message_queue.h>
#include <orvex/startup.h>
#include <orvex/timers.h>
#include <orvex/windows.h>

#include "platform/pc/key_layout.h"
#include "platform/pc/machine.h"

namespace orvex::test {
namespace {

using std::chrono::milliseconds;

// Sleeps as long as it is allowed to, and counts what it is asked.
struct CountingFrontEnd final : pc::FrontEnd {
  CountingFrontEnd() { pc::PowerOn({}, *this); }

  void Show(const pc::Frame&) override { ++shows; }
  void Sound(int, pc::Duration) override {}
  pc::Duration Now() override { return clock; }
  void WriteAuxiliary(std::string_view) override {}
  [[noreturn]] void End(int) override { std::abort(); }

  void Receive(pc::InputStream& stream, pc::Duration patience) override {
    ++receives;
    clock += patience;
    if (clock < keysArrive) return;
    stream.insert(stream.end(), std::exchange(keys, 0), pc::StrokeForCharacter('A'));
  }

  std::size_t keys = 0;
  pc::Duration keysArrive{};
  int shows = 0;
  int receives = 0;
  pc::Duration clock{};
};

TEST(Idle, AFloodIsTakenInOnceAndShownAFewTimesASecond) {
  CountingFrontEnd frontEnd;
  KbdInit();
  frontEnd.keys = 10000;
  for (int key = 0; key < 10000; ++key) {
    ASSERT_EQ(KbdPoll(), 'A');
    frontEnd.clock += pc::Duration{100};
  }
  EXPECT_EQ(frontEnd.receives, 1);
  EXPECT_EQ(frontEnd.shows, 4);
}

TEST(Idle, ShowsTheScreenAndSleepsExactlyToTheNextTick) {
  CountingFrontEnd frontEnd;
  frontEnd.clock = milliseconds{20};
  for (int tick = 1; tick <= 3; ++tick) {
    SleepUntilInput();
    EXPECT_EQ(frontEnd.shows, tick);
    EXPECT_EQ(GetBiosTicks(), static_cast<DWORD>(tick));
  }
  frontEnd.clock -= pc::Duration{1};
  EXPECT_EQ(GetBiosTicks(), 2U);
}

TEST(Idle, AWaitingProgramWakesAtEveryTickOnlyWhileATimerIsSet) {
  CountingFrontEnd frontEnd;
  WinInit();
  MSG msg;
  SetTimer(DesktopWindow, 1, 275, nullptr);
  GetMessage(&msg, 0, 0, 0);
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.time, 5U);

  KillTimer(DesktopWindow, 1);
  frontEnd.shows = 0;
  frontEnd.keys = 1;
  frontEnd.keysArrive = frontEnd.clock + std::chrono::seconds{10};
  GetMessage(&msg, 0, 0, 0);
  EXPECT_EQ(msg.message, WM_CHAR);
  EXPECT_LT(frontEnd.shows, 50);
}

}  // namespace
}  // namespace orvex::test
