// Keys that stand for commands: accelerator tables, and Alt with the hot key of a menu bar's item.
#pragma once

#include <cstddef>

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

struct ACCEL {
  WORD key = 0;  // 0 ends a list
  WORD command = 0;
};

// The keys that a table holds; the entry with key 0 that ends it comes on top.
inline constexpr std::size_t kMostAccelerators = 255;

// In the high word of the lParam of a WM_COMMAND that stands for a key.
inline constexpr WORD kCommandFromKey = 1;

// A new, empty table; 0 when there are 64 already.
HACCEL CreateAccelTable();

// FALSE when the handle names no table.
BOOL DestroyAccelTable(HACCEL table);

// Selects the table that AddAccelerator extends, or none with 0. FALSE when the handle names none.
BOOL SetAccelTable(HACCEL table);

// Gives a key its command in the selected table. FALSE when none is selected, and for a new key
// when the table holds kMostAccelerators.
BOOL AddAccelerator(WORD command, WORD key);

// The first entry with the key, or null. A null list is an empty one.
const ACCEL* FindKeyEntry(const ACCEL* list, WORD key);

// Between the code of a key pressed with Alt and its character: a capital, a digit, '+' or '-'.
// Both answer 0 for anything else.
int AltKeyToChar(WORD key);
WORD CharToAltKey(int ch);

// Turns a key of the table into WM_COMMAND for the window and dispatches it, unless the command is
// grayed in the window's menu. Answers whether the key was used. An open menu keeps all its keys.
BOOL TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);

// Turns Alt with a hot key of the focus window's menu bar into the command that chooses the item,
// for the caller to dispatch. When no item has the key, the bar's owner is asked with WM_MENUCHAR;
// an Alt key that leads nowhere beeps, and is answered with FALSE like any other message.
BOOL TranslateMessage(MSG* msg);

}  // namespace orvex
