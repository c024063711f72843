// What a window keeps once it is a dialog.
#pragma once

#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

struct DLGDATA final : ControlState {
  DialogProc proc = nullptr;
  WindowRef owner;
  int result = 0;
  bool modal = false;
  bool ended = false;
};

// Null for a window that is no dialog.
inline DLGDATA* DlgGetData(const WindowRef& window) {
  return window ? window->State<DLGDATA>() : nullptr;
}

// Hands a message straight to the dialog's procedure, or to its window when it has none.
void DlgSend(WINDOW& dialog, WORD message, WPARAM wParam, LPARAM lParam);

bool IsInnermostModal(const WINDOW& dialog);

}  // namespace orvex
