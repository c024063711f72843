// Sending, posting and broadcasting, and the way on to a base class.
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/window/class_record.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

// Runs ahead of the procedures that CallHooked calls. Null stands for no hook, which
// CallWindowProc takes as nothing to do.
WindowProc SendMessageHook = nullptr;

// A recipient may destroy later windows while a broadcast runs, so each reference is tested when
// its turn comes.
bool HearsBroadcasts(const WindowRef& window) {
  return window && window->wndProc && IsTopLevel(*window);
}

// Calls `deliver` for the desktop and then for the top-level windows, front-most first.
template <typename Deliver>
void Broadcast(Deliver deliver) {
  if (DesktopWindow != 0) deliver(DesktopWindow);
  for (const WindowRef& window : AllWindows()) {
    if (HearsBroadcasts(window)) deliver(window.handle());
  }
}

// The hook may destroy the window.
LRESULT CallHooked(WindowProc proc, WINDOW& record, WORD message, WPARAM wParam, LPARAM lParam) {
  // Without a procedure to follow it, the hook is not called either.
  if (!proc) return 0;
  // The reference is taken before the hook runs and tested after it, so a window that the hook
  // destroys gets no message and the answer is 0. The hook's own reply is dropped.
  const WindowRef window(&record);
  CallWindowProc(SendMessageHook, window.handle(), message, wParam, lParam);
  return window ? proc(window.handle(), message, wParam, lParam) : 0;
}

}  // namespace

WindowProc SetSendMessageHook(WindowProc hook) { return std::exchange(SendMessageHook, hook); }

LRESULT CallWindowProc(WindowProc proc, HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

LRESULT SendMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    // A broadcast answers with the reply of its last recipient, or 0 if there was none.
    LRESULT reply = 0;
    Broadcast([&](HWND recipient) { reply = SendMessage(recipient, message, wParam, lParam); });
    return reply;
  }
  WINDOW* window = WinFromHandle(hwnd);
  return window ? CallHooked(window->wndProc, *window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  const WindowProc baseProc = ClassOf(*window).baseProc;
  // A class with an id below kClassTableSize reaches its base directly. For other classes the hook
  // sees the message again on its way down.
  return window->classId < kClassTableSize ? CallWindowProc(baseProc, hwnd, message, wParam, lParam)
                                           : CallHooked(baseProc, *window, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (hwnd != HWND_BROADCAST) return PostInputEvent(hwnd, message, wParam, lParam, 0);
  BOOL allPosted = TRUE;
  // One failed post does not stop the rest, but it turns the answer to FALSE. With no recipient
  // the answer stays TRUE.
  Broadcast([&](HWND recipient) { allPosted &= PostMessage(recipient, message, wParam, lParam); });
  return allPosted;
}

BOOL PostQuitMessage(int exitCode) { return PostMessage(HWND_BROADCAST, WM_QUIT, exitCode, 0); }

}  // namespace orvex
