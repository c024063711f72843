/*
 * Starts a second instance beside a running Tintrol and checks that it returns 0 and leaves the
 * screen alone.
 */
#include <orvex/geometry.h>
#include <orvex/startup.h>

#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using TintrolGui = ProgramTest;

TEST_F(TintrolGui, ASecondInstanceEndsAtOnce) {
  program.Run();
  // Moves a bar first, so that the picture differs from that of a fresh start.
  program.Type({kKeyEnd});
  const std::string first = program.Picture();
  std::optional<int> exitCode;
  program.Start([&] { exitCode = WinMain(0, 0, "", SW_SHOWNORMAL); });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(program.Picture(), first);
}

}  // namespace
}  // namespace orvex::test
