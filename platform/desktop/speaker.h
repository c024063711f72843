// The PC speaker's square wave on the host's sound device.
#pragma once

#include <optional>

#include "platform/desktop/sdl_library.h"
#include "platform/pc/front_end.h"

namespace orvex::platform {

// Opens the device for the first tone, and stays silent where there is none.
class Speaker {
 public:
  explicit Speaker(const SdlLibrary& sdl) : sdl_(sdl) {}

  // After the tones that are still sounding. 0 Hz is a rest.
  void Play(int hertz, pc::Duration length);

 private:
  [[nodiscard]] SDL_AudioDeviceID OpenDevice() const;

  const SdlLibrary& sdl_;
  std::optional<SDL_AudioDeviceID> device_;
};

}  // namespace orvex::platform
