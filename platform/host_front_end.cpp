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

std::chrono::seconds LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min) +
         std::chrono::seconds(local.tm_sec);
}

}  // namespace

HostFrontEnd::HostFrontEnd() : midnight_(std::chrono::steady_clock::now() - LocalTimeOfDay()) {}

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
