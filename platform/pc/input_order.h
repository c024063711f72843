// The one line in which keys and mouse reports wait. An event leaves it only when the program polls
// its device, so nothing is lost however fast input comes, and nothing overtakes.
//
// The exception is a program that listens to one device alone, as a push button does until the
// release: it reaches past the other device's events, which keep their order for later. A program
// listens alone once it sleeps having polled one device, and not the other, since it last slept;
// and until it polls the other. Polls without a sleep between them never reach past, however many.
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

// The program is going to sleep, which ends its pass of polls. Answers whether an event waits for
// a device that it polled in the pass, which the sleep must not keep waiting.
bool EndPass();

}  // namespace orvex::pc
