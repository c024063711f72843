// The class records, and what a window's class says about it.
#pragma once

#include <orvex/classes.h>
#include <orvex/styles.h>

#include "winsys/window/window_record.h"

namespace orvex {

inline constexpr int kClassNormal = 0;
inline constexpr int kClassButton = 1;
inline constexpr int kClassEdit = 2;
inline constexpr int kClassListBox = 3;
inline constexpr int kClassScrollBar = 4;
inline constexpr int kClassStatic = 5;
inline constexpr int kClassPushButton = 6;
inline constexpr int kClassCheckBox = 7;
inline constexpr int kClassRadioButton = 8;
inline constexpr int kClassText = 9;
inline constexpr int kClassFrame = 10;
inline constexpr int kClassBox = 11;
inline constexpr int kClassIcon = 12;
inline constexpr int kClassComboBox = 13;
inline constexpr int kClassDialog = 14;  // its root is NORMAL
inline constexpr int kClassMenu = 15;

// The classes with lower ids are also in a table, and are found at once.
inline constexpr int kClassTableSize = 64;

void RegisterBuiltinClasses();

// Null when there is no such class.
CLASSREC* ClassFromId(int classId);

inline CLASSREC& ClassOf(const WINDOW& window) { return *ClassFromId(window.classId); }

// The built-in class that decides how the system treats the window.
inline int RootClass(const WINDOW& window) { return ClassOf(window).rootId; }

// A group frame owns only its outline, so that the controls inside it stay reachable.
inline bool IsFrameOnly(const WINDOW& window) {
  const int root = RootClass(window);
  return root == kClassFrame || (root == kClassStatic && window.Has(SS_FRAME));
}

inline bool IsButton(const WINDOW& window) {
  const int root = RootClass(window);
  return root == kClassButton || root == kClassPushButton || root == kClassCheckBox ||
         root == kClassRadioButton;
}

// A button's BS_3STATE has the value of WS_SYSMENU, and no button has a system menu.
inline bool HasSysMenuStyle(const WINDOW& window) {
  return window.Has(WS_SYSMENU) && !IsButton(window);
}

// A scroll bar on its parent's frame, as opposed to a control.
inline bool IsFrameBar(const WINDOW& window) {
  return window.classId == kClassScrollBar && !window.Has(SBS_CTL);
}

}  // namespace orvex
