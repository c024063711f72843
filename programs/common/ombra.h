// The skeleton of the three Ombra programs: a main window whose system menu leads to an about box.
#pragma once

#include "common/procedures.h"

inline constexpr WORD IDM_ABOUT = 1;

// Each program defines it. It names the class, the icon and the menu item.
extern const char* const kProgramName;

bool RegisterMainClass(HINSTANCE instance);

// Shows the main window and serves it until it is closed. Answers the exit code.
int RunMainWindow(HINSTANCE instance, int show);

// The main window's share of every message. `onAccepted` runs when the about box answers non-zero.
LRESULT OmbraWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam,
                     void (*onAccepted)(HWND hwnd) = nullptr);
