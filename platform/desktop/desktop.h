// The front end in a window on the user's desktop.
#pragma once

#include <string>

#include "platform/host_front_end.h"

namespace orvex::platform {

// Refused without a desktop, SDL2 or the fonts. The window appears with the first frame.
OpenedFrontEnd OpenDesktop(const std::string& title);

}  // namespace orvex::platform
