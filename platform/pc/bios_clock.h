// The BIOS clock, which counts 18.2 ticks a second and starts again at midnight.
#pragma once

#include <cstdint>

namespace orvex::pc {

inline constexpr std::uint8_t kClockInterrupt = 0x1A;
inline constexpr std::uint8_t kReadTicks = 0x00;  // in AH; the count comes in CX and DX

inline constexpr std::uint32_t kTicksPerDay = 0x1800B0;

}  // namespace orvex::pc
