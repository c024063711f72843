// The clock of the front ends that face a user, the terminal's and the desktop's.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/host_front_end.h"

namespace orvex::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::system_clock;

class HostClock final : public platform::HostFrontEnd {
 public:
  void Show(const pc::Frame& /*frame*/) override {}
  void Receive(pc::InputStream& /*stream*/, pc::Duration /*patience*/) override {}
  void Sound(int /*hertz*/, pc::Duration /*length*/) override {}
};

pc::Duration TimeOfDay(system_clock::time_point now) {
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto midnight = system_clock::from_time_t(seconds) - std::chrono::hours(local.tm_hour) -
                        std::chrono::minutes(local.tm_min) - std::chrono::seconds(local.tm_sec);
  return std::chrono::duration_cast<pc::Duration>(now - midnight);
}

// Started late in a second, a clock that kept only the whole seconds of its start would run most
// of a second behind.
TEST(HostClock, TellsTheHostsTimeOfDayToTheTick) {
  constexpr pc::Duration kTick{54925};
  while (TimeOfDay(system_clock::now()) % 1s < 600ms) std::this_thread::sleep_for(10ms);
  HostClock clock;
  const pc::Duration host = TimeOfDay(system_clock::now());
  const pc::Duration machine = clock.Now() % std::chrono::days{1};
  EXPECT_LT(std::chrono::abs(machine - host), kTick);
}

}  // namespace
}  // namespace orvex::test
