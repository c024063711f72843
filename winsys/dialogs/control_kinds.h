// What the dialog manager asks about a control.
#pragma once

#include "winsys/window/class_record.h"
#include "winsys/window/window_record.h"

namespace orvex {

inline bool IsPushButton(const WINDOW& control) {
  const int root = RootClass(control);
  return root == kClassPushButton ||
         (root == kClassButton && !control.Has(BS_CHECKBOX | BS_RADIOBUTTON));
}

inline bool IsRadioButton(const WINDOW& control) {
  const int root = RootClass(control);
  return root == kClassRadioButton || (root == kClassButton && control.Has(BS_RADIOBUTTON));
}

inline bool IsInComboBox(const WINDOW& control) {
  return control.parent && RootClass(*control.parent) == kClassComboBox;
}

// A dialog's controls in the order of their creation, which is their tab order.
inline std::vector<WindowRef> Controls(HWND dialog) {
  const WINDOW* window = WinFromHandle(dialog);
  if (!window) return {};
  const std::vector<WindowRef> newestFirst = Children(*window);
  return {newestFirst.rbegin(), newestFirst.rend()};
}

}  // namespace orvex
