// The front end behind the tests' screens, and the thread on which their programs run.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/pc/front_end.h"
#include "tests/support/screen.h"

namespace orvex::test {

class ScriptedFrontEnd final : public pc::FrontEnd {
 public:
  // It lasts as long as the process, because its program stays parked wherever the test left it.
  static ScriptedFrontEnd& Create();

  // Lets the program run, beginning with the call if there is one, until it waits again.
  void Resume(std::function<void()> call = nullptr);

  void Show(const pc::Frame&) override {}
  void Receive(pc::InputStream& stream, pc::Duration patience) override;
  std::optional<pc::ScreenSize> TakeNewSize() override { return std::exchange(newSize, {}); }
  void Sound(int hertz, pc::Duration length) override;
  pc::Duration Now() override { return clock; }
  void WriteAuxiliary(std::string_view text) override { auxiliary += text; }
  [[noreturn]] void End(int code) override;

  pc::InputStream input;
  std::optional<pc::ScreenSize> newSize;
  pc::Duration clock{};
  std::vector<Tone> tones;
  std::string auxiliary;
  std::optional<int> exitCode;

 private:
  enum class Side { kTest, kProgram };

  ScriptedFrontEnd() = default;

  void HandOver(Side to);
  void AwaitTurn(Side side);
  void Park();

  std::mutex mutex_;
  std::condition_variable turnChanged_;
  Side running_ = Side::kTest;
  std::function<void()> call_;
  int fruitlessPolls_ = 0;
};

}  // namespace orvex::test
