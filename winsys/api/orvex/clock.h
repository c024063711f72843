// The time of day. The BIOS counts 18.2 ticks a second, and starts again at midnight.
#pragma once

#include <orvex/types.h>

namespace orvex {

inline constexpr DWORD kTicksPerDay = 0x1800B0;

DWORD GetBiosTicks();

// The ticks from one reading to a later one, also across midnight.
constexpr DWORD TicksBetween(DWORD earlier, DWORD later) {
  return later >= earlier ? later - earlier : later + kTicksPerDay - earlier;
}

// How long ago a tick count was read, also across midnight.
DWORD TicksSince(DWORD ticks);

DWORD TicksFromNow(int seconds);

// Milliseconds since midnight, in whole seconds.
DWORD GetCurrentTime();

// Answers TRUE.
BOOL GetDosTime(int* hours, int* minutes, int* seconds);

}  // namespace orvex
