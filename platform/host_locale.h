// The character set of the user's locale, in which the terminal reads and writes.
#pragma once

#include <string>
#include <string_view>

namespace orvex::platform {

// The codeset of LC_ALL, LC_CTYPE or LANG, whichever is set first, as it was when first asked; the
// process's own locale is left as it is.
const std::string& LocaleCodeset();

bool IsUtf8(std::string_view codeset);

}  // namespace orvex::platform
