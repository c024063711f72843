// Taking the terminal over from the shell, and giving it back on every way out: exit, a signal
// that ends the process, and for as long as the process is stopped.
#pragma once

#include <ctime>
#include <string_view>

#include "platform/terminal/terminal_kind.h"

namespace orvex::platform {

// Once in a process.
void TakeOverTerminal(const TerminalKind& terminal);

// For good: a stop or a signal that comes later leaves the terminal with the shell.
void GiveBackTerminal();

// Whether the terminal was resized, or lent to the shell, since the last call.
bool TerminalNeedsRedraw();

// Whether the terminal was resized since the last call.
bool TerminalWasResized();

// Waits at most as long as given, or without end for null, for input. A resize ends the wait as
// well, even one that comes as it begins. True for input, and also when the terminal is gone, which
// reading then finds out.
bool AwaitInput(const timespec* patience);

// False when the terminal is gone.
bool WriteToTerminal(std::string_view bytes);

}  // namespace orvex::platform
