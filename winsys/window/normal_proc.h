// The parts of NormalWndProc that are large or shared. A handler answers the reply to its message.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// NormalWndProc for the system's own procedures, which hand it their messages in plain form.
LRESULT NormalProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

LRESULT EraseBackground(WINDOW& window, WPARAM wParam, LPARAM lParam);

// The points are screen cells.
int HitTestFrame(const WINDOW& window, POINT point);
LRESULT OnFramePress(WINDOW& window, POINT point);
LRESULT OnFrameDoubleClick(const WINDOW& window, POINT point);

LRESULT ChoosePointer(const WINDOW& window, WPARAM wParam, LPARAM lParam);
LRESULT RunSystemCommand(const WINDOW& window, WORD command, LPARAM lParam);

// Gives the window a copy of a text, with its hot key marked, or for null no text. It may be a part
// of the old one. False, with the old one still in place, when memory runs out.
bool StoreWindowText(WINDOW& window, const char* text);

}  // namespace orvex
