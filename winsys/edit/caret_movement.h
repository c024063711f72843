// The movements of an edit control's caret. One that cannot be made answers false and changes
// nothing. The view follows later, through EditScrollToCaret.
#pragma once

#include "winsys/edit/edit_record.h"

namespace orvex {

bool EditCaretAtStart(const EDITINFO& edit);
bool EditCaretAtEnd(const EDITINFO& edit);  // of the text, or on the last place before the limit
bool EditCaretAtLineEnd(const EDITINFO& edit);

bool EditCaretLeft(EDITINFO& edit);
bool EditCaretRight(EDITINFO& edit);

// These keep the caret's column on the screen, as near as the other line allows.
bool EditCaretUp(EDITINFO& edit);
bool EditCaretDown(EDITINFO& edit);

bool EditWordLeft(EDITINFO& edit);
bool EditWordRight(EDITINFO& edit);
bool EditLineHome(EDITINFO& edit);
bool EditLineEnd(EDITINFO& edit);
bool EditTextHome(EDITINFO& edit);
bool EditTextEnd(EDITINFO& edit);
bool EditPageUp(EDITINFO& edit);
bool EditPageDown(EDITINFO& edit);

// To the character of a line that covers a column on the screen, or to the line's end.
void EditGoToLine(EDITINFO& edit, int line, int column = 0);

// To a line and column on the screen, or to an offset, except that a control that cannot scroll
// keeps the caret in the last cell of its last row.
void EditSetCaretRowCol(EDITINFO& edit, int line, int column);
void EditSetCaretOffset(EDITINFO& edit, int offset);

// Moves the view, as far as the style allows, and takes the caret along.
void EditScroll(EDITINFO& edit, int lines, int columns);

}  // namespace orvex
