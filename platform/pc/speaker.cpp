/*
 * Port writes change a small shared speaker state and make no sound by themselves; Delay works out
 * the tone from that state and hands it to the front end with the length. ResetSpeaker clears the
 * state and attaches the port handlers.
 */
#include "platform/pc/speaker.h"

#include "platform/pc/device.h"

namespace orvex::pc {
namespace {

constexpr int kHighestAudibleHertz = 20000;

struct Speaker {
  std::uint16_t divisor = 0;  // 0 counts as 65536
  bool highByteNext = false;
  std::uint8_t gate = 0;
};

Speaker speaker;

void WriteTimer(std::uint16_t port, std::uint8_t value) {
  if (port == kTimerControlPort) {
    speaker.highByteNext = false;
    return;
  }
  // The first byte replaces the whole divisor and the second fills its high byte: 0xA9, then 0x04,
  // gives 0x04A9, or 1193.
  speaker.divisor = speaker.highByteNext ? Word(value, Low(speaker.divisor)) : value;
  speaker.highByteNext = !speaker.highByteNext;
}

int AudibleHertz() {
  if ((speaker.gate & kSpeakerOn) != kSpeakerOn) return 0;
  // A divisor of 1193 gives 1000 Hz, and 0 gives 18.
  const int hertz = kTimerHertz / (speaker.divisor != 0 ? speaker.divisor : 0x10000);
  return hertz <= kHighestAudibleHertz ? hertz : 0;
}

}  // namespace

void Delay(Duration length) {
  if (length > Duration::zero()) CurrentFrontEnd().Sound(AudibleHertz(), length);
}

void ResetSpeaker() {
  speaker = {};
  AttachPorts(kTimerChannel2Port, kTimerControlPort, {.out = WriteTimer});
  AttachPorts(kSpeakerPort, kSpeakerPort,
              {.in = [](std::uint16_t) { return speaker.gate; },
               .out = [](std::uint16_t, std::uint8_t value) { speaker.gate = value; }});
}

}  // namespace orvex::pc
