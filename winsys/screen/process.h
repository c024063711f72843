// The standard library's calls for the program's end and its place on the disks, for the layers
// that know nothing else of the machine.
#pragma once

#include "platform/pc/dos_files.h"
#include "platform/pc/machine.h"

namespace orvex {

using pc::AtExit;
using pc::Exit;

using pc::ChangeDirectory;
using pc::CurrentDirectory;
using pc::CurrentDrive;
using pc::SelectDrive;

}  // namespace orvex
