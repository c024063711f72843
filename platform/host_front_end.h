// What the front ends that face a real user have in common: the host's clock, standard error and
// the end of the process.
#pragma once

#include <chrono>
#include <memory>
#include <variant>

#include "platform/environment.h"
#include "platform/pc/front_end.h"

namespace orvex::platform {

class HostFrontEnd : public pc::FrontEnd {
 public:
  HostFrontEnd();

  pc::Duration Now() override;
  void WriteAuxiliary(std::string_view text) override;
  [[noreturn]] void End(int exitCode) final;

 protected:
  // The terminal or the window is gone, and with it everyone whom the program could ask.
  [[noreturn]] void HangUp();

  // Called as the process ends, which runs no destructor of a front end.
  virtual void Close() {}

 private:
  // On the steady clock, so that setting the host's time disturbs no timer.
  std::chrono::steady_clock::time_point midnight_;
};

using OpenedFrontEnd = std::variant<std::unique_ptr<HostFrontEnd>, Refusal>;

}  // namespace orvex::platform
