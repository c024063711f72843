#include "platform/host_front_end.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/visible_text.h"

namespace orvex::platform {
namespace {

// As a shell reports a process that the hang-up signal ended.
constexpr int kHangUpExitCode = 128 + SIGHUP;

// What a program's lines may hold, besides text.
constexpr std::string_view kLineControls = "\t\n";

// With the fraction of its second, so that the machine's clock ticks when the host's does.
pc::Duration LocalTimeOfDay(std::chrono::system_clock::time_point now) {
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t whole = std::chrono::system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&whole, &local);
  return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
         std::chrono::seconds(local.tm_sec) +
         std::chrono::duration_cast<pc::Duration>(now - second);
}

}  // namespace

HostFrontEnd::HostFrontEnd()
    : midnight_(std::chrono::steady_clock::now() -
                LocalTimeOfDay(std::chrono::system_clock::now())) {}

pc::Duration HostFrontEnd::Now() {
  return std::chrono::duration_cast<pc::Duration>(std::chrono::steady_clock::now() - midnight_);
}

void HostFrontEnd::WriteAuxiliary(std::string_view text) {
  const std::string shown = Visible(text, kLineControls);
  std::fwrite(shown.data(), 1, shown.size(), stderr);
}

void HostFrontEnd::ReportEnd(std::string_view reason) { endReport_ += reason; }

void HostFrontEnd::End(int exitCode) {
  Close();
  WriteAuxiliary(endReport_);
  std::exit(exitCode);
}

void HostFrontEnd::HangUp() { End(kHangUpExitCode); }

}  // namespace orvex::platform
