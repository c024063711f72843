/*
 * Checks a GUI program's About box, drawn with its icon, and two instances running side by side.
 * The second instance is started inside the same machine through its own WinMain call, so both
 * windows share one screen and closing one must leave the other in place.
 */
#include <orvex/geometry.h>
#include <orvex/startup.h>

#include "tests/programs/program.h"

namespace orvex::test {
namespace {

using Ombra1Gui = ProgramTest;

TEST_F(Ombra1Gui, ItsAboutBoxShowsItsIcon) {
  program.Run();
  program.ChooseFromSystemMenu('b');
  EXPECT_EQ(program.Picture({5, 3, 46, 14}),
            "╔════════════════════════════════════════╗\n"
            "║                                        ║\n"
            "║  █▀▀▀▀█                                ║\n"
            "║  █    ███       Ombra1                 ║\n"
            "║  █▄▄▄▄███                              ║\n"
            "║    ██████                              ║\n"
            "║                Ombrelia                ║\n"
            "║          By the Orvex authors          ║\n"
            "║                                        ║\n"
            "║                ≤  OK  ≥                ║\n"
            "║                                        ║\n"
            "╚════════════════════════════════════════╝\n");
}

TEST_F(Ombra1Gui, ASecondInstanceHasAWindowOfItsOwnAndEndsAlone) {
  program.Run();
  // Shrinks the first window from its lower right corner, which makes room to tell the two apart.
  program.Drag({79, 24}, {29, 9});
  const POINT firstTitle = program.Locate("Ombrelia");

  // Stays empty until the second WinMain returns, so a value proves that this instance has ended.
  std::optional<int> exitCode;
  program.Start([&] { exitCode = WinMain(0, 0, "", SW_SHOWNORMAL); });
  EXPECT_NE(program.Locate("Ombrelia"), firstTitle);
  program.ClickOn("≡");
  program.ClickOn("Close");
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(program.Locate("Ombrelia"), firstTitle);
  // No exit code means that the first instance is still running.
  EXPECT_EQ(program.ExitCode(), std::nullopt);
}

}  // namespace
}  // namespace orvex::test
