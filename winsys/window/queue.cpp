#include "winsys/window/queue.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include <orvex/keyboard.h>
#include <orvex/message_queue.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/screen/idle.h"
#include "winsys/screen/monitor.h"
#include "winsys/window/above.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/message_ring.h"
#include "winsys/window/routing.h"
#include "winsys/window/window_record.h"

namespace orvex {
namespace {

constexpr std::size_t kQueueCapacity = 256;

// Beyond those, slots that only WM_QUIT may take, so that a full queue still lets the program end.
// Each running loop, the program's and every modal one, ends on a quit of its own, and
// PostQuitMessage posts one to every top-level window; far fewer than these ever wait at once.
constexpr std::size_t kQuitSlots = 32;

// One poll takes up to two events from the devices: an Alt tap and a mouse event.
constexpr std::size_t kRoomForPoll = 2;

QUEUE SysMsgQueue;
InputHookProc InputHook = nullptr;

// The windows that the posting of paints has yet to reach, the front-most last. Some are left over
// when the queue runs full.
std::vector<WindowRef> PaintBacklog;

struct Filter {
  HWND hwnd;
  WORD first;
  WORD last;

  [[nodiscard]] bool HasRange() const { return first != 0 || last != 0; }

  bool operator()(const MSG& msg) const {
    return msg.message != kTakenMessage && first <= msg.message && msg.message <= last &&
           (hwnd == 0 || msg.hwnd == hwnd || IsChild(hwnd, msg.hwnd));
  }
};

// The free slots below a limit on the count.
std::size_t RoomBelow(std::size_t limit) {
  return SysMsgQueue.count < limit ? limit - SysMsgQueue.count : 0;
}

// What was taken out of a range keeps its place only while nobody needs it.
bool MakeRoom(std::size_t wanted, std::size_t limit = kQueueCapacity) {
  if (RoomBelow(limit) < wanted) {
    QueueDropAll(SysMsgQueue, [](const MSG& msg) { return msg.message == kTakenMessage; });
  }
  return RoomBelow(limit) >= wanted;
}

bool MayPoll() { return !(SysStateFlags & kStateNoPolling); }

// How long a reader with nothing to read may sleep before the clock alone could bring a message.
// An idle program that waits for input alone costs nothing.
int IdleTicks() {
  if (InputHook != DefaultInputHook || MouseWillRepeat()) return 1;
  const std::optional<DWORD> timer = TicksUntilTimer();
  if (!timer) return kUntilInput;
  return static_cast<int>(std::clamp<DWORD>(*timer, 1, std::numeric_limits<int>::max()));
}

// A new size of the display is taken between the steps of what the user does, never while a menu
// is open or the mouse is captured: their saved cells and outlines belong to the screen as it was.
bool FollowMonitor() { return CaptureWindow == 0 && !AnyPopupOpen() && FitScreenToMonitor(); }

// Answers whether it posted anything.
bool PollInput() {
  const std::size_t before = SysMsgQueue.count;
  MSG scratch;
  if (InputHook) InputHook(&scratch);
  return SysMsgQueue.count > before;
}

void QueuePostPaints() {
  if (SysStateFlags & kStatePaintPending) {
    SysStateFlags &= ~kStatePaintPending;
    PaintBacklog = AllWindows();
    std::reverse(PaintBacklog.begin(), PaintBacklog.end());
  }
  for (; !PaintBacklog.empty(); PaintBacklog.pop_back()) {
    const WindowRef& window = PaintBacklog.back();
    if (window && !window->rcUpdate.IsEmpty() && !PostMessage(window.handle(), WM_PAINT, 0, 0))
      break;
  }
}

// Routing sends messages, whose procedures may change the queue.
void RouteQueued(std::size_t place) {
  if (place >= SysMsgQueue.count || QueueSlot(SysMsgQueue, place).hwnd != 0) return;
  const MSG plain = QueueSlot(SysMsgQueue, place);
  MSG routed = plain;
  RouteMessage(routed);
  if (QueueSlot(SysMsgQueue, place) == plain) QueueSlot(SysMsgQueue, place) = routed;
}

void DropHead() {
  LastMessage = QueueSlot(SysMsgQueue, 0).message;
  QueueDropOldest(SysMsgQueue);
}

// Whether ReadFromRange takes the message out of the queue.
constexpr bool kRemove = true;

bool ReadFromRange(MSG& msg, const Filter& filter, bool remove) {
  MSG* found = QueueFind(SysMsgQueue, filter);
  if (!found) return false;
  msg = *found;
  if (remove) found->message = kTakenMessage;
  return true;
}

// Polls behind the messages that wait, and answers whether anything came. What comes is routed at
// once, since it cannot wait to become the head.
bool PollBehindQueued() {
  if (!MayPoll() || !MakeRoom(kRoomForPoll)) return false;
  const std::size_t before = SysMsgQueue.count;
  if (!PollInput()) QueuePostPaints();
  for (std::size_t place = before; place < SysMsgQueue.count; ++place) RouteQueued(place);
  return SysMsgQueue.count != before;
}

void WaitForRange(MSG& msg, const Filter& filter) {
  RouteQueued(0);
  while (!ReadFromRange(msg, filter, kRemove)) {
    if (!PollBehindQueued() && !FollowMonitor()) SleepUntilInput(IdleTicks());
  }
}

}  // namespace

void InitSystemQueue() { QueueInit(SysMsgQueue, kQueueCapacity + kQuitSlots); }

InputHookProc SetInputHook(InputHookProc hook) { return std::exchange(InputHook, hook); }

BOOL PostInputEvent(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam, DWORD time) {
  const std::size_t limit = message == WM_QUIT ? kQueueCapacity + kQuitSlots : kQueueCapacity;
  return MakeRoom(1, limit) && QueuePut(SysMsgQueue, {hwnd, message, wParam, lParam, time});
}

bool QueuePeekHead(MSG& msg) {
  if (SysMsgQueue.count == 0) {
    if (!MayPoll()) return false;
    if (!PollInput()) {
      QueuePostPaints();
      return false;
    }
  }
  RouteQueued(0);
  if (SysMsgQueue.count == 0) return false;
  msg = QueueSlot(SysMsgQueue, 0);
  return true;
}

void QueueSleep() {
  const bool paintsDue = (SysStateFlags & kStatePaintPending) || !PaintBacklog.empty();
  const bool inputHeld = InputHook == DefaultInputHook && (KbdHasPushedKey() || AltTapCount > 0);
  if (SysMsgQueue.count != 0 || paintsDue || inputHeld || FollowMonitor()) return;
  SleepUntilInput(IdleTicks());
}

void QueueRemoveHead(MSG& msg) {
  while (!QueuePeekHead(msg)) QueueSleep();
  DropHead();
}

HeadMessage QueueTakeHead() {
  MSG queued;
  QueueRemoveHead(queued);
  return {queued, PlainForm(queued)};
}

bool QueueHolds(HWND hwnd, WORD message, WPARAM wParam) {
  return QueueFind(SysMsgQueue, [&](const MSG& msg) {
    return msg.hwnd == hwnd && msg.message == message && msg.wParam == wParam;
  });
}

void QueueForgetWindow(HWND hwnd) {
  if (hwnd == 0) return;
  const auto isForWindow = [hwnd](const MSG& msg) { return msg.hwnd == hwnd; };
  QueueDropAll(SysMsgQueue,
               [&](const MSG& msg) { return isForWindow(msg) && msg.message != WM_QUIT; });
  while (MSG* quit = QueueFind(SysMsgQueue, isForWindow)) quit->hwnd = 0;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, WORD first, WORD last, BOOL remove) {
  if (!QueuePeekHead(*msg)) return FALSE;
  const Filter filter{hwnd, first, last};
  if (filter.HasRange()) return ReadFromRange(*msg, filter, remove == TRUE);
  if (remove == TRUE) DropHead();
  return TRUE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, WORD first, WORD last) {
  if (const Filter filter{hwnd, first, last}; filter.HasRange()) {
    WaitForRange(*msg, filter);
  } else {
    QueueRemoveHead(*msg);
  }
  return msg->message != WM_QUIT;
}

}  // namespace orvex
