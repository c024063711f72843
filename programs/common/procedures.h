// The procedures that a GUI build exports under these names.
#pragma once

#include "host.h"

extern "C" {

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
BOOL ABOUTDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);
}
