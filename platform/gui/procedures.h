// A program's procedures, in the form that Orvex can call.
#pragma once

#include <orvex_gui/types.h>

namespace orvex::gui {

// Good for as long as the program runs. Null when there are too many.
WindowProc NativeWindowProc(WindowProc proc);

}  // namespace orvex::gui
