// The one line in which keys and mouse reports wait. An event leaves it only when the program polls
// its device, so nothing is lost however fast input comes, and nothing overtakes.
//
// The exception is a program that listens to one device alone, as a push button does until the
// release: it reaches past the other device's events, which keep their order for later.
//
// The rules that the program above relies on are stated together in program_input.h.
#pragma once

#include "platform/pc/front_end.h"
#include "platform/pc/input.h"

namespace orvex::pc {

enum class InputDevice { kKeyboard, kMouse };

void ResetInputOrder();

// Adds what the front end has received to the line.
void TakeInInput(Duration patience);

// Begins a poll of the device. It gives the machine a turn, in which the front end is asked only if
// the line has run dry.
void BeginPoll(InputDevice device);

// The event that the device may have now, or null; and its removal from the line.
const InputEvent* NextEvent(InputDevice device);
void DropNextEvent(InputDevice device);

// Whether an event waits for a device that has been polled since the last call.
bool TakeAwaitedInput();

}  // namespace orvex::pc
