// The queue, broadcasts and timers.
#include <chrono>
#include <functional>

#include "tests/winsys/window/window_fixture.h"

namespace orvex::test {
namespace {

struct Queue : WindowTest {
  // Member initialisers run before this body, so the window below already exists when Quieten is
  // called.
  Queue() { Quieten(); }

  HWND window = recorder.Create({0, 0, 19, 9});
};

using Timers = Queue;

std::vector<WPARAM> WParams(const Messages& messages) {
  std::vector<WPARAM> values;
  for (const Message& message : messages) values.push_back(message.wParam);
  return values;
}

// Of 300 posts 256 are accepted. The accepted numbers are noted as they go in, so the comparison
// checks both that none is lost and that the order holds.
TEST_F(Queue, AFullQueueRefusesAndKeepsItsOrder) {
  std::vector<WPARAM> posted;
  for (WPARAM number = 0; number < 300; ++number) {
    if (PostMessage(window, kPrivateMessage, number, 0)) posted.push_back(number);
  }
  EXPECT_EQ(posted.size(), 256);
  screen.Settle();
  EXPECT_EQ(WParams(recorder.Take({kPrivateMessage})), posted);
}

TEST_F(Queue, AQuitEndsTheLoopThoughTheQueueIsFull) {
  const HWND main = recorder.Create({30, 0, 49, 9}, WS_OVERLAPPEDWINDOW);
  const std::function<void()> quitting[] = {
      [] { PostQuitMessage(0); },
      [&] { SendMessage(main, WM_SYSCOMMAND, SC_CLOSE, 0); },
  };
  int quits = 0;
  for (const std::function<void()>& quit : quitting) {
    // Posts until one is refused, so the quit meets a queue without a free place. All 256 messages
    // must still be delivered.
    while (PostMessage(window, kPrivateMessage, 0, 0)) {
    }
    quit();
    screen.Settle();
    EXPECT_EQ(recorder.Take({kPrivateMessage}).size(), 256);
    // The count runs on over both rounds, so each has to raise it above the last value.
    EXPECT_GT(screen.Quits(), quits);
    quits = screen.Quits();
  }
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(Queue, MessageZeroBlocksNothing) {
  PostMessage(window, 0, 1, 0);
  PostMessage(window, kPrivateMessage, 2, 0);
  screen.Settle();
  // A message numbered 0 is delivered like the others and does not hold up the one behind it.
  EXPECT_EQ(recorder.Take(), (Messages{{window, 0, 1, 0}, {window, kPrivateMessage, 2, 0}}));
}

TEST_F(Queue, ARangeTakesItsOldestMatchAndLeavesAMark) {
  const HWND child = recorder.Create({1, 1, 2, 2}, WS_CHILD, window);
  const HWND other = recorder.Create({30, 1, 32, 2});
  Quieten();
  PostMessage(other, kPrivateMessage, 1, 0);
  PostMessage(child, kPrivateMessage, 2, 0);

  MSG msg;
  // With an open range of 0 to 0 the oldest message comes back even though it is for another
  // window, and FALSE leaves it in the queue.
  ASSERT_TRUE(PeekMessage(&msg, window, 0, 0, FALSE));
  EXPECT_EQ(msg.hwnd, other);
  // With a real range the window counts: the older message for the other window is passed over,
  // and the one for the child matches.
  ASSERT_TRUE(PeekMessage(&msg, window, kPrivateMessage, kPrivateMessage, TRUE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessage(&msg, window, kPrivateMessage, kPrivateMessage, TRUE));
  screen.Settle();
  EXPECT_EQ(recorder.Take(),
            (Messages{{other, kPrivateMessage, 1, 0}, {child, kTakenMessage, 2, 0}}));
}

TEST_F(Queue, WaitingForARangeGoesOnPollingBehindOtherMessages) {
  MSG key;
  SetTimer(window, 1, 55, nullptr);
  screen.Start([&] {
    PostMessage(window, kPrivateMessage, 0, 0);
    // Waits for a character alone. The posted message and the timer, due many times over during
    // the wait, may neither end the call nor be delivered by it.
    GetMessage(&key, window, WM_CHAR, WM_CHAR);
  });
  screen.Wait(300);
  EXPECT_TRUE(recorder.Take().empty());
  screen.Type("k");
  EXPECT_EQ(key.wParam, 'k');
  EXPECT_EQ(recorder.Take({kPrivateMessage}).size(), 1);
}

TEST_F(Queue, PostsComeBeforeKeysAndKeysBeforePaints) {
  const HWND front = recorder.Create({30, 1, 32, 2});
  Quieten();
  InvalidateRect(window, nullptr, FALSE);
  InvalidateRect(front, nullptr, FALSE);
  PostMessage(window, kPrivateMessage, 0, 0);
  screen.Type("k");
  EXPECT_EQ(recorder.Take({kPrivateMessage, WM_CHAR, WM_PAINT}),
            (Messages{{window, kPrivateMessage, 0, 0},
                      {window, WM_CHAR, 'k', 0},
                      {front, WM_PAINT, 0, 0},
                      {window, WM_PAINT, 0, 0}}));
}

TEST_F(Queue, ABroadcastSkipsChildrenAndWindowsThatDieOnTheWay) {
  const HWND doomed = recorder.Create({30, 1, 32, 2});
  const HWND front = recorder.Create({40, 1, 49, 5});
  recorder.Create({41, 2, 42, 3}, WS_CHILD, front);
  On(kPrivateMessage, [&](const Message& message) {
    if (message.hwnd != front) return;
    DestroyWindow(doomed);
    // The new window gets the handle of the destroyed one, so a list of handles drawn up at the
    // start would wrongly include it. Bringing the last window to the top must not make the
    // broadcast miss it or reach it twice.
    EXPECT_EQ(recorder.Create({50, 1, 52, 2}), doomed);
    BringWindowToTop(window);
  });
  SendMessage(HWND_BROADCAST, kPrivateMessage, 0, 0);
  EXPECT_EQ(recorder.Take({kPrivateMessage}),
            (Messages{{front, kPrivateMessage, 0, 0}, {window, kPrivateMessage, 0, 0}}));
}

TEST_F(Timers, FireAtTheirIntervalUntilKilled) {
  SetTimer(window, 1, 1000, nullptr);
  SetTimer(window, 2, 1000, nullptr);
  // Setting a timer again replaces it and puts it behind timer 2, which is why 2 fires first.
  SetTimer(window, 1, 1000, nullptr);
  screen.Wait(17);
  EXPECT_TRUE(recorder.Take({WM_TIMER}).empty());
  // 1000 ms come to 18 clock ticks of about 55 ms, so the timers fire on the eighteenth and not on
  // the seventeenth.
  screen.Wait(1);
  const LPARAM now = GetBiosTicks();
  EXPECT_EQ(recorder.Take({WM_TIMER}),
            (Messages{{window, WM_TIMER, 2, now}, {window, WM_TIMER, 1, now}}));
  KillTimer(window, 2);
  screen.Wait(36);
  EXPECT_EQ(WParams(recorder.Take({WM_TIMER})), (std::vector<WPARAM>{1, 1}));
}

// The clock first goes forward by minutes, about 1092 ticks each, which cannot jump past midnight
// from more than 2160 ticks away. Steps of 50 ms, shorter than a tick, then bring it to the last
// ten ticks.
TEST_F(Timers, KeepTheirIntervalAcrossMidnight) {
  while (GetBiosTicks() < kTicksPerDay - 18 * 120) screen.SkipTime(std::chrono::minutes(1));
  while (GetBiosTicks() < kTicksPerDay - 10) screen.SkipTime(std::chrono::milliseconds(50));
  SetTimer(window, 1, 1000, nullptr);
  screen.Wait(17);
  // Confirms that the tick count has started again from zero while the timer was running.
  ASSERT_LT(GetBiosTicks(), 18);
  EXPECT_TRUE(recorder.Take({WM_TIMER}).empty());
  screen.Wait(1);
  EXPECT_EQ(recorder.Take({WM_TIMER}).size(), 1);
}

TEST_F(Timers, ACallbackMayKillAndSetTimers) {
  // Static, so that the lambda can use it without a capture and still convert to a window
  // procedure.
  static std::vector<WPARAM> fired;
  const WindowProc callback = [](HWND hwnd, WORD, WPARAM id, LPARAM) -> LRESULT {
    fired.push_back(id);
    KillTimer(hwnd, id);
    KillTimer(hwnd, 2);
    SetTimer(hwnd, 4, 1000, nullptr);
    return 0;
  };
  for (const WORD id : {1, 2, 3}) SetTimer(window, id, 55, callback);
  // Timers 1 to 3 are due at the first tick, but 1 kills 2 before its turn. Timer 4, set in that
  // tick, is due 18 ticks later, at the nineteenth; having no callback, it arrives as a message.
  screen.Wait(19);
  EXPECT_EQ(fired, (std::vector<WPARAM>{1, 3}));
  EXPECT_EQ(WParams(recorder.Take({WM_TIMER})), std::vector<WPARAM>{4});
}

}  // namespace
}  // namespace orvex::test
