// The Open and Save As dialogs. Both answer the full path of the file chosen, or nothing.
#pragma once

#include <optional>
#include <string>

#include "host.h"

// `spec` is the pattern to start with, and `extension` completes a name that has none.
std::optional<std::string> RunOpenDialog(HINSTANCE instance, HWND owner, const char* spec,
                                         const char* extension, WORD attributes);

// A file that did not exist has been created, empty.
std::optional<std::string> RunSaveDialog(HINSTANCE instance, HWND owner, const char* spec,
                                         const char* extension, bool& existed);

extern "C" {

BOOL FILEOPENDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);
BOOL FILESAVEDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);
}
