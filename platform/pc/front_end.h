// The machine's monitor, keyboard, mouse, speaker and clock, as something on the host supplies
// them.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "platform/pc/frame.h"
#include "platform/pc/input.h"
#include "platform/pc/settings.h"

namespace orvex::pc {

using Duration = std::chrono::microseconds;

class FrontEnd {
 public:
  FrontEnd() = default;
  FrontEnd(const FrontEnd&) = delete;
  FrontEnd& operator=(const FrontEnd&) = delete;
  virtual ~FrontEnd() = default;

  // May be given the same picture again, which should cost next to nothing.
  virtual void Show(const Frame& frame) = 0;

  // Appends the input that has arrived, waiting at most `patience` for the first of it, and without
  // end for Duration::max(). It may return early with none, and the machine may have been used
  // meanwhile.
  virtual void Receive(InputStream& stream, Duration patience) = 0;

  // The size of text screen that the display has taken since the last call, if it took another.
  virtual std::optional<ScreenSize> TakeNewSize() { return std::nullopt; }

  // Sounds a tone that lasts as long as given, without waiting for it. 0 Hz is a rest.
  virtual void Sound(int hertz, Duration length) = 0;

  // The time since the midnight before the start. It never runs backwards, and goes on past 24
  // hours.
  virtual Duration Now() = 0;

  // What the program writes to the auxiliary device.
  virtual void WriteAuxiliary(std::string_view text) = 0;

  // Why the program is about to end, for its user to read once it has: nothing of the program's
  // screen outlasts it.
  virtual void ReportEnd(std::string_view reason) { WriteAuxiliary(reason); }

  // The program is over, and its exit routines have run.
  [[noreturn]] virtual void End(int exitCode) = 0;
};

}  // namespace orvex::pc
