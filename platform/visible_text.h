// Text from outside the program, such as a host name, an argument or a library's message, as it may
// reach the terminal or standard error: shown, never obeyed.
#pragma once

#include <string>
#include <string_view>

namespace orvex::platform {

// Each control character but those in `obeyed` is written as \xNN: those of ASCII, and the C1
// controls, which in UTF-8 are U+0080 to U+009F and in any other codeset the bytes 0x80 to 0x9F. In
// UTF-8, so is each byte that is part of no character. The rest stays as it is.
std::string Visible(std::string_view text, std::string_view obeyed = "");

}  // namespace orvex::platform
