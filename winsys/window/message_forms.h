// The forms that CompatFlags gives to input messages, and the way back to the plain ones.
#pragma once

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

// A screen point as the lParam of a client mouse message for that window, and back.
LPARAM ToMouseLParam(HWND hwnd, LPARAM screenPoint);
LPARAM FromMouseLParam(HWND hwnd, LPARAM lParam);

// Gives a mouse message for that window its client number and its screen point. Any other message
// stays as it is.
void UndoMouseForms(HWND hwnd, WORD& message, LPARAM& lParam);

inline void UndoMouseForms(MSG& msg) { UndoMouseForms(msg.hwnd, msg.message, msg.lParam); }

// Both take a plain message; the mouse message must have its window.
void ApplyKeyForms(MSG& msg);
void ApplyMouseForms(MSG& msg);

}  // namespace orvex
