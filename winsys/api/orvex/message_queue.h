// Sending, posting, reading and delivering messages.
#pragma once

#include <orvex/messages.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Calls the window's procedure and answers its reply, or 0 when there is no such window. A
// broadcast answers the reply of the last window called.
LRESULT SendMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// Calls a procedure past the send hook; a null one answers 0.
LRESULT CallWindowProc(WindowProc proc, HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// Queues a message; FALSE when the queue, which holds 256, is full. WM_QUIT has slots of its own
// beyond those, so that a full queue still lets the program end. Without a window, a key or mouse
// message is given one when it is read.
BOOL PostMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
BOOL PostInputEvent(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam, DWORD time);

// Posts WM_QUIT to the desktop and to every top-level window.
BOOL PostQuitMessage(int exitCode);

// Reads the oldest message, or with a range the oldest one in it that is for `hwnd` or one of its
// descendants (0 stands for any window). Never waits. A message taken out of a range leaves a
// kTakenMessage in its place.
BOOL PeekMessage(MSG* msg, HWND hwnd, WORD first, WORD last, BOOL remove);

inline constexpr WORD kTakenMessage = 0xFFFF;

// Waits for such a message and removes it. FALSE when it is WM_QUIT.
BOOL GetMessage(MSG* msg, HWND hwnd, WORD first, WORD last);

// Delivers a message. On the way a click activates its window, a lone Alt tap reaches for the menu
// bar, and Alt+Space opens the system menu, which alone makes the answer 0 rather than 1.
int DispatchMessage(MSG* msg);

// The window that a mouse event at a screen cell belongs to.
HWND WinFromMousePoint(POINT point);

POINT WinPointToClient(HWND hwnd, POINT screenPoint);
POINT WinPointToScreen(HWND hwnd, POINT clientPoint);

// The hook sees every sent message before its window does. Answers the previous hook.
WindowProc SetSendMessageHook(WindowProc hook);

// The input hook is called, with a record to scribble on, whenever a reader finds nothing queued.
using InputHookProc = BOOL (*)(MSG* scratch);

// Answers the previous hook.
InputHookProc SetInputHook(InputHookProc hook);

// Posts the next key; failing that a lone Alt tap, and the next mouse event or else the due timers.
BOOL DefaultInputHook(MSG* scratch);

}  // namespace orvex
