// The speaker, which channel 2 of the interval timer drives.
#pragma once

#include <cstdint>

#include "platform/pc/front_end.h"

namespace orvex::pc {

inline constexpr int kTimerHertz = 1193182;

inline constexpr std::uint16_t kTimerChannel2Port = 0x42;  // the divisor, low byte first
inline constexpr std::uint16_t kTimerControlPort = 0x43;
inline constexpr std::uint8_t kChannel2SquareWave = 0xB6;

inline constexpr std::uint16_t kSpeakerPort = 0x61;
inline constexpr std::uint8_t kSpeakerOn = 0x03;

// Stands for a delay loop: the speaker stays as it is for that long, but the program carries on.
void Delay(Duration length);

}  // namespace orvex::pc
