// The changes that people and programs make to an edit control's text. One that is refused answers
// false, and leaves the text and the selection as they were.
#pragma once

#include <string_view>

#include "winsys/edit/edit_record.h"

namespace orvex {

// Types characters over the selection or at the caret, up to the first that is refused. Typing
// stops at the limit, and the caret then rests on the last character.
bool EditInsertChars(EDITINFO& edit, std::string_view typed);

// Puts a block over the selection or at the caret, which stays in front of it. The limit does not
// hold for a block.
bool EditInsertText(EDITINFO& edit, const char* block);

bool EditDeleteChar(EDITINFO& edit);
bool EditBackspace(EDITINFO& edit);
bool EditToggleInsert(EDITINFO& edit);

// Copies the selection to the clipboard, removes it, or both, and drops it. What was to be copied
// and could not be is not removed.
bool EditCutCopy(EDITINFO& edit, bool remove, bool copy);

inline bool EditCut(EDITINFO& edit) { return EditCutCopy(edit, true, true); }
inline bool EditCopy(EDITINFO& edit) { return EditCutCopy(edit, false, true); }
inline bool EditDeleteSelection(EDITINFO& edit) { return EditCutCopy(edit, true, false); }

bool EditPaste(EDITINFO& edit);

// Replaces the whole text, and cuts it at a limit that a program has set.
bool EditSetText(EDITINFO& edit, std::string_view text);

}  // namespace orvex
