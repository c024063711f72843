// Locales of other character sets, made for a test, since a machine seldom has them.
#pragma once

#include <string>
#include <vector>

#include "tests/support/temporary_drive.h"

namespace orvex::test {

struct MadeLocale {
  std::vector<std::string> environment;  // NAME=VALUE, for a program to run in the locale
  std::string failure;                   // why the machine could not make it, if it could not
};

// Made in the folder from the host's own description of the character set, such as "KOI8-R".
MadeLocale MakeLocale(const TemporaryDrive& folder, const std::string& charmap);

}  // namespace orvex::test
