/*
 * Answers the clock interrupt with the ticks since midnight, and works out how long it is until a
 * later tick.
 */
#include "platform/pc/bios_clock.h"

#include <ratio>

#include "platform/pc/device.h"

namespace orvex::pc {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<24 * 60 * 60, kTicksPerDay>>;

void ClockBios(Registers& registers) {
  if (High(registers.ax) != kReadTicks) return;
  const auto ticks = std::chrono::floor<Ticks>(CurrentFrontEnd().Now()).count() % kTicksPerDay;
  // The high word of the count goes in CX and the low word in DX.
  registers.cx = ticks >> 16;
  registers.dx = ticks & 0xFFFF;
}

}  // namespace

void ResetClock() { SetVector(kClockInterrupt, ClockBios); }

Duration UntilTick(Duration now, int ticksAhead) {
  // Rounding up keeps a wait from ending just before its tick.
  return std::chrono::ceil<Duration>(std::chrono::floor<Ticks>(now) + Ticks{ticksAhead}) - now;
}

}  // namespace orvex::pc
