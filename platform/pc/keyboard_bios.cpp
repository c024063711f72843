/*
 * Turns the bytes from the keyboard port, one for each interrupt, into shift flags, break
 * interrupts and a single buffered key. OnKeyboardInterrupt joins a prefix to the byte after it,
 * then hands modifiers to OnModifier, locks to OnLock and presses of other keys to OnPress, which
 * looks up the entry in the key layout. What must last between interrupts is kept in bios, except
 * the shift flags, which lie in the BIOS data area.
 */
#include "platform/pc/keyboard_bios.h"

#include <array>
#include <utility>

#include "platform/pc/device.h"
#include "platform/pc/dos_kernel.h"
#include "platform/pc/keyboard_device.h"

namespace orvex::pc {
namespace {

constexpr std::uint8_t kScrollLock = 0x10;
constexpr std::uint8_t kNumLock = 0x20;
constexpr std::uint8_t kCapsLock = 0x40;
constexpr std::uint8_t kInsert = 0x80;

constexpr std::uint8_t kControlC = 0x03;

struct FlagKey {
  std::uint8_t scan = 0;
  std::uint8_t flag = 0;
};

constexpr std::array kFlagKeys = std::to_array<FlagKey>({
    {kLeftShiftKey.scan, kShift},
    {kRightShiftKey.scan, kRightShift},
    {kCtrlKey.scan, kCtrl},
    {kAltKey.scan, kAlt},
    {kScrollLockKey.scan, kScrollLock},
    {kNumLockKey.scan, kNumLock},
    {kCapsLockKey.scan, kCapsLock},
});

struct Bios {
  std::optional<BiosKey> buffer;
  bool afterPrefix = false;
  bool breakRaised = false;
  std::uint8_t locksHeld = 0;    // so that a lock key toggles once, however it repeats
  std::uint8_t spelledCode = 0;  // typed on the keypad while Alt is held
};

Bios bios;

// Ignores the prefix, so the right-hand Ctrl and Alt set the same flags as the left ones.
std::uint8_t FlagOf(Key key) {
  for (const FlagKey& flagKey : kFlagKeys) {
    if (flagKey.scan == key.scan) return flagKey.flag;
  }
  return 0;
}

void RaiseBreak(std::uint8_t interrupt) {
  bios.breakRaised = true;
  Interrupt(interrupt, {});
}

void OnModifier(std::uint8_t flag, bool down) {
  ShiftFlags() = down ? ShiftFlags() | flag : ShiftFlags() & ~flag;
  if (flag == kAlt && !down && bios.spelledCode != 0) {
    // Typing 2, 2, 5 with Alt held buffers character 225, with scan code 0, when Alt goes up.
    bios.buffer = BiosKey{.character = std::exchange(bios.spelledCode, 0)};
  }
}

void OnLock(std::uint8_t flag, bool down) {
  if (down && !(bios.locksHeld & flag)) ShiftFlags() ^= flag;
  bios.locksHeld = down ? bios.locksHeld | flag : bios.locksHeld & ~flag;
}

std::uint8_t ModifiersFor(Key key) {
  const std::uint8_t flags = ShiftFlags();
  const bool shift = flags & (kShift | kRightShift);
  // A lock and Shift cancel out: with Caps Lock on, Shift+A gives a small a.
  const bool locked =
      (flags & kCapsLock && IsLetterKey(key)) || (flags & kNumLock && IsNumberPadKey(key));
  return (flags & (kCtrl | kAlt)) | (shift != locked ? kShift : 0);
}

void SpellDigit(Key key) {
  // The layout has the keypad's digits in its Shift column. The decimal point comes out as -2 and
  // clears the code. The byte wraps, so 300 becomes 44.
  const int digit = BiosKeyFor({key, kShift}).value_or(BiosKey{}).character - '0';
  bios.spelledCode = digit >= 0 ? bios.spelledCode * 10 + digit : 0;
}

void OnPress(Key key) {
  const std::uint8_t modifiers = ModifiersFor(key);
  if (modifiers & kAlt && IsNumberPadKey(key)) return SpellDigit(key);
  bios.spelledCode = 0;

  const std::optional<BiosKey> entry = BiosKeyFor({key, modifiers});
  if (!entry) return;
  if (entry->character == kControlC) return RaiseBreak(kDosBreakInterrupt);
  if (key.scan == kInsertKey.scan && modifiers == 0) ShiftFlags() ^= kInsert;
  bios.buffer = entry;
}

void OnKeyboardInterrupt(Registers& /*registers*/) {
  const std::uint8_t code = InByte(kKeyboardPort);
  // This must come before the break bit is looked at, because the prefix has that bit set too.
  // Home goes down as 0xE0, 0x47 and up as 0xE0, 0xC7.
  const bool extended = std::exchange(bios.afterPrefix, code == kExtendedPrefix);
  if (bios.afterPrefix) return;

  const Key key{static_cast<std::uint8_t>(code & ~kBreakCodeBit), extended};
  const bool down = !(code & kBreakCodeBit);
  const std::uint8_t flag = FlagOf(key);
  // Break shares its scan code with Scroll Lock, so it is tested before the flag, or it would
  // toggle that lock.
  if (key == kBreakKey) {
    if (down) RaiseBreak(kBiosBreakInterrupt);
  } else if (flag & kModifierFlags) {
    OnModifier(flag, down);
  } else if (flag != 0) {
    OnLock(flag, down);
  } else if (down) {
    OnPress(key);
  }
}

}  // namespace

std::uint8_t& ShiftFlags() { return BiosDataArea()[kShiftFlags.offset]; }

void ResetKeyboardBios() {
  bios = {};
  SetVector(kKeyboardInterrupt, OnKeyboardInterrupt);
}

std::optional<BiosKey>& BufferedKey() { return bios.buffer; }
bool TakeBreakRaised() { return std::exchange(bios.breakRaised, false); }

}  // namespace orvex::pc
