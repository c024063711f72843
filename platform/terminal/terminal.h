// The front end on the user's terminal.
#pragma once

#include <optional>

#include "platform/host_front_end.h"
#include "platform/pc/settings.h"

namespace orvex::platform {

// Refused unless standard input and output are a terminal. That is left alone until the machine
// first shows or reads something, so a program may still give up with a line on standard error.
// A screen that follows the terminal's size takes every size from the smallest up; one of a fixed
// size needs a terminal as large. Below that the terminal shows a line that says so instead.
OpenedFrontEnd OpenTerminal(bool screenFollows);

// The terminal's size, as far as a screen can have it.
pc::ScreenSize ScreenSizeForTerminal();

// Refused when the terminal is too small for the whole of a screen whose size is fixed.
std::optional<Refusal> RefuseUnlessTerminalShows(pc::ScreenSize screen);

}  // namespace orvex::platform
