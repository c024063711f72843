// The window system on a machine that nobody watches, for the benchmarks.
#pragma once

#include "platform/pc/input.h"

namespace orvex::bench {

// Starts the machine and the window system, unless they are running.
void StartSystem();

// Has the event arrive as from a terminal.
void Send(const pc::InputEvent& event);

// Runs the message loop until nothing is left to do.
void Pump();

}  // namespace orvex::bench
