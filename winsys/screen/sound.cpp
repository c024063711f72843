/*
 * Plays tones by programming the timer channel behind the speaker and waiting while they sound.
 * The beeps and PlayNote go through SpeakerTone, which returns only after the tone and its pause
 * are over.
 */
#include <array>
#include <limits>

#include <orvex/sound.h>

#include "platform/pc/bus.h"
#include "platform/pc/speaker.h"

namespace orvex {
namespace {

constexpr int kLowestOctave = -3;
constexpr int kHighestOctave = 7;
constexpr int kInaudibleHertz = 64000;

struct Beep {
  int hertz;
  int duration;
  int pause;
};

constexpr Beep kWarningBeep{.hertz = 900, .duration = 100, .pause = 5};
constexpr Beep kAlarmBeep{.hertz = 1072, .duration = 5, .pause = 1};
constexpr int kAlarmBeeps = 6;

// The notes of the highest octave in hertz, by their numbers.
constexpr std::array SemitoneTable{0,     34334, 36376, 38539, 40830, 43258, 45830,
                                   48556, 51443, 54502, 57743, 61176, 64814};

bool SetFrequency(int hertz) {
  // The divisor must fit the timer's 16 bits and not be 0, which the timer would take as 65536. It
  // is sent low byte first.
  const int divisor = hertz > 0 ? pc::kTimerHertz / hertz : 0;
  if (divisor == 0 || divisor > std::numeric_limits<WORD>::max()) return false;
  pc::OutByte(pc::kTimerControlPort, pc::kChannel2SquareWave);
  pc::OutByte(pc::kTimerChannel2Port, LOBYTE(divisor));
  pc::OutByte(pc::kTimerChannel2Port, HIBYTE(divisor));
  return true;
}

void Sound(const Beep& beep) { SpeakerTone(beep.hertz, beep.duration, beep.pause); }

}  // namespace

void MessageBeep(WORD /*type*/) { Sound(kWarningBeep); }

// Six beeps of 5 ms with pauses of 1 ms hold the caller for about 36 ms.
void AlarmBeep() {
  for (int beep = 0; beep < kAlarmBeeps; ++beep) Sound(kAlarmBeep);
}

void PlayNote(int note, int octave, int duration) {
  if (note == -1 || note == 0) {
    // A rest passes its length as the pause, so it lasts as long as a note would.
    SpeakerTone(kInaudibleHertz, 0, duration);
  } else if (note > 0 && note < std::ssize(SemitoneTable) && octave >= kLowestOctave &&
             octave <= kHighestOctave) {
    // Each octave down halves the frequency: note 10 in octave 4 is 57743 >> 3, or 7217 hertz.
    SpeakerTone(SemitoneTable[note] >> (kHighestOctave - octave), duration, 1);
  }
}

int SpeakerTone(int frequency, int duration, int pause) {
  const BYTE before = pc::InByte(pc::kSpeakerPort);
  // A frequency the timer cannot make leaves the port alone, but the waits still run and keep the
  // rhythm.
  if (SetFrequency(frequency)) pc::OutByte(pc::kSpeakerPort, before | pc::kSpeakerOn);
  BusyDelay(duration);
  pc::OutByte(pc::kSpeakerPort, before);
  BusyDelay(pause);
  return before;
}

void BusyDelay(int rounds) { pc::Delay(std::chrono::milliseconds{rounds}); }

}  // namespace orvex
