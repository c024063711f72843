// The speaker. Lengths are in rounds of BusyDelay, about a millisecond each.
#pragma once

#include <orvex/types.h>

namespace orvex {

// The warning beep, whatever the type.
void MessageBeep(WORD type);

void AlarmBeep();

// Notes 1 to 12 are the semitones of an octave from -3 to 7; -1 and 0 are rests.
void PlayNote(int note, int octave, int duration);

// A frequency that the timer cannot make is silent. Answers the speaker port as it was found.
int SpeakerTone(int frequency, int duration, int pause);

// Spaces out what the speaker plays. Input is never held up by it.
void BusyDelay(int rounds);

}  // namespace orvex
