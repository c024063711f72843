// Typed and pasted text, read in the character set of the host's locale, as the screen is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/terminal/codeset_converter.h"
#include "platform/typed_key.h"

namespace orvex::platform {

// Takes text a byte at a time. A byte that the codeset does not read as part of a character is
// dropped, and so is a character begun and broken off; neither becomes another character.
class TypedText {
 public:
  // UTF-8.
  TypedText() = default;

  static TypedText ForCodeset(std::string_view codeset);

  // The codeset of LC_ALL, LC_CTYPE or LANG, whichever is set first.
  static TypedText ForLocale();

  // The character that the byte completes, if it does.
  std::optional<char32_t> Take(std::uint8_t byte);

  // Whether the byte would begin a character, rather than go on with one.
  [[nodiscard]] bool Begins(std::uint8_t byte) const;

  // Drops a character begun.
  void Reset();

 private:
  explicit TypedText(CodesetConverter toUnicode) : toUnicode_(std::move(toUnicode)) {}

  Utf8Reader utf8_;
  std::optional<CodesetConverter> toUnicode_;  // for a codeset other than UTF-8
  std::string begun_;                          // its bytes of a character not yet complete
};

}  // namespace orvex::platform
