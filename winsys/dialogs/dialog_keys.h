// The keyboard interface of a dialog.
#pragma once

#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// The reply of the focus control to WM_GETDLGCODE; 0 when the dialog itself has the focus.
WORD FocusDialogCode(const WINDOW& dialog);

// Acts on Tab, the arrows, Enter, Esc and the hot keys. False for a key that is the control's.
bool DlgOnKey(WINDOW& dialog, WORD key);

}  // namespace orvex
