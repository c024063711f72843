#include "platform/desktop/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace orvex::platform {
namespace {

using Sample = std::int16_t;

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr Sample kAmplitude = 3000;

using Samples = std::chrono::duration<std::int64_t, std::ratio<1, kSampleRate>>;

// Tones are not waited for, so those of a key that is held down would otherwise pile up.
constexpr Samples kLongestBacklog = std::chrono::seconds(3);

std::vector<Sample> SquareWave(int hertz, Samples length) {
  std::vector<Sample> wave(length.count());
  if (hertz == 0) return wave;
  for (std::int64_t i = 0; i < length.count(); ++i) {
    const std::int64_t halfPeriods = 2 * i * hertz / kSampleRate;
    wave[i] = halfPeriods % 2 == 0 ? kAmplitude : -kAmplitude;
  }
  return wave;
}

// The sound libraries below SDL tell standard error at length that there is no sound device, and
// that is the terminal the program was started from. A missing device only makes the speaker mute.
class [[nodiscard]] StandardErrorSilenced {
 public:
  StandardErrorSilenced() {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  StandardErrorSilenced(const StandardErrorSilenced&) = delete;
  StandardErrorSilenced& operator=(const StandardErrorSilenced&) = delete;
  ~StandardErrorSilenced() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_ = -1;
};

}  // namespace

void Speaker::Play(int hertz, pc::Duration length) {
  if (!device_) device_ = OpenDevice();
  const SDL_AudioDeviceID device = *device_;
  if (!device) return;

  const Samples backlog(sdl_.GetQueuedAudioSize(device) / sizeof(Sample));
  const Samples played =
      std::min(std::chrono::duration_cast<Samples>(length), kLongestBacklog - backlog);
  if (played <= Samples::zero()) return;
  const std::vector<Sample> wave = SquareWave(hertz, played);
  sdl_.QueueAudio(device, wave.data(), wave.size() * sizeof(Sample));
}

SDL_AudioDeviceID Speaker::OpenDevice() const {
  const StandardErrorSilenced silenced;
  if (sdl_.InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  const SDL_AudioSpec format{
      .freq = kSampleRate, .format = AUDIO_S16SYS, .channels = 1, .samples = kBufferSamples};
  const SDL_AudioDeviceID device = sdl_.OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
  if (device) sdl_.PauseAudioDevice(device, SDL_FALSE);
  return device;
}

}  // namespace orvex::platform
