// What the front ends that face a real user have in common: the host's clock, standard error and
// the end of the process.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <variant>

#include "platform/environment.h"
#include "platform/pc/front_end.h"

namespace orvex::platform {

class HostFrontEnd : public pc::FrontEnd {
 public:
  HostFrontEnd();

  pc::Duration Now() override;
  // Either is shown as text, its control bytes never obeyed, since it may carry a host name.
  void WriteAuxiliary(std::string_view text) override;
  void ReportEnd(std::string_view reason) override;
  [[noreturn]] void End(int exitCode) final;

 protected:
  // The terminal or the window is gone, and with it everyone whom the program could ask.
  [[noreturn]] void HangUp();

  // Called as the process ends, which runs no destructor of a front end. Standard error is the
  // user's again afterwards.
  virtual void Close() {}

 private:
  // On the steady clock, so that setting the host's time disturbs no timer.
  std::chrono::steady_clock::time_point midnight_;

  // Written to standard error at the end.
  std::string endReport_;
};

using OpenedFrontEnd = std::variant<std::unique_ptr<HostFrontEnd>, Refusal>;

}  // namespace orvex::platform
