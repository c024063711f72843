// The messages by which a program reads and sets an edit control's text, selection and state.
#pragma once

#include "winsys/edit/edit_record.h"

namespace orvex {

LRESULT EditOnGetText(const EDITINFO& edit, char* buffer, int size);
LRESULT EditOnGetTextLength(const EDITINFO& edit);
LRESULT EditOnSetText(EDITINFO& edit, const char* text);

constexpr bool IsEditMessage(WORD message) {
  return message >= EM_GETSTATE && message <= EM_FMTLINES;
}

LRESULT EditOnEditMessage(EDITINFO& edit, WORD message, WPARAM wParam, LPARAM lParam);

}  // namespace orvex
