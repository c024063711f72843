// The system message queue, as the modal loops read it.
#pragma once

#include <optional>

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

// The number of the message that was last removed from the head.
inline WORD LastMessage = 0;

void InitSystemQueue();

// Copies the oldest message, with its window chosen, and leaves it queued. Never waits: an empty
// queue polls the input once, and failing that posts the pending paints for the next call to find.
bool QueuePeekHead(MSG& msg);

// Sleeps until input, or until a timer or a held button may bring a message, unless there is a
// message or a paint to attend to. A new size of the display ends it too.
void QueueSleep();

// Waits for a head message, and leaves it queued. `onIdle` runs before each sleep, and gives up the
// wait by answering false.
template <typename OnIdle>
bool QueueWaitForHead(MSG& msg, OnIdle onIdle) {
  while (!QueuePeekHead(msg)) {
    if (!onIdle()) return false;
    QueueSleep();
  }
  return true;
}

// Waits for a head message and removes it.
void QueueRemoveHead(MSG& msg);

// A message that a loop of the system took from the head: as it was queued, with the CompatFlags
// forms that routing gave it, which is the form to dispatch or to hand to a program's procedure;
// and in the plain form, which is the one that the loop itself reads.
struct HeadMessage {
  MSG queued;
  MSG plain;
};

// Waits for a head message and removes it, in both forms.
HeadMessage QueueTakeHead();

// The ticks until the next timer is due, 0 when one is; nothing without timers.
std::optional<DWORD> TicksUntilTimer();

// Whether such a message is waiting.
bool QueueHolds(HWND hwnd, WORD message, WPARAM wParam);

// Drops what is queued for a window. A WM_QUIT stays, without a window.
void QueueForgetWindow(HWND hwnd);

}  // namespace orvex
