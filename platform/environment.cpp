/*
 * Turns the user's environment variables into a machine setup, or into the one line that says why
 * the program cannot start. ReadEnvironment gathers the values, and ChooseSetup settles adapter,
 * mode, lines and display in that order, the later steps checking their values against what the
 * earlier ones put into the shared Setup. The first refusal ends the choosing. AddHostPaths works
 * apart from these and fills in the paths of the settings it is given.
 */
#include "platform/environment.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/pc/dos_files.h"
#include "platform/pc/video_adapter.h"

namespace orvex::platform {
namespace {

// One spelling that a variable accepts and the value it selects. Names are in lower case, since
// SameName lowers only what the user typed.
template <typename T>
struct Named {
  std::string_view name;
  T value;
};

constexpr Named<pc::Adapter> kAdapters[] = {
    {"vga", pc::Adapter::kVga},   {"vga-mono", pc::Adapter::kVgaMono},
    {"ega", pc::Adapter::kEga},   {"ega-mono", pc::Adapter::kEgaMono},
    {"mcga", pc::Adapter::kMcga}, {"mcga-mono", pc::Adapter::kMcgaMono},
    {"cga", pc::Adapter::kCga},   {"mda", pc::Adapter::kMda},
    {"ati", pc::Adapter::kAti},
};
constexpr Named<Display> kDisplays[] = {{"terminal", Display::kTerminal},
                                        {"desktop", Display::kDesktop}};
constexpr Named<int> kLineCounts[] = {{"25", 25}, {"43", 43}, {"50", 50}};

// The host's root is drive C, so that a folder's DOS path is its host path behind this.
constexpr std::string_view kRootDrive = "C:";

// Lengths have to match as well, so "VGA" is "vga" but "vg" is not.
bool SameName(std::string_view given, std::string_view name) {
  return std::equal(given.begin(), given.end(), name.begin(), name.end(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == b; });
}

// Leaves `chosen` as it is when the variable is not set.
template <typename T, std::size_t N>
std::optional<Refusal> Choose(std::string_view variable, std::string_view given,
                              const Named<T> (&choices)[N], T& chosen) {
  if (given.empty()) return std::nullopt;
  std::string names;
  for (const auto& [name, value] : choices) {
    if (SameName(given, name)) {
      chosen = value;
      return std::nullopt;
    }
    // Gathers the names passed over, so that a value matching none is answered with the full list:
    // 60 gives "ORVEX_LINES must be one of 25, 43, 50".
    names.append(names.empty() ? "" : ", ").append(name);
  }
  return Refusal{std::string(variable) + " must be one of " + names};
}

// An adapter passed in needs an entry in kAdapters, as the search result is used without a test
// for the end.
std::string TheAdapter(pc::Adapter adapter) {
  const auto* entry = std::find_if(std::begin(kAdapters), std::end(kAdapters),
                                   [adapter](const auto& named) { return named.value == adapter; });
  return "the " + std::string(entry->name) + " adapter";
}

// Decimal, or hexadecimal after "0x".
std::optional<int> ParseNumber(std::string_view text) {
  const bool hexadecimal = SameName(text.substr(0, 2), "0x");
  if (hexadecimal) text.remove_prefix(2);
  const char* end = text.data() + text.size();
  // Eight bits bound the number: 255 passes, while 256 is out of range and counts as no number. So
  // do "0x" alone and text with trailing characters, as in "3x".
  std::uint8_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number, hexadecimal ? 16 : 10);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

std::optional<Refusal> ChooseAdapter(const Environment& environment, Setup& setup) {
  // Only a default: NO_COLOR with ORVEX_ADAPTER=ega still gives ega, because Choose overwrites it.
  if (!environment.noColor.empty()) setup.settings.adapter = pc::Adapter::kVgaMono;
  return Choose("ORVEX_ADAPTER", environment.adapter, kAdapters, setup.settings.adapter);
}

std::optional<Refusal> ChooseMode(const Environment& environment, Setup& setup) {
  if (environment.mode.empty()) return std::nullopt;
  const std::optional<int> mode = ParseNumber(environment.mode);
  if (!mode) return Refusal{"ORVEX_MODE must be a BIOS mode number, such as 3 or 0x12"};
  // Fonts are asked for only when the mode is a graphics mode; text modes pass without them.
  if (pc::IsGraphicsMode(*mode) && !pc::HasFonts()) {
    return Refusal{"this build has no graphics modes: it was made without the console fonts"};
  }
  if (!pc::AdapterHasMode(setup.settings.adapter, *mode)) {
    return Refusal{TheAdapter(setup.settings.adapter) + " has no mode " +
                   std::string(environment.mode)};
  }
  setup.settings.mode = mode;
  return std::nullopt;
}

// The mode asked for, or else the adapter's default, so that lines and display can be checked even
// when ORVEX_MODE is not set.
int StartingMode(const pc::Settings& settings) {
  return settings.mode.value_or(pc::DefaultMode(settings.adapter));
}

std::optional<Refusal> ChooseLines(const Environment& environment, Setup& setup) {
  pc::Settings& settings = setup.settings;
  if (auto refusal = Choose("ORVEX_LINES", environment.lines, kLineCounts, settings.lines)) {
    return refusal;
  }
  if (pc::AdapterHasLines(settings.adapter, StartingMode(settings), settings.lines)) {
    return std::nullopt;
  }
  return Refusal{TheAdapter(settings.adapter) + " cannot show " + std::string(environment.lines) +
                 " lines" + (settings.mode ? " in mode " + std::string(environment.mode) : "")};
}

std::optional<Refusal> ChooseDisplay(const Environment& environment, Setup& setup) {
  const bool graphics = pc::IsGraphicsMode(StartingMode(setup.settings));
  // Set before Choose, so that it holds when ORVEX_DISPLAY is not set; an explicit "terminal"
  // replaces it and is refused below.
  if (graphics) setup.display = Display::kDesktop;
  if (auto refusal = Choose("ORVEX_DISPLAY", environment.display, kDisplays, setup.display)) {
    return refusal;
  }
  const bool terminal = setup.display == Display::kTerminal;
  if (terminal && graphics) {
    return Refusal{"a terminal cannot show graphics mode " + std::string(environment.mode)};
  }
  // A mode or line count that the user named turns this off, even one equal to the default.
  setup.settings.followsDisplay = environment.mode.empty() && environment.lines.empty();
  return std::nullopt;
}

}  // namespace

// The view points into the process's environment and owns nothing, so changing the variable later
// can leave it dangling. A variable that is not set reads as empty.
std::string_view EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Environment ReadEnvironment() {
  return {.noColor = EnvironmentVariable("NO_COLOR"),
          .adapter = EnvironmentVariable("ORVEX_ADAPTER"),
          .display = EnvironmentVariable("ORVEX_DISPLAY"),
          .mode = EnvironmentVariable("ORVEX_MODE"),
          .lines = EnvironmentVariable("ORVEX_LINES")};
}

std::variant<Setup, Refusal> ChooseSetup(const Environment& environment) {
  Setup setup;
  // Each choice narrows those after it.
  for (const auto choose : {ChooseAdapter, ChooseMode, ChooseLines, ChooseDisplay}) {
    if (auto refusal = choose(environment, setup)) return *std::move(refusal);
  }
  return setup;
}

std::optional<Refusal> AddHostPaths(pc::Settings& settings) {
  std::array<char, PATH_MAX> path{};
  if (!getcwd(path.data(), path.size())) {
    if (errno == ENOENT) return Refusal{"the current folder has been removed"};
    return Refusal{std::string("cannot find the current folder: ") + std::strerror(errno)};
  }
  settings.currentDirectory = path.data();
  // readlink writes no terminating null, so the length has to be passed on. The buffer can be used
  // again because the folder was copied out of it. On failure programPath stays as it was.
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length > 0) settings.programPath.assign(path.data(), length);
  settings.searchPath = EnvironmentVariable("PATH");

  // In DOS form such a name would read as two, and lead to another file.
  const std::pair<const char*, const std::string&> paths[] = {
      {"cannot work in ", settings.currentDirectory}, {"cannot run from ", settings.programPath}};
  for (const auto& [refusal, hostPath] : paths) {
    if (hostPath.find('\\') != std::string::npos) {
      return Refusal{refusal + hostPath +
                     ": a DOS path cannot name a folder or file with \\ in its name"};
    }
  }
  // Every relative name would lead through a path that does not fit.
  if (kRootDrive.size() + settings.currentDirectory.size() > pc::kLongestPath) {
    return Refusal{"cannot work in " + settings.currentDirectory +
                   ": its DOS path is longer than " + std::to_string(pc::kLongestPath) +
                   " characters"};
  }
  return std::nullopt;
}

}  // namespace orvex::platform
