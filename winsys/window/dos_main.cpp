// Alone in its file, so that whoever does not call DosMain needs no WinMain.
#include <string>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/startup.h>
#include <orvex/system.h>

#include "winsys/window/above.h"

namespace orvex {
namespace {

constexpr std::size_t kLongestCommandLine = 127;
constexpr int kRefusedExitCode = 2;

}  // namespace

int DosMain(int argc, const char* const* argv) {
  std::string commandLine;
  for (int i = 1; i < argc; ++i) commandLine.append(argv[i]).push_back(' ');

  // A name that was cut to fit could be that of another file.
  if (commandLine.size() > kLongestCommandLine) {
    OutputDebugString("The command line is too long: its arguments may take 126 characters.");
    return kRefusedExitCode;
  }

  // Every menu, dialog and accelerator would be missing, and nothing would say why.
  if (ProgramLostItsResources()) {
    OutputDebugString(
        "Stripping has cut off this program's menus and dialogs: install it unstripped.");
    return kRefusedExitCode;
  }

  WinInit();
  SetSysColorMode(0, TRUE);
  return WinMain(0, 0, commandLine.c_str(), SW_SHOWNORMAL);
}

}  // namespace orvex
