// Messages on their way from Orvex to a program.
#pragma once

#include <orvex/messages.h>
#include <orvex_gui/types.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {

MSG PlatformMessage(const native::MSG& msg);

}  // namespace orvex::gui
