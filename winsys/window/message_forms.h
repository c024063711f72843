// The forms that CompatFlags gives to input messages, and the way back to the plain ones.
//
// Programs see input messages in the forms that CompatFlags switches on: mouse points in client
// cells, non-client numbers, key-down numbers, rebuilt key parameters. The system's own procedures
// work on the plain forms: points in screen cells, client numbers, WM_CHAR for every key. The forms
// are applied where a message leaves the system for whichever procedure a window has: by routing as
// a message is read from the queue (ApplyKeyForms, ApplyMouseForms), and by the system's own sends
// of mouse messages (ToMouseLParam). They are undone in one place, PlainForm: every built-in
// procedure gets its messages through WithPlainForm, which calls it, dispatch calls it, and the
// loops that read the queue themselves read the plain form that QueueTakeHead gives them. A
// built-in procedure passes the plain form on only to another built-in procedure that it calls
// directly; through SendMessage, DefWindowProc and CallWindowProc messages travel in the compatible
// forms. The dialog procedure alone takes them (dialog_procedure.cpp says why).
#pragma once

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

// A screen point as the lParam of a client mouse message for that window.
LPARAM ToMouseLParam(HWND hwnd, LPARAM screenPoint);

// The plain form of a message that a procedure of the window was given. A mouse message without a
// window has never had the forms. WM_KEYDOWN and WM_SYSKEYDOWN become WM_CHAR whichever way they
// came, so that a built-in procedure meets every key as it does without the forms. A key's lParam
// stays, since they only pass it on; where the system reads its shift state, KeyShiftState reads it
// in either form.
MSG PlainForm(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

inline MSG PlainForm(const MSG& msg) {
  MSG plain = PlainForm(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  plain.time = msg.time;
  return plain;
}

// A procedure that takes plain forms, as programs and the class table call it.
template <WindowProc plainProc>
LRESULT WithPlainForm(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const MSG plain = PlainForm(hwnd, message, wParam, lParam);
  return plainProc(hwnd, plain.message, plain.wParam, plain.lParam);
}

// kShiftHeld, kCtrlHeld and kAltHeld of a key message in its compatible form. The rebuilt lParam of
// kCompatKeyLParam keeps only Alt; a key that is no character carries the others in its code. A
// key that the system posts itself passes on the lParam that came with another key, or has lParam 0
// and no Shift or Ctrl in its code, which reads the same in either form.
WORD KeyShiftState(const MSG& msg);

// Under kCompatKeyDown, the number that a WM_CHAR takes when its key is no character.
WORD KeyDownMessage(bool altHeld);

// Both take a plain message; the mouse message must have its window.
void ApplyKeyForms(MSG& msg);
void ApplyMouseForms(MSG& msg);

}  // namespace orvex
