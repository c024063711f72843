// Takes the place of the desktop window in a build without SDL's headers.

#include "platform/desktop/desktop.h"

namespace orvex::platform {

OpenedFrontEnd OpenDesktop(const std::string& /*title*/, bool /*screenFollows*/) {
  return Refusal{"this build has no desktop window: it was made without SDL2"};
}

}  // namespace orvex::platform
