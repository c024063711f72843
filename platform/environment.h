// The machine and the display that the user's environment asks for.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/pc/settings.h"

namespace orvex::platform {

// Why the program cannot start, as one line for its user.
struct Refusal {
  std::string reason;
};

// The values of the variables. One that is empty counts as not set.
struct Environment {
  std::string_view noColor;  // NO_COLOR
  std::string_view adapter;  // ORVEX_ADAPTER
  std::string_view display;  // ORVEX_DISPLAY
  std::string_view mode;     // ORVEX_MODE
  std::string_view lines;    // ORVEX_LINES
};

enum class Display { kTerminal, kDesktop };

struct Setup {
  pc::Settings settings;
  Display display = Display::kTerminal;
};

std::string_view EnvironmentVariable(const char* name);

Environment ReadEnvironment();

std::variant<Setup, Refusal> ChooseSetup(const Environment& environment);

// Fills in the current directory, the program's own path and PATH. Refused when the current
// directory is gone or its DOS path is too long, or when it or the program's path holds a name that
// DOS cannot write.
std::optional<Refusal> AddHostPaths(pc::Settings& settings);

}  // namespace orvex::platform
