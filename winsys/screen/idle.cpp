/*
 * Hands the sleep to pc::Idle, with kUntilInput translated into the platform's own constant.
 */
#include "winsys/screen/idle.h"

#include "platform/pc/machine.h"

namespace orvex {

void SleepUntilInput(int ticks) { pc::Idle(ticks == kUntilInput ? pc::kUntilInput : ticks); }

}  // namespace orvex
