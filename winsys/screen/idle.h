// What a polling loop does after a pass that found nothing.
#pragma once

namespace orvex {

// A count of ticks for a sleep that only input ends.
inline constexpr int kUntilInput = -1;

// Shows the screen and sleeps until input, or until the clock has ticked so often. A loop that
// reads both devices polls both before it sleeps. One that polls only the mouse, or only the
// keyboard, before it sleeps waits for that device alone: input for the other device is kept for
// later, in its order.
void SleepUntilInput(int ticks = 1);

// Whether a held button will make an event without any further input.
bool MouseWillRepeat();

}  // namespace orvex
