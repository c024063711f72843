// The bare making and freeing of windows, on which the creators of the classes build.
#pragma once

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// A blank record with its handle, first in WindowList. None when memory runs out.
WindowRef WinAllocRecord();

// Makes a window of a class, in screen cells, with the frame bars and the system menu that its
// style asks for, and without the creation messages. Parent and text may be missing. 0 on failure.
HWND WinCreateBase(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                   int classId, WORD id);

// Ends a window without any message. Whatever named it no longer does: other records, the focus,
// the activation, the capture, timers and queued messages.
void WinFreeRecord(WINDOW& window);

}  // namespace orvex
