// Keys from the BIOS, as key codes.
#include <utility>

#include <orvex/dos.h>
#include <orvex/keyboard.h>

#include "platform/pc/key_layout.h"
#include "platform/pc/keyboard_device.h"
#include "winsys/screen/mouse_cell.h"

namespace orvex {
namespace {

constexpr WORD kModifiersHeld = kShiftHeld | kCtrlHeld | kAltHeld;
constexpr BYTE kPadStarScan = 0x37;
constexpr BYTE kFirstHighCharacter = 0x80;

// Which form of a function CallBios asks for: the old one, or the one for 101 keys.
constexpr bool kOldForm = false;
constexpr bool kEnhancedForm = true;

pc::Registers CallBios(BYTE function, bool enhanced, BYTE al = 0) {
  const BYTE ah = function | (enhanced ? pc::kEnhancedFunction : 0);
  return pc::Interrupt(pc::kKeyboardBiosInterrupt, {.ax = pc::Word(ah, al)});
}

// An old BIOS leaves AL alone, so it cannot turn the complement of the flags into the flags.
bool BiosHasEnhancedFunctions() {
  const BYTE flags = pc::Low(CallBios(pc::kGetShiftFlags, kOldForm).ax);
  return pc::Low(CallBios(pc::kGetShiftFlags, kEnhancedForm, ~flags).ax) == flags;
}

// With a scan code beside it, kSeparateKey in the character byte only marks a key outside the
// keypad; with scan code 0 it is a character in its own right.
bool HasCharacter(pc::BiosKey key) {
  return key.character != 0 && (key.character != pc::kSeparateKey || key.scan == 0);
}

bool IsBeyondMainBlock(BYTE scan) { return scan >= kPadStarScan && scan != pc::kSpaceKey.scan; }

// The enhanced BIOS functions give kSeparateKey as the scan code of the keypad's Enter and slash,
// which lie outside the range from Home to Delete.
bool IsOnKeypad(BYTE scan) {
  return (scan >= pc::kHomeKey.scan && scan <= pc::kDeleteKey.scan) || scan == pc::kSeparateKey ||
         scan == kPadStarScan;
}

// The scan code goes into the high byte and the held modifiers into the low one. With Num Lock on
// and no modifier held, a keypad key that has a character gives just that: keypad 7 is then '7',
// but with Ctrl held it is a scan code with modifiers.
WORD ExtendedKeyCode(pc::BiosKey key) {
  WORD flags = KbdShiftState();
  // If one bit of kShiftHeld is set, all are, so that the code does not depend on which Shift key
  // is down.
  if (flags & kShiftHeld) flags |= kShiftHeld;
  const bool numLockAlone = (flags & (kModifiersHeld | kNumLockOn)) == kNumLockOn;
  if (numLockAlone && HasCharacter(key) && IsOnKeypad(key.scan)) return key.character;
  return pc::Word(key.scan, flags & kModifiersHeld);
}

WORD KeyCode(pc::BiosKey key) {
  if (!HasCharacter(key) || IsBeyondMainBlock(key.scan)) return ExtendedKeyCode(key);
  if (key.character < kFirstHighCharacter) return key.character;
  // A high character takes two reads: this code announces it, and the character itself waits on
  // the key stack for the next KbdGetKey. If the stack cannot grow, the answer is 0, which
  // KbdPoll's callers take for no key.
  return KbdPushKey(key.character) ? kKeyHighCharacter : 0;
}

}  // namespace

BOOL KbdInit() {
  KbdDetectEnhanced();
  InstallKbdHook();
  return TRUE;
}

BOOL KbdDetectEnhanced() {
  // The model byte is tested first, so the BIOS is probed on no other model. KbdShiftState and
  // KbdPoll choose their form of the BIOS calls by the result.
  KbdEnhanced = pc::PeekByte(pc::kModelByte) == pc::kAtModel && BiosHasEnhancedFunctions() &&
                (pc::PeekByte(pc::kKeyboardType) & pc::kHas101Keys);
  return KbdEnhanced;
}

BOOL KeyAvailable(BOOL enhanced) { return !CallBios(pc::kPeekKey, enhanced).zero; }

WORD KbdShiftState() { return pc::Low(CallBios(pc::kGetShiftFlags, KbdEnhanced).ax); }

// The break key strikes while the BIOS is being asked, so the flag is looked at afterwards too.
WORD KbdPoll() {
  const bool available = !BreakPressed && KeyAvailable(KbdEnhanced);
  // The exchange clears the flag, so it is reported once. A key that was found waiting stays in
  // the BIOS buffer for the next poll.
  if (std::exchange(BreakPressed, false)) {
    KbdOnBreak();
    return kKeyBreak;
  }
  if (!available) return 0;

  // The BIOS read waits for a key when there is none, so it may only follow a successful peek.
  const WORD entry = CallBios(pc::kReadKey, KbdEnhanced).ax;
  LastScanCode = pc::High(entry);
  return KeyCode({LastScanCode, pc::Low(entry)});
}

BOOL KbdOnBreak() { return TRUE; }

WORD GetKeyState(WORD virtualKey) {
  const auto downIf = [](bool down) -> WORD { return down ? kKeyIsDown : 0; };
  switch (virtualKey) {
    case VK_MENU: return downIf(KbdShiftState() & kAltHeld);
    case VK_SHIFT: return downIf(KbdShiftState() & kShiftHeld);
    case VK_CONTROL: return downIf(KbdShiftState() & kCtrlHeld);
    case VK_LBUTTON: return downIf(ReadMouse().buttons & pc::kLeftButton);
    case VK_RBUTTON: return downIf(ReadMouse().buttons & pc::kRightButton);
    case VK_INSERT: return KbdShiftState() & kInsertOn ? 1 : 0;
    default: return 0;
  }
}

// On entry *lParam holds shift flags, of which kAltHeld is read before the value is replaced. The
// scan code is that of the last key KbdPoll read, so this must run before another key is polled.
void KbdKeyLParam(const WORD* key, LPARAM* lParam) {
  constexpr LPARAM kExtendedKeyBit = 1 << 24;
  constexpr LPARAM kAltBit = 1 << 29;
  *lParam = pc::Word(LastScanCode, 1) | (*lParam & kAltHeld ? kAltBit : 0) |
            (IsCharacterKey(*key) ? 0 : kExtendedKeyBit);
}

}  // namespace orvex
