#include "winsys/screen/idle.h"

#include "platform/pc/machine.h"

namespace orvex {

void SleepUntilInput() { pc::Idle(); }

}  // namespace orvex
