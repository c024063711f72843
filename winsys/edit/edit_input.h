// What an edit control does for the keyboard, the mouse and its scroll bars. Each call answers the
// reply to its message.
#pragma once

#include <orvex/rect.h>

#include "winsys/edit/edit_record.h"

namespace orvex {

LRESULT EditOnKey(EDITINFO& edit, WORD key);

// The keys that move the caret without Shift.
bool EditIsCursorKey(WORD key);

// The points are screen cells, and that of a press lies in the client area.
LRESULT EditOnPress(EDITINFO& edit, POINT point);
LRESULT EditOnDrag(EDITINFO& edit, POINT point);
LRESULT EditOnRelease(EDITINFO& edit);

// Stops following the mouse.
void EditEndDrag();

LRESULT EditOnHorzScroll(EDITINFO& edit, WORD code);
LRESULT EditOnVertScroll(EDITINFO& edit, WORD code, LPARAM barAndPosition);

}  // namespace orvex
