// An edit control's selection, which takes in the characters at both its ends.
#pragma once

#include "winsys/edit/edit_record.h"
#include "winsys/edit/stored_text.h"

namespace orvex {

// The whole characters that are selected. Where there are none, the empty range at the caret.
TextRange EditSelectedRange(const EDITINFO& edit);

// Selects between two offsets, or the nearest that hold a character. The caret stays.
void EditSelect(EDITINFO& edit, int anchor, int end);

// Makes a movement of the caret and, if it succeeds, selects up to there: from the anchor, or else
// from where the caret was.
bool EditExtendSelection(EDITINFO& edit, bool (*movement)(EDITINFO&));

// The same without a movement, and without asking for any painting.
void EditSelectToCaret(EDITINFO& edit);

// Also lets go of the mouse.
void EditClearSelection(EDITINFO& edit);

}  // namespace orvex
