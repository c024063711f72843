// Timers. They run on the BIOS tick, and fire only while no message and no input is waiting.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Sets, or sets anew, the window's timer of that id. When it is due the callback is called with
// WM_TIMER; without one, WM_TIMER is posted. FALSE when memory runs out.
BOOL SetTimer(HWND hwnd, WORD id, WORD milliseconds, WindowProc callback);

// TRUE whether or not there was such a timer.
BOOL KillTimer(HWND hwnd, WORD id);
void KillWindowTimers(HWND hwnd);

// Fires the due timers in the order in which they were set, and answers whether there was one.
BOOL PollTimers();

}  // namespace orvex
