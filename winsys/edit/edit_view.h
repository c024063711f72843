// What an edit control shows: the part of the text around the caret, the bars and the cursor.
#pragma once

#include "winsys/edit/edit_record.h"

namespace orvex {

// Gives the vertical bar a position for each line, and two at least, so that it never hides.
void EditSetVertRange(const EDITINFO& edit);

// Scrolls until the caret is in view, and brings the frame's bars and the cursor in step with it.
void EditScrollToCaret(EDITINFO& edit);

// Puts the cursor on the caret of the focus window, unless its cell is covered; takes it away from
// any other. The name is kept although nothing is painted.
void EditUpdateCaret(EDITINFO& edit);

// Hides the cursor if it is this control's.
void EditHideCursor(EDITINFO& edit);

// Paints as much as `repaint` asks for, if the control is visible. The frame is left alone.
void EditPaint(EDITINFO& edit);

// The end of most messages: the view follows the caret, the scroll bars and the cursor are brought
// in step, and what is pending is painted. Answers `reply`, the message's own.
LRESULT EditRefresh(EDITINFO& edit, LRESULT reply = TRUE);

}  // namespace orvex
