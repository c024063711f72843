#include "platform/terminal/terminal_kind.h"

#include <array>

namespace orvex::platform {
namespace {

// The keyboard protocol has to report every key in order to report Alt; its text flag keeps
// layouts and dead keys working. A terminal of no known kind is asked all, as a terminal ignores
// what it does not know. Leaving, every kind shifts out of the line-drawing set and clears the
// screen, for the terminals that have only one.
constexpr TerminalKind kXtermLike{
    .enterModes =
        "\x1b[?1049h"                        // the alternate screen
        "\x1b[?7l"                           // no wrapping, lest the last cell scroll
        "\x1b[?1002h\x1b[?1003h\x1b[?1006h"  // mouse drags, if possible all motion, SGR
        "\x1b[?1004h"                        // focus reports, so Alt+Tab is no tap of Alt
        "\x1b[>4;2m"                         // xterm's sequences for Alt+letter and such
        "\x1b[>31u\x1b[?u",                  // the progressive keyboard protocol, if any
    .leaveModes =
        "\x1b[<u\x1b[>4m\x1b[?1004l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?7h"
        "\x0f\x1b[m\x1b[H\x1b[J\x1b[0 q\x1b[?25h\x1b[?1049l",
    .blockCursor = "\x1b[1 q",
    .underlineCursor = "\x1b[3 q",
};

// GNU screen has no keyboard protocol, no focus reports and no cursor shapes.
constexpr std::string_view kScreenEnter = "\x1b[?1049h\x1b[?7l\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kScreenLeave =
    "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?7h\x0f\x1b[m\x1b[H\x1b[J\x1b[?25h\x1b[?1049l";

// The Linux console has one screen, reports only presses and releases, shapes its cursor in a way
// of its own, and shows a bright foreground as bold, which a dim one leaves on.
constexpr TerminalKind kLinuxConsole{
    .enterModes = "\x1b[?7l\x1b[?1000h",
    .leaveModes = "\x1b[?1000l\x1b[?7h\x0f\x1b[m\x1b[H\x1b[J\x1b[?0c\x1b[?25h",
    .blockCursor = "\x1b[?6c",
    .underlineCursor = "\x1b[?2c",
    .editsRows = true,
    .erasesInColour = true,
    .brightIsBold = true,
};

struct Family {
  std::string_view name;  // TERM is this, or starts with it and a dash
  bool erasesInColour;
};

// The kinds that insert and delete characters as xterm does.
constexpr std::array kEditingFamilies{
    Family{"xterm", true},  Family{"tmux", true},         Family{"rxvt", false},
    Family{"st", true},     Family{"alacritty", true},    Family{"foot", true},
    Family{"kitty", false}, Family{"xterm-kitty", false}, Family{"wezterm", true},
    Family{"vte", true},    Family{"konsole", true},      Family{"putty", true},
};

bool IsOf(std::string_view term, std::string_view family) {
  return term == family || (term.starts_with(family) && term[family.size()] == '-');
}

}  // namespace

std::variant<TerminalKind, Refusal> KindOfTerminal(std::string_view term, bool insideTmux) {
  if (term.empty()) return Refusal{"TERM is not set, so the kind of terminal is unknown"};
  if (term == "dumb") return Refusal{"TERM=dumb names a terminal that cannot place its cursor"};

  if (IsOf(term, "linux")) return kLinuxConsole;
  if (IsOf(term, "screen") && !insideTmux) {
    return TerminalKind{.enterModes = kScreenEnter, .leaveModes = kScreenLeave, .editsRows = true};
  }
  TerminalKind kind = kXtermLike;
  if (IsOf(term, "screen")) term = "tmux";
  for (const Family& family : kEditingFamilies) {
    if (!IsOf(term, family.name)) continue;
    kind.editsRows = true;
    kind.erasesInColour = family.erasesInColour;
  }
  return kind;
}

}  // namespace orvex::platform
