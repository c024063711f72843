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

// kShiftHeld, kCtrlHeld and kAltHeld, as a key message of either form tells them.
WORD KeyShiftBits(WPARAM key, LPARAM lParam);

// Under kCompatKeyDown, the number that a WM_CHAR takes when its key is no character.
WORD KeyDownMessage(const MSG& msg);

// Both take a plain message; the mouse message must have its window.
void ApplyKeyForms(MSG& msg);
void ApplyMouseForms(MSG& msg);

}  // namespace orvex
