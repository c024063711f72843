/*
 * Copies text, writing control characters and malformed UTF-8 as hex escapes. In a UTF-8 locale,
 * bytes wait until the reader completes a character; otherwise each byte is judged alone.
 */
#include "platform/visible_text.h"

#include <cstdint>
#include <optional>

#include "platform/host_locale.h"
#include "platform/typed_key.h"

namespace orvex::platform {
namespace {

// Those of ASCII, and the C1 set that many terminals obey as well.
constexpr bool IsControl(char32_t character) {
  return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

void AppendShown(std::string& shown, std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  for (const char character : bytes) {
    // Where char is signed, a byte such as 0x9B would otherwise give a negative index.
    const auto byte = static_cast<std::uint8_t>(character);
    shown.append("\\x").append(1, kDigits[byte >> 4]).append(1, kDigits[byte & 0xF]);
  }
}

}  // namespace

std::string Visible(std::string_view text, std::string_view obeyed) {
  const bool utf8 = IsUtf8(LocaleCodeset());
  std::string shown;
  Utf8Reader reader;
  std::size_t start = 0;  // of the character being read
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<std::uint8_t>(text[at]);
    std::optional<char32_t> character = byte;
    if (utf8) {
      if (!Utf8Reader::IsContinuation(byte)) {
        // Empty if the last character was completed. For 0xC3 followed by 'A', it writes \xc3, and
        // 'A' is then read afresh.
        AppendShown(shown, text.substr(start, at - start));  // a start cut short is no character
        start = at;
      }
      character = reader.Take(byte);
      if (!character) continue;
    }
    const std::string_view bytes = text.substr(start, at + 1 - start);
    // The size test keeps a longer character's last byte from matching.
    const bool obeys = obeyed.find(text[at]) != std::string_view::npos && bytes.size() == 1;
    if (IsControl(*character) && !obeys) {
      AppendShown(shown, bytes);
    } else {
      shown.append(bytes);
    }
    start = at + 1;
  }
  // Bytes still waiting when the text ends are escaped too.
  AppendShown(shown, text.substr(start));
  return shown;
}

}  // namespace orvex::platform
