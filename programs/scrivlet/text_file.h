// Between a file and the edit control. A failure is shown to the user, and changes neither.
#pragma once

#include <string>
#include <string_view>

#include "host.h"

inline constexpr const char* kProgramName = "Scrivlet";

// A text has fewer characters than this, each line end counted as one, as the edit control holds
// them; so a file that was saved with CR LF line ends opens again.
inline constexpr int kTextLimit = 32000;

// A path that is not full leads from the current directory, and nowhere else.
// A text too long for the limit is neither loaded nor saved.
bool LoadTextFile(HWND hwnd, HWND edit, const std::string& path);
bool SaveTextFile(HWND hwnd, HWND edit, const std::string& path);

// Removes the file at a full path if nothing has been written to it.
void DiscardIfEmpty(const std::string& path);

// The format with the file's name, or "(untitled)", in place of its "%s".
std::string WithFileName(std::string_view format, const std::string& path);
