// Repainting, as the window manager and the controls need it beyond <orvex/paint.h>.
#pragma once

#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// Has the window's own procedure paint its client area now, through any subclass, as the window
// stands: no erase is asked for, and neither the frame nor the children are painted. The procedure
// looks at visibility itself. Answers its reply.
inline LRESULT PaintNow(HWND hwnd) { return SendMessage(hwnd, WM_PAINT, 0, 0); }

// The same for the frame: border, caption, shadow and menu bar, as the procedure draws them.
inline LRESULT PaintFrameNow(HWND hwnd) { return SendMessage(hwnd, WM_NCPAINT, 0, 0); }

// How many calls of RepaintChildren are under way. Only the outermost repaint walks children.
inline int RepaintDepth = 0;

// Repaints a chain of siblings with their trees, from the bottom-most up to `topmost`.
void RepaintChildren(WINDOW* topmost);

// Repaints what a window that was destroyed, hidden or moved has uncovered: the window that
// enclosed it, with its children, or the whole screen for none. Asked for inside another repaint,
// it is done once more when the outermost repaint ends.
void RepaintUncovered(const WindowRef& enclosing);

// Repaints the screen after the window has moved, and again at the end of an enclosing repaint. A
// dialog shows even while its owner is hidden.
void RedrawAfterMove(WINDOW& window);

}  // namespace orvex
