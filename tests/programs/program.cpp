/*
 * Sets up a machine for the linked program and gives tests short ways to drive it and look at its
 * screen. Run() starts the program's DOS entry point as a task, and the remaining methods build on
 * typing, clicking and reading cells.
 */
#include "tests/programs/program.h"

#include <orvex/startup.h>

namespace orvex::test {
namespace {

// The program reads its resources from a drive of its own, which leaves drive C to the test.
pc::Settings SettingsFor(const TemporaryDrive& drive, pc::Adapter adapter) {
  const std::filesystem::path executable = std::filesystem::canonical(ORVEX_EXECUTABLE);
  pc::Settings settings = drive.Settings();
  settings.adapter = adapter;
  settings.searchPath = drive.Path("bin");
  settings.programPath = executable;
  settings.drives.push_back({.letter = 'P', .root = executable.parent_path()});
  return settings;
}

}  // namespace

Program::Program(const TemporaryDrive& drive, pc::Adapter adapter)
    : BareScreen(SettingsFor(drive, adapter)) {}

void Program::Run(const std::vector<std::string>& arguments) {
  // The lambda holds its own copy of the arguments, and argv points into that copy, which must
  // last as long as DosMain uses it.
  Start([arguments] {
    std::vector<const char*> argv{ORVEX_EXECUTABLE};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    pc::Exit(DosMain(static_cast<int>(argv.size()), argv.data()));
  });
}

testing::AssertionResult Program::Has(std::string_view text) const {
  return testing::AssertionResult(Shows(text)) << '\n' << Picture();
}

// Negating keeps the message, so a failure here shows the screen too.
testing::AssertionResult Program::Lacks(std::string_view text) const { return !Has(text); }

void Program::ClickOn(std::string_view text) { Click(Locate(text)); }

void Program::Choose(char menu, char item) {
  TypeAlt(menu);
  Type(std::string_view(&item, 1));
}

void Program::ChooseFromSystemMenu(char item) { Choose(' ', item); }

Hue Program::BackgroundAt(POINT cell) const {
  // Drops the bright bit, so a bright red cell still compares equal to kRed.
  return static_cast<Hue>(Background(At(cell).attr) & ~kBrightForeground);
}

}  // namespace orvex::test
