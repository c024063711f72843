// Where every program starts. Nothing else is in this file, so that an executable with a main of
// its own can link the library too.

#include <cerrno>
#include <cstdio>

#include <orvex/startup.h>

#include "platform/desktop/desktop.h"
#include "platform/environment.h"
#include "platform/pc/machine.h"
#include "platform/terminal/terminal.h"
#include "platform/visible_text.h"

namespace orvex::platform {
namespace {

constexpr int kRefusedExitCode = 2;

// Both strings go through Visible before they reach standard error, and the return value becomes
// the process's exit code.
int Refuse(const Refusal& refusal) {
  std::fprintf(stderr, "%s: %s\n", Visible(program_invocation_short_name).c_str(),
               Visible(refusal.reason).c_str());
  return kRefusedExitCode;
}

int Launch(int argc, char** argv) {
  auto chosen = ChooseSetup(ReadEnvironment());
  auto* setup = std::get_if<Setup>(&chosen);
  if (!setup) return Refuse(*std::get_if<Refusal>(&chosen));
  // The setup is completed and checked before a front end opens, so these refusals are reported
  // without a display having been touched.
  if (auto refusal = AddHostPaths(setup->settings)) return Refuse(*refusal);

  pc::Settings& settings = setup->settings;
  const bool onTerminal = setup->display == Display::kTerminal;
  const OpenedFrontEnd opened =
      onTerminal ? OpenTerminal(settings.followsDisplay)
                 : OpenDesktop(program_invocation_short_name, settings.followsDisplay);
  const auto* frontEnd = std::get_if<std::unique_ptr<HostFrontEnd>>(&opened);
  if (!frontEnd) return Refuse(*std::get_if<Refusal>(&opened));

  // The machine takes its size from the settings when it is switched on, so the terminal has to be
  // measured first.
  if (onTerminal && settings.followsDisplay) settings.size = ScreenSizeForTerminal();
  pc::PowerOn(settings, **frontEnd);
  if (onTerminal && !settings.followsDisplay) {
    // A screen that does not follow the terminal has its size read from the machine, which must be
    // on by then. That is why this check comes after PowerOn.
    const pc::Frame screen = pc::CurrentFrame();
    if (auto refusal = RefuseUnlessTerminalShows({screen.cols, screen.rows})) {
      return Refuse(*refusal);
    }
  }
  // The machine was given a reference to the front end that this function owns, so the program has
  // to run from here, while it still exists.
  pc::Exit(DosMain(argc, argv));
}

}  // namespace
}  // namespace orvex::platform

int main(int argc, char** argv) { return orvex::platform::Launch(argc, argv); }
