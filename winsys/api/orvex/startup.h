// How a program starts and ends.
#pragma once

#include <orvex/types.h>

// Every program defines it. Both instances are 0, the command line holds the arguments with a blank
// after each, and the answer is the exit code.
int WinMain(orvex::HINSTANCE instance, orvex::HINSTANCE previousInstance, const char* commandLine,
            int show);

namespace orvex {

// Starts the window system and runs WinMain. Arguments that do not fit a command line of 127
// characters are refused with exit code 2, and so is a program that has lost its resources.
int DosMain(int argc, const char* const* argv);

// Takes over the screen, the keyboard and the mouse until the program ends, and makes the desktop.
// Always TRUE.
BOOL WinInit();

// How often WinInit has run.
inline int WinInitCount = 0;

}  // namespace orvex
