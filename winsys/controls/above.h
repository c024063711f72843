// All that the controls need from the layers above them and that <orvex.h> does not declare.
#pragma once

#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// Adds the files that match `spec` to a list box, and the directories and drives if the attributes
// ask for them.
void ListBoxDir(WINDOW& list, const char* spec, WORD attributes);

// With `push` (kSavePopupScreen), saves the screen under a popup that is about to be shown, and
// first moves the popup above its parent if it would pass the bottom row. Without
// (kRestorePopupScreen), puts both back. False when nothing was saved, or nothing restored.
bool PopupScreenSave(HWND hwnd, bool push);

inline constexpr bool kSavePopupScreen = true;
inline constexpr bool kRestorePopupScreen = false;

}  // namespace orvex
