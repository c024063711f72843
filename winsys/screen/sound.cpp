#include <array>

#include <orvex/sound.h>

#include "platform/pc/bus.h"
#include "platform/pc/speaker.h"

namespace orvex {
namespace {

constexpr int kLowestOctave = -3;
constexpr int kHighestOctave = 7;
constexpr int kInaudibleHertz = 64000;

// The notes of the highest octave in hertz, by their numbers.
constexpr std::array SemitoneTable{0,     34334, 36376, 38539, 40830, 43258, 45830,
                                   48556, 51443, 54502, 57743, 61176, 64814};

bool SetFrequency(int hertz) {
  const int divisor = hertz > 0 ? pc::kTimerHertz / hertz : 0;
  if (divisor == 0 || divisor > 0xFFFF) return false;
  pc::OutByte(pc::kTimerControlPort, pc::kChannel2SquareWave);
  pc::OutByte(pc::kTimerChannel2Port, LOBYTE(divisor));
  pc::OutByte(pc::kTimerChannel2Port, HIBYTE(divisor));
  return true;
}

}  // namespace

void MessageBeep(WORD /*type*/) { SpeakerTone(900, 100, 5); }

void AlarmBeep() {
  for (int beep = 0; beep < 6; ++beep) SpeakerTone(1072, 5, 1);
}

void PlayNote(int note, int octave, int duration) {
  if (note == -1 || note == 0) {
    SpeakerTone(kInaudibleHertz, 0, duration);
  } else if (note > 0 && note < std::ssize(SemitoneTable) && octave >= kLowestOctave &&
             octave <= kHighestOctave) {
    SpeakerTone(SemitoneTable[note] >> (kHighestOctave - octave), duration, 1);
  }
}

int SpeakerTone(int frequency, int duration, int pause) {
  const BYTE before = pc::InByte(pc::kSpeakerPort);
  if (SetFrequency(frequency)) pc::OutByte(pc::kSpeakerPort, before | pc::kSpeakerOn);
  BusyDelay(duration);
  pc::OutByte(pc::kSpeakerPort, before);
  BusyDelay(pause);
  return before;
}

void BusyDelay(int rounds) { pc::Delay(std::chrono::milliseconds{rounds}); }

}  // namespace orvex
