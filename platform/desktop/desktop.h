// The front end in a window on the user's desktop.
#pragma once

#include <string>

#include "platform/host_front_end.h"

namespace orvex::platform {

// Refused without a desktop, SDL2 or the fonts. The window appears with the first frame. A text
// screen that follows the window's size takes as many cells as the user makes room for.
OpenedFrontEnd OpenDesktop(const std::string& title, bool screenFollows);

}  // namespace orvex::platform
