// Word wrap, which turns blanks into soft breaks and back, and so never changes the delivered text.
// A control wraps when it has several rows and does not scroll sideways. A soft break takes one
// byte more than its blank; where the buffer or the limit leaves none, the line stays unbroken.
#pragma once

#include "winsys/edit/edit_record.h"

namespace orvex {

// Reflows from the caret's line to the end of the paragraph that holds the offset `through`. The
// caret stays with its character.
void EditWordWrap(EDITINFO& edit, int through = 0);

// Reflows the whole text, and leaves the caret at its start.
void EditWrapAll(EDITINFO& edit);

// Bytes enough for all the soft breaks of a text of that length, with that many tabs or fewer.
int EditRoomForSoftBreaks(const EDITINFO& edit, int length, int tabs);

}  // namespace orvex
