// The clipboard: one text that the system holds for all windows, whatever format it is named by.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Registered from the start.
inline constexpr WORD CF_TEXT = 1;

// Makes the window the owner. FALSE while the clipboard is open already.
BOOL OpenClipboard(HWND hwnd);

// These answer TRUE, and ask neither whether the clipboard is open nor who opened it.
BOOL CloseClipboard();
BOOL EmptyClipboard();

// Stores a copy of the text and answers that copy. Null, with the clipboard as it was, for a format
// that is not registered and when memory runs out.
const char* SetClipboardData(WORD format, const char* text);

// The clipboard's own text, good until it is next changed. Null when there is none, and for a
// format that is not registered.
const char* GetClipboardData(WORD format);

// The format when it is registered, whether or not there is a text; otherwise 0.
WORD IsClipboardFormatAvailable(WORD format);

// The format registered after the given one, the first for 0, and 0 after the last.
WORD EnumClipboardFormats(WORD format);

// Adds a format under the next number, even if the name is known. FALSE once there are eight.
BOOL RegisterClipboardFormat(const char* name);

// Copies what fits of the name, and answers the length copied; 0 for an unregistered format.
int GetClipboardFormatName(WORD format, char* buffer, int size);

// The window that last opened the clipboard.
HWND GetClipboardOwner();

// The viewer is only remembered: it gets no messages. Setting it answers the previous one.
HWND GetClipboardViewer();
HWND SetClipboardViewer(HWND hwnd);

}  // namespace orvex
