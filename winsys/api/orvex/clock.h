// The time of day. The BIOS counts 18.2 ticks a second, and starts again at midnight.
#pragma once

#include <orvex/types.h>

namespace orvex {

inline constexpr DWORD kTicksPerDay = 0x1800B0;

DWORD GetBiosTicks();

// How long ago a tick count was read, also across midnight.
DWORD TicksSince(DWORD ticks);

DWORD TicksFromNow(int seconds);

// Milliseconds since midnight, in whole seconds.
DWORD GetCurrentTime();

// Answers TRUE.
BOOL GetDosTime(int* hours, int* minutes, int* seconds);

}  // namespace orvex
