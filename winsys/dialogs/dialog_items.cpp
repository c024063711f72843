// Reaching a dialog's controls by their ids.
#include <algorithm>
#include <array>
#include <string>

#include <orvex/buttons.h>
#include <orvex/dialogs.h>
#include <orvex/far_strings.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/dialogs/control_kinds.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/scoped_value.h"

namespace orvex {
namespace {

constexpr int kLongestNumberText = 63;

// The children stand newest first, so the last match is the first in the order of creation.
template <typename Predicate>
WINDOW* FirstControl(HWND dialog, Predicate matches) {
  const WINDOW* window = WinFromHandle(dialog);
  WINDOW* found = nullptr;
  for (WINDOW* child = window ? window->firstChild : nullptr; child; child = child->nextSibling) {
    if (matches(*child)) found = child;
  }
  return found;
}

WINDOW* ControlWithId(HWND dialog, WORD id) {
  return FirstControl(dialog, [id](const WINDOW& control) { return control.id == id; });
}

// A number that does not fit keeps its low 16 bits.
WORD ReadDecimal(const char* text) {
  const bool negative = *text == '-';
  WORD value = 0;
  for (text += negative; IsDigit(*text); ++text) value = value * 10 + (*text - '0');
  return negative ? -value : value;
}

int AsNumber(WORD word, bool isSigned) { return isSigned ? Signed(word) : word; }

}  // namespace

HWND GetDlgItem(HWND dialog, WORD id) { return WindowRef(ControlWithId(dialog, id)).handle(); }

LRESULT SendDlgItemMessage(HWND dialog, WORD id, WORD message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

int GetDlgItemText(HWND dialog, WORD id, char* buffer, int size) {
  return GetWindowText(GetDlgItem(dialog, id), buffer, size);
}

void SetDlgItemText(HWND dialog, WORD id, const char* text) {
  SendDlgItemMessage(dialog, id, WM_SETTEXT, 0, ToLParam(text));
}

int GetDlgItemInt(HWND dialog, WORD id, BOOL* translated, BOOL isSigned) {
  std::array<char, kLongestNumberText + 1> text{};
  GetDlgItemText(dialog, id, text.data(), text.size());
  const char* number = StrSkipBlanks(text.data());
  const bool isNumber = number && (IsDigit(*number) || *number == '-');
  if (translated) *translated = isNumber;
  return isNumber ? AsNumber(ReadDecimal(number), isSigned) : 0;
}

void SetDlgItemInt(HWND dialog, WORD id, int value, BOOL isSigned) {
  SetDlgItemText(dialog, id, std::to_string(AsNumber(LOWORD(value), isSigned)).c_str());
}

int IsDlgButtonChecked(HWND dialog, WORD id) { return ButtonGetCheck(GetDlgItem(dialog, id)); }

BOOL CheckDlgButton(HWND dialog, WORD id, int state) {
  return ButtonSetCheck(GetDlgItem(dialog, id), state, TRUE) > 0;
}

BOOL CheckRadioButton(HWND dialog, WORD firstId, WORD lastId, WORD checkedId) {
  return DlgCheckRadio(dialog, firstId, lastId, checkedId, FALSE);
}

BOOL DlgCheckRadio(HWND dialog, WORD firstId, WORD lastId, WORD checkedId, BOOL notify) {
  const WindowRef window(dialog);
  const auto [first, last] = std::minmax({Signed(firstId), Signed(lastId)});
  for (int id = first; id <= last; ++id) {
    const WindowRef button(ControlWithId(window.handle(), id));
    if (!button) return FALSE;
    if (!IsRadioButton(*button)) continue;

    const bool checked = button->id == checkedId;
    ButtonSetCheck(button->hwnd, checked, TRUE);
    SetBits(button->style, WS_TABSTOP, checked);
    if (checked && notify) {
      SendMessage(button->ParentHandle(), WM_COMMAND, checkedId,
                  MAKELONG(button->hwnd, BN_CLICKED));
    }
  }
  return TRUE;
}

BOOL DlgItemAddStyle(HWND dialog, WORD id, DWORD styleBits) {
  WINDOW* control = ControlWithId(dialog, id);
  if (control) control->style |= styleBits;
  return control != nullptr;
}

HWND DlgFindDefPushButton(HWND dialog, WORD* id) {
  const WINDOW* button = FirstControl(dialog, [](const WINDOW& control) {
    return RootClass(control) == kClassPushButton && control.Has(BS_DEFPUSHBUTTON);
  });
  if (!button) return 0;
  if (id) *id = button->id;
  return button->hwnd;
}

}  // namespace orvex
