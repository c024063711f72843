// The front end on the user's terminal.
#pragma once

#include "platform/host_front_end.h"
#include "platform/pc/settings.h"

namespace orvex::platform {

// Refused unless standard input and output are a terminal. That is left alone until the machine
// first shows or reads something, so a program may still give up with a line on standard error.
OpenedFrontEnd OpenTerminal();

// The terminal's size, as far as a screen can have it.
pc::ScreenSize ScreenSizeForTerminal();

}  // namespace orvex::platform
