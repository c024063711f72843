// What a kind of terminal is known to understand, as TERM names it.
#pragma once

#include <string_view>
#include <variant>

#include "platform/environment.h"

namespace orvex::platform {

struct TerminalKind {
  // Sent when the terminal is taken over, and when it is given back.
  std::string_view enterModes;
  std::string_view leaveModes;

  // Empty where the cursor's shape cannot be chosen.
  std::string_view blockCursor;
  std::string_view underlineCursor;

  // Knows more than a VT100: inserts and deletes characters and lines, erases to a row's end, and
  // goes straight to a column or a row.
  bool editsRows = false;
  bool erasesInColour = false;  // an erased cell takes the background in effect
  bool brightIsBold = false;    // a bright foreground stays bold until told otherwise
};

// A terminal that cannot place its cursor is refused, and so is a TERM that is not set. One of no
// known kind is taken for a relative of xterm that edits no rows. Inside tmux, TERM may name GNU
// screen.
std::variant<TerminalKind, Refusal> KindOfTerminal(std::string_view term, bool insideTmux);

}  // namespace orvex::platform
