/*
 * Keeps the timers in one list and measures them in BIOS ticks. SetTimer puts a timer in place of
 * any with the same window and id, and nothing fires until PollTimers is called; it then calls the
 * callback or posts WM_TIMER for those that are due. TicksUntilTimer tells a caller how long none
 * will be due.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <orvex/clock.h>
#include <orvex/message_queue.h>
#include <orvex/node_list.h>
#include <orvex/timers.h>

#include "winsys/screen/owned.h"
#include "winsys/window/queue.h"

namespace orvex {
namespace {

struct TIMER {
  HWND hwnd;
  WORD id;
  WindowProc callback;
  DWORD interval;      // in ticks
  DWORD started;       // the tick count when it was set or last fired
  std::uint64_t pass;  // the pass under way or last made at that time
};

LISTNODE* TimerList = nullptr;  // in the order of setting
std::uint64_t PassCount = 0;

// Rounds to the nearest tick: 1000 ms give 18, 28 ms give 1, and 27 ms or less give 0, which is
// due at every pass. The largest WORD times 18 still fits a DWORD.
constexpr DWORD ToTicks(DWORD milliseconds) {
  constexpr DWORD kTicksPerSecond = 18;
  return (milliseconds * kTicksPerSecond + 500) / 1000;
}

TIMER& TimerOf(const LISTNODE& node) { return *static_cast<TIMER*>(node.data); }

template <typename Predicate>
LISTNODE* FindTimer(Predicate matches) {
  LISTNODE* node = TimerList;
  while (node && !matches(TimerOf(*node))) node = node->next;
  return node;
}

template <typename Predicate>
void KillTimers(Predicate matches) {
  while (LISTNODE* node = FindTimer(matches)) NodeListRemove(&TimerList, node);
}

// The callback may kill its own timer, so nothing reads the timer after the call. A WM_TIMER still
// waiting in the queue is not joined by a second one.
void Fire(const TIMER& timer, DWORD now) {
  if (timer.callback) {
    timer.callback(timer.hwnd, WM_TIMER, timer.id, now);
  } else if (!QueueHolds(timer.hwnd, WM_TIMER, timer.id)) {
    // Only a reader that waits for another range leaves the last one unread.
    PostInputEvent(timer.hwnd, WM_TIMER, timer.id, now, now);
  }
}

}  // namespace

BOOL SetTimer(HWND hwnd, WORD id, WORD milliseconds, WindowProc callback) {
  // The old timer goes first, so it is gone even if making the new one fails.
  KillTimer(hwnd, id);
  Owned<TIMER> timer = New<TIMER>();
  LISTNODE* node = timer ? NodeNew(timer.get()) : nullptr;
  // If only the node could not be made, `timer` still owns the record and frees it on return.
  if (!node) return FALSE;
  *timer.release() = {hwnd, id, callback, ToTicks(milliseconds), GetBiosTicks(), PassCount};
  NodeListAppend(&TimerList, node);
  return TRUE;
}

BOOL KillTimer(HWND hwnd, WORD id) {
  KillTimers([=](const TIMER& timer) { return timer.hwnd == hwnd && timer.id == id; });
  return TRUE;
}

void KillWindowTimers(HWND hwnd) {
  KillTimers([hwnd](const TIMER& timer) { return timer.hwnd == hwnd; });
}

// No value means that there are no timers, and 0 that one is due. An interval of 18 started at
// tick 100 has 8 left at 110. Comparing before subtracting keeps the unsigned difference from
// wrapping.
std::optional<DWORD> TicksUntilTimer() {
  if (!TimerList) return std::nullopt;
  const DWORD now = GetBiosTicks();
  DWORD soonest = std::numeric_limits<DWORD>::max();
  for (const LISTNODE* node = TimerList; node; node = node->next) {
    const TIMER& timer = TimerOf(*node);
    const DWORD waited = TicksBetween(timer.started, now);
    soonest = std::min(soonest, waited >= timer.interval ? 0 : timer.interval - waited);
  }
  return soonest;
}

BOOL PollTimers() {
  if (!TimerList) return FALSE;
  const DWORD now = GetBiosTicks();
  const std::uint64_t pass = ++PassCount;
  // The pass number limits a timer to one firing per pass. Without it, one with interval 0 would
  // keep the loop below running forever, as would a callback that sets such a timer anew.
  const auto isDue = [=](const TIMER& timer) {
    return timer.pass < pass && TicksBetween(timer.started, now) >= timer.interval;
  };

  // A callback may set and kill timers, so each search starts afresh.
  BOOL fired = FALSE;
  while (const LISTNODE* node = FindTimer(isDue)) {
    TIMER& timer = TimerOf(*node);
    // Both are stored before firing, as the callback may remove the timer. Counting from now drops
    // missed intervals: a timer of 18 ticks polled after 50 fires once, and next 18 ticks later.
    timer.started = now;
    timer.pass = pass;
    Fire(timer, now);
    fired = TRUE;
  }
  return fired;
}

}  // namespace orvex
