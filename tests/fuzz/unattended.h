// Runs of the program that this executable links, with nobody watching: each in a fresh process, on
// a front end that acts on the program's own thread whenever the program waits.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/front_end.h"
#include "platform/pc/settings.h"
#include "tests/support/temporary_drive.h"

namespace orvex::test {

inline constexpr pc::Duration kTick{54926};

// Besides a crash, two things end its process with a failure: a program that runs on without ever
// waiting, and a block of the far heap that nobody owns when the program has ended by itself.
class UnattendedFrontEnd : public pc::FrontEnd {
 public:
  // Switches the machine on, with the drive as C and a copy of the executable on it.
  void PowerOn(pc::Settings settings, const TemporaryDrive& drive);

  [[noreturn]] void RunProgram(const std::vector<const char*>& arguments);

  void Show(const pc::Frame& /*frame*/) final {}
  void Receive(pc::InputStream& stream, pc::Duration patience) final;
  void Sound(int /*hertz*/, pc::Duration /*length*/) final {}
  pc::Duration Now() final { return clock_; }
  void WriteAuxiliary(std::string_view /*text*/) final {}
  [[noreturn]] void End(int exitCode) final;

 protected:
  // The program waits. Unless something is added to the stream, the time it waits for passes, or a
  // tick when it waits for input alone.
  virtual void Act(pc::InputStream& stream) = 0;

  virtual void OnEnd(int exitCode) = 0;

  void SkipTime(pc::Duration time) { clock_ += time; }

 private:
  pc::Duration clock_{};
  bool returned_ = false;  // from WinMain, so that no frame of the program owns anything
};

// Says why, shows the screen and ends the process.
[[noreturn]] void Fail(const std::string& reason);

// The characters of a text screen.
std::string ScreenText();

// Whether the run, which need not return, succeeds in a copy of this process.
bool Survives(const std::function<void()>& run);

void* AllocateShared(std::size_t size);

// A record in which the runs leave their findings for the process that started them.
template <typename Record>
Record& NewSharedRecord() {
  return *new (AllocateShared(sizeof(Record))) Record;
}

}  // namespace orvex::test
