// The keyboard, read as the key codes of keys.h.
#pragma once

#include <orvex/keys.h>
#include <orvex/types.h>

namespace orvex {

inline bool KbdEnhanced = false;  // the BIOS has the functions of the 101-key keyboard
inline BYTE LastScanCode = 0;     // of the last key read from the BIOS
inline WORD AltTapCount = 0;      // lone taps of Alt that nobody has taken yet
inline bool KbdNoHook = false;    // while it is set, interrupt 9 is left alone

// Finds out which keyboard this is and starts counting taps of Alt. Answers TRUE.
BOOL KbdInit();
BOOL KbdDetectEnhanced();
void InstallKbdHook();
void RemoveKbdHook();

// Whether the BIOS holds a key, asked by the old function or by the 101-key one.
BOOL KeyAvailable(BOOL enhanced);

// The next key from the BIOS, or 0. Never waits, and does not look at the push-back stack.
WORD KbdPoll();

// KbdPoll calls it when it reports kKeyBreak. Answers TRUE.
BOOL KbdOnBreak();

// The key on top of the push-back stack, or else the next one typed, which it waits for.
WORD KbdGetKey();

// The push-back stack. A text comes back in reading order. FALSE when memory runs out.
void KbdStackInit();
BOOL KbdPushKey(WORD key);
BOOL KbdPushString(const char* text);
inline int KeyStackTop = -1;  // the index of its top entry
inline BOOL KbdHasPushedKey() { return KeyStackTop >= 0; }

// Moves the entries of a block of the memory layer to one of twice the capacity. Null, with nothing
// changed, when memory runs out.
WORD* GrowWordArray(WORD* array, int* capacity);

// The shift bits of keys.h, where each Shift key sets one bit of kShiftHeld, and these.
WORD KbdShiftState();

inline constexpr WORD kScrollLockOn = 0x10;
inline constexpr WORD kNumLockOn = 0x20;
inline constexpr WORD kCapsLockOn = 0x40;
inline constexpr WORD kInsertOn = 0x80;

// kKeyIsDown while a modifier or a mouse button is held; for VK_INSERT, 1 while it is switched on.
WORD GetKeyState(WORD virtualKey);

inline constexpr WORD VK_MENU = 0x00;
inline constexpr WORD VK_SHIFT = kShiftHeld;
inline constexpr WORD VK_CONTROL = kCtrlHeld;
inline constexpr WORD VK_LBUTTON = 0x10;
inline constexpr WORD VK_RBUTTON = 0x20;
inline constexpr WORD VK_INSERT = kKeyInsert;
inline constexpr WORD kKeyIsDown = 0x8000;

// Turns the shift state in a key message's lParam into the graphical platform's form.
void KbdKeyLParam(const WORD* key, LPARAM* lParam);

}  // namespace orvex
