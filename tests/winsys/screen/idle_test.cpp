/*
 * Checks how seldom a waiting program asks for input, wakes up and shows the screen. The front end
 * here keeps its own clock, and time passes only when it is asked to sleep or a test moves that
 * clock. Each test creates it first, since that powers on the machine, then polls, sleeps or
 * fetches messages and reads the counters.
 */
#include "winsys/screen/idle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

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

  // A patience of zero is a mere poll, a finite one is slept out in full, and the longest one
  // jumps to the arrival of the keys. With no keys to come that sleep would never end, so the test
  // aborts instead. Keys are handed over once.
  void Receive(pc::InputStream& stream, pc::Duration patience) override {
    ++receives;
    if (patience > pc::Duration::zero()) ++sleeps;
    if (patience != pc::Duration::max()) {
      clock += patience;
    } else if (keys == 0) {
      std::fputs("The program sleeps for ever.\n", stderr);
      std::abort();
    } else {
      clock = std::max(clock, keysArrive);
    }
    if (clock < keysArrive) return;
    stream.insert(stream.end(), std::exchange(keys, 0), pc::StrokeForCharacter('A'));
  }

  std::size_t keys = 0;
  pc::Duration keysArrive{};
  int shows = 0;
  int receives = 0;
  int sleeps = 0;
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
  // One call brings in all 10000 keys; polls that still find a key waiting must not ask again.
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
  // One unit earlier it is still tick 2, so the sleep ended just as tick 3 began.
  frontEnd.clock -= pc::Duration{1};
  EXPECT_EQ(GetBiosTicks(), 2U);
}

TEST(Idle, AWaitingProgramWakesOnlyWhenItsNextTimerIsDue) {
  CountingFrontEnd frontEnd;
  WinInit();
  SetTimer(DesktopWindow, 1, 275, nullptr);
  SetTimer(DesktopWindow, 2, 1000, nullptr);
  std::vector<std::pair<WPARAM, DWORD>> fired;
  for (MSG msg; fired.size() < 4 && GetMessage(&msg, 0, 0, 0);) {
    if (msg.message == WM_TIMER) fired.emplace_back(msg.wParam, msg.time);
  }
  // A tick is about 55 ms, so 275 ms make 5 ticks and 1000 ms make 18. Timer 2 thus falls between
  // ticks 15 and 20 of timer 1, and there is one sleep for each message.
  EXPECT_EQ(fired, (std::vector<std::pair<WPARAM, DWORD>>{{1, 5}, {1, 10}, {1, 15}, {2, 18}}));
  EXPECT_EQ(frontEnd.sleeps, 4);
}

TEST(Idle, WithoutATimerAWaitingProgramSleepsUntilInput) {
  CountingFrontEnd frontEnd;
  WinInit();
  MSG msg;
  frontEnd.keys = 1;
  frontEnd.keysArrive = std::chrono::hours{1};
  do {
    GetMessage(&msg, 0, 0, 0);
  } while (msg.message != WM_CHAR);
  // One hour at about 18.2065 ticks a second.
  EXPECT_EQ(GetBiosTicks(), 65543U);
  EXPECT_EQ(frontEnd.sleeps, 1);
}

}  // namespace
}  // namespace orvex::test
