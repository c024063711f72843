// From the platform's window styles to Orvex's.
#pragma once

#include <string_view>

#include <orvex_gui/types.h>

namespace orvex::gui {

// The class says what the low word of the style means.
DWORD NativeStyle(std::string_view className, DWORD style);

}  // namespace orvex::gui
