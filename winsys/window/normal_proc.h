// The larger handlers of NormalWndProc. Each answers the reply to its message.
#pragma once

#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

LRESULT EraseBackground(WINDOW& window, WPARAM wParam, LPARAM lParam);

// The points are screen cells.
int HitTestFrame(const WINDOW& window, POINT point);
LRESULT OnFramePress(WINDOW& window, POINT point);
LRESULT OnFrameDoubleClick(const WINDOW& window, POINT point);

LRESULT ChoosePointer(const WINDOW& window, WPARAM wParam, LPARAM lParam);
LRESULT RunSystemCommand(const WINDOW& window, WORD command, LPARAM lParam);

}  // namespace orvex
