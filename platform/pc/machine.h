// The stand-in PC as its owner sees it: switched on, given turns, and ended.
#pragma once

#include "platform/pc/frame.h"
#include "platform/pc/front_end.h"
#include "platform/pc/settings.h"

namespace orvex::pc {

// Starts a fresh machine in place of any earlier one. The front end must outlive its use.
void PowerOn(const Settings& settings, FrontEnd& frontEnd);

// The settings that the machine was switched on with.
const Settings& CurrentSettings();

// What the monitor shows now.
Frame CurrentFrame();

// Gives the machine a turn to take in input and, now and then, to show the screen. Never waits.
// Asking the keyboard BIOS for a key, or the mouse for a step, gives it one as well.
void Turn();

// Idle's count for a sleep that only input ends.
inline constexpr int kUntilInput = -1;

// Shows the screen and sleeps until input, or until the clock has ticked so often. Returns at once
// while input is waiting.
void Idle(int ticks = 1);

// Registers a routine for Exit to run; the last one registered runs first.
void AtExit(void (*routine)());

[[noreturn]] void Exit(int exitCode);

// Exit, with the reason kept for the user to read once the program's screen is gone.
[[noreturn]] void Exit(int exitCode, std::string_view reason);

}  // namespace orvex::pc
