// What a polling loop does after a pass that found nothing.
#pragma once

namespace orvex {

// Shows the screen and sleeps until input or the next tick. It serves a loop that polls only the
// mouse, or only the keyboard, as well: input for the other device is kept for later, in its order.
void SleepUntilInput();

}  // namespace orvex
