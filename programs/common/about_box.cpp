// An about box that has nothing but its OK button.
#include "common/procedures.h"

BOOL ABOUTDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM /*lParam*/) {
  if (message == WM_COMMAND && wParam == IDOK) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return message == WM_INITDIALOG;
}
