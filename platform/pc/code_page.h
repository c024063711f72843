// The PC's character set (code page 437) and Unicode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvex::pc {

// The picture of a PC character. None of the 256 is a control code.
char32_t ToUnicode(std::uint8_t character);

// The printable PC character (0x20 to 0x7E, or 0x80 and above) that looks like the code point.
std::optional<std::uint8_t> FromUnicode(char32_t codePoint);

// Appends the picture of a PC character as UTF-8.
void AppendUtf8(std::string& text, std::uint8_t character);

}  // namespace orvex::pc
