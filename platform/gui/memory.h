// What the messages need of the blocks of memory.
#pragma once

#include <orvex_gui/types.h>

namespace orvex::gui {

// The answer to EM_GETHANDLE: a block with the control's text, each line ended by CR LF. Orvex's
// own buffer has bare line feeds, so this is a copy, and it replaces the one before. 0 when memory
// runs out.
HANDLE EditTextBlock(HWND edit);

}  // namespace orvex::gui
