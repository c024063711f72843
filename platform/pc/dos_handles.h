// The table of open files, for the rest of DOS.
#pragma once

#include <optional>

namespace orvex::pc {

// Closes every file.
void ResetHandles();

// The letter of the drive that an open file is on.
std::optional<char> DriveOfHandle(int handle);

}  // namespace orvex::pc
