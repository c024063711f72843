// The graphical platform, as far as the GUI builds of the programs use it. A stand-in of our own
// answers these calls by translating them for Orvex, of which a program sees nothing.
#pragma once

#include <orvex_gui/calls.h>
#include <orvex_gui/numbers.h>
#include <orvex_gui/types.h>

// Every program defines it. The previous instance is the copy of the program that was already
// running on this machine, whose classes are still registered, or 0.
extern "C" int WinMain(orvex::gui::HINSTANCE instance, orvex::gui::HINSTANCE previousInstance,
                       const char* commandLine, int show);
