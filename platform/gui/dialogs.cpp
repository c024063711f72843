// Resources, menus and dialogs. The build has translated the resources already, and all instances
// share them.
#include <orvex.h>
#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {
namespace {

static_assert(IDOK == native::IDOK && IDCANCEL == native::IDCANCEL && IDNO == native::IDNO &&
              IDYES == native::IDYES);
static_assert(MB_YESNO == native::MB_YESNO && MB_YESNOCANCEL == native::MB_YESNOCANCEL &&
              MB_ICONHAND == native::MB_ICONHAND && MB_ICONQUESTION == native::MB_ICONQUESTION &&
              MB_ICONEXCLAMATION == native::MB_ICONEXCLAMATION);
static_assert(DDL_DIRECTORY == native::DDL_DIRECTORY && DDL_DRIVES == native::DDL_DRIVES);
static_assert(CF_TEXT == native::CF_TEXT);

constexpr HINSTANCE kProgramFile = 0;
constexpr HCURSOR kArrow = 1;

constexpr NumberPair kMenuFlags[] = {
    {MF_APPEND, native::MF_APPEND},
    {MF_ENABLED, native::MF_ENABLED},
    {MF_GRAYED, native::MF_GRAYED},
};

}  // namespace

HACCEL LoadAccelerators(HINSTANCE /*instance*/, const char* name) {
  return native::LoadAccelerators(kProgramFile, name);
}

HICON LoadIcon(HINSTANCE /*instance*/, const char* name) {
  return native::LoadIcon(kProgramFile, name);
}

HCURSOR LoadCursor(HINSTANCE instance, int id) {
  return instance == 0 && id == IDC_ARROW ? kArrow : 0;
}

HMENU GetMenu(HWND hwnd) { return native::GetMenu(hwnd); }
HMENU GetSystemMenu(HWND hwnd, BOOL revert) { return native::GetSystemMenu(hwnd, revert); }

BOOL ChangeMenu(HMENU menu, WORD key, const char* text, WORD id, WORD flags) {
  return native::ChangeMenu(menu, key, text, id, BitsToNative(kMenuFlags, flags));
}

BOOL EnableMenuItem(HMENU menu, WORD key, WORD flags) {
  return native::EnableMenuItem(menu, key, BitsToNative(kMenuFlags, flags));
}

WORD IsClipboardFormatAvailable(WORD format) { return native::IsClipboardFormatAvailable(format); }

int DialogBox(HINSTANCE /*instance*/, const char* name, HWND owner, DialogProc procInstance) {
  return native::DialogBox(kProgramFile, name, owner, procInstance);
}

HWND CreateDialog(HINSTANCE /*instance*/, const char* name, HWND owner, DialogProc procInstance) {
  return native::CreateDialog(kProgramFile, name, owner, procInstance);
}

BOOL EndDialog(HWND dialog, int result) { return native::EndDialog(dialog, result); }
HWND GetDlgItem(HWND dialog, WORD id) { return native::GetDlgItem(dialog, id); }

LRESULT SendDlgItemMessage(HWND dialog, WORD id, WORD message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

int GetDlgItemText(HWND dialog, WORD id, char* buffer, int size) {
  return native::GetDlgItemText(dialog, id, buffer, size);
}

void SetDlgItemText(HWND dialog, WORD id, const char* text) {
  native::SetDlgItemText(dialog, id, text);
}

void SetDlgItemInt(HWND dialog, WORD id, int value, BOOL isSigned) {
  native::SetDlgItemInt(dialog, id, value, isSigned);
}

BOOL CheckRadioButton(HWND dialog, WORD firstId, WORD lastId, WORD checkedId) {
  return native::CheckRadioButton(dialog, firstId, lastId, checkedId);
}

BOOL DlgDirList(HWND dialog, char* path, WORD listId, WORD staticId, WORD attributes) {
  return native::DlgDirList(dialog, path, listId, staticId, attributes);
}

BOOL DlgDirSelect(HWND dialog, char* buffer, WORD listId) {
  return native::DlgDirSelect(dialog, buffer, listId);
}

int MessageBox(HWND owner, const char* text, const char* caption, WORD type) {
  return native::MessageBox(owner, text, caption, type);
}

void MessageBeep(WORD type) { native::MessageBeep(type); }

}  // namespace orvex::gui
