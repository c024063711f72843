// Counts the lone taps of Alt, which the BIOS does not report: one press, no repeat, no other key.
#include <orvex/keyboard.h>

#include "platform/pc/key_layout.h"
#include "platform/pc/keyboard_device.h"
#include "winsys/screen/interrupt_hook.h"

namespace orvex {
namespace {

struct AltPress {
  bool down = false;
  bool spoiled = false;  // by a repeat or by another key
};

AltPress altPress;
InterruptHook keyboardHook(pc::kKeyboardInterrupt);

bool IsAltHeldAlone() {
  return (pc::PeekByte(pc::kShiftFlags) & (kShiftHeld | kCtrlHeld | kAltHeld)) == kAltHeld;
}

void KbdIntHandler(pc::Registers& registers) {
  const BYTE code = pc::InByte(pc::kKeyboardPort);
  if (code == pc::kAltKey.scan) {
    altPress = {.down = true, .spoiled = altPress.down};
  } else if (code == (pc::kAltKey.scan | pc::kBreakCodeBit)) {
    if (altPress.down && !altPress.spoiled && IsAltHeldAlone()) ++AltTapCount;
    altPress = {};
  } else if (code != pc::kExtendedPrefix) {
    altPress.spoiled = true;
  }
  keyboardHook.Chain(registers);
}

}  // namespace

void InstallKbdHook() {
  if (KbdNoHook) return;
  keyboardHook.Install(KbdIntHandler);
  altPress = {};
}

void RemoveKbdHook() {
  if (!KbdNoHook) keyboardHook.Remove();
}

}  // namespace orvex
