/*
 * Reads the BIOS tick counter and the DOS clock, and converts between ticks and time.
 */
#include <orvex/clock.h>

#include "platform/pc/bios_clock.h"
#include "platform/pc/bus.h"
#include "platform/pc/dos_kernel.h"

namespace orvex {
namespace {

constexpr DWORD kTicksInTenSeconds = 182;

static_assert(kTicksPerDay == pc::kTicksPerDay);

}  // namespace

DWORD GetBiosTicks() {
  const pc::Registers registers =
      pc::Interrupt(pc::kClockInterrupt, {.ax = pc::Word(pc::kReadTicks, 0)});
  return MAKELONG(registers.dx, registers.cx);
}

DWORD TicksSince(DWORD ticks) { return TicksBetween(ticks, GetBiosTicks()); }

// Adding 5 before the division rounds to the nearest tick: 3 seconds give (546 + 5) / 10 = 55.
DWORD TicksFromNow(int seconds) { return GetBiosTicks() + (seconds * kTicksInTenSeconds + 5) / 10; }

// Whole seconds are found first, so the result moves in steps of 1000: 100 ticks give 1000 / 182 =
// 5, hence 5000.
DWORD GetCurrentTime() { return GetBiosTicks() * 10 / kTicksInTenSeconds * 1000; }

BOOL GetDosTime(int* hours, int* minutes, int* seconds) {
  const pc::Registers time = pc::CallDos(pc::kDosGetTime);
  *hours = pc::High(time.cx);
  *minutes = pc::Low(time.cx);
  *seconds = pc::High(time.dx);
  return TRUE;
}

}  // namespace orvex
