// Icons, for the controls that show them.
#pragma once

#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// Draws the icon whole with its top-left at the window's, into the cells of the window and of its
// ancestors: it may stand out of a window smaller than itself, but never over one in front of it.
// False for an icon that names nothing.
bool DrawIconFrom(const WINDOW& window, HICON icon);

}  // namespace orvex
