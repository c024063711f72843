// A modal dialog, with its procedure in callable form for as long as it runs.
#pragma once

#include "host.h"

// Answers what the procedure gave to EndDialog.
inline int RunDialog(HINSTANCE instance, const char* name, HWND owner, DialogProc proc) {
  const ProcInstance callable(proc, instance);
  return DialogBox(instance, name, owner, callable.get());
}
