#include "platform/terminal/terminal_kind.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace orvex::platform {
namespace {

// A mode that the terminal is put in, and how it is taken out of it again.
struct Mode {
  std::string_view on;
  std::string_view off;
};

constexpr Mode kAlternateScreen{"\x1b[?1049h", "\x1b[?1049l"};
constexpr Mode kNoWrapping{"\x1b[?7l", "\x1b[?7h"};  // lest the last cell scroll
constexpr Mode kMouseButtons{"\x1b[?1000h", "\x1b[?1000l"};
constexpr Mode kMouseDrags{"\x1b[?1002h", "\x1b[?1002l"};
constexpr Mode kMouseMotion{"\x1b[?1003h", "\x1b[?1003l"};  // all of it, where the terminal can
constexpr Mode kSgrMouse{"\x1b[?1006h", "\x1b[?1006l"};
constexpr Mode kFocusReports{"\x1b[?1004h", "\x1b[?1004l"};  // so that Alt+Tab is no tap of Alt
constexpr Mode kModifiedKeys{"\x1b[>4;2m", "\x1b[>4m"};      // xterm's for Alt+letter and such

// The keyboard protocol has to report every key in order to report Alt; its text flag keeps
// layouts and dead keys working. The question that follows tells whether the terminal has it.
constexpr Mode kProgressiveKeyboard{"\x1b[>31u\x1b[?u", "\x1b[<u"};

// The frame writer turns these on as it draws, and leaving puts them back: the cursor shown, in
// its usual shape, and the line-drawing set shifted out and plain colours, on a screen cleared for
// the terminals that have only one.
constexpr Mode kShownCursor{"", "\x1b[?25h"};
constexpr Mode kXtermCursorShape{"", "\x1b[0 q"};
constexpr Mode kConsoleCursorShape{"", "\x1b[?0c"};
constexpr Mode kDrawnScreen{"", "\x0f\x1b[m\x1b[H\x1b[J"};

template <std::size_t kCount>
constexpr std::size_t Length(const Mode (&modes)[kCount], std::string_view Mode::*side) {
  std::size_t length = 0;
  for (const Mode& mode : modes) length += (mode.*side).size();
  return length;
}

template <std::size_t kLength, typename Iterator>
constexpr std::array<char, kLength> Joined(Iterator mode, Iterator end,
                                           std::string_view Mode::*side) {
  std::array<char, kLength> joined{};
  for (auto out = joined.begin(); mode != end; ++mode) {
    out = std::copy((*mode.*side).begin(), (*mode.*side).end(), out);
  }
  return joined;
}

// The modes are turned on in order and off in the reverse order, so that the first, the alternate
// screen, is left last.
template <const auto& kModes>
constexpr auto kOnBytes = Joined<Length(kModes, &Mode::on)>(std::begin(kModes), std::end(kModes),
                                                            &Mode::on);
template <const auto& kModes>
constexpr auto kOffBytes = Joined<Length(kModes, &Mode::off)>(std::rbegin(kModes),
                                                              std::rend(kModes), &Mode::off);

template <const auto& kModes>
constexpr std::string_view kEnter{kOnBytes<kModes>.data(), kOnBytes<kModes>.size()};
template <const auto& kModes>
constexpr std::string_view kLeave{kOffBytes<kModes>.data(), kOffBytes<kModes>.size()};

// A terminal of no known kind is asked all, as a terminal ignores what it does not know.
constexpr Mode kXtermModes[] = {
    kAlternateScreen, kShownCursor,  kXtermCursorShape,    kDrawnScreen,
    kNoWrapping,      kMouseDrags,   kMouseMotion,         kSgrMouse,
    kFocusReports,    kModifiedKeys, kProgressiveKeyboard,
};
constexpr TerminalKind kXtermLike{
    .enterModes = kEnter<kXtermModes>,
    .leaveModes = kLeave<kXtermModes>,
    .blockCursor = "\x1b[1 q",
    .underlineCursor = "\x1b[3 q",
};

// GNU screen has no keyboard protocol, no focus reports and no cursor shapes.
constexpr Mode kScreenModes[] = {
    kAlternateScreen, kShownCursor, kDrawnScreen, kNoWrapping, kMouseDrags, kMouseMotion, kSgrMouse,
};
constexpr TerminalKind kGnuScreen{
    .enterModes = kEnter<kScreenModes>,
    .leaveModes = kLeave<kScreenModes>,
    .editsRows = true,
};

// The Linux console has one screen, reports only presses and releases, shapes its cursor in a way
// of its own, and shows a bright foreground as bold, which a dim one leaves on.
constexpr Mode kConsoleModes[] = {
    kShownCursor, kConsoleCursorShape, kDrawnScreen, kNoWrapping, kMouseButtons,
};
constexpr TerminalKind kLinuxConsole{
    .enterModes = kEnter<kConsoleModes>,
    .leaveModes = kLeave<kConsoleModes>,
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
    return kGnuScreen;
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
