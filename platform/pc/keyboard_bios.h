// The half of the keyboard BIOS that turns codes into shift flags and buffered keys.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/pc/key_layout.h"

namespace orvex::pc {

// The bits of the shift flags that tell which modifier keys are down.
inline constexpr std::uint8_t kRightShift = 0x01;
inline constexpr std::uint8_t kModifierFlags = kRightShift | kShift | kCtrl | kAlt;

std::uint8_t& ShiftFlags();

// Takes interrupt 9.
void ResetKeyboardBios();

// The buffer needs only one entry: the keyboard sends nothing while a key is unread.
std::optional<BiosKey>& BufferedKey();

// Whether a break interrupt has been raised since the last call.
bool TakeBreakRaised();

}  // namespace orvex::pc
