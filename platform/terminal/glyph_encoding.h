// How the PC's characters are written in the encoding of the host's locale.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orvex::platform {

struct EncodedGlyph {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
  bool lineDrawing = false;  // a character of the terminal's line-drawing set

  [[nodiscard]] std::string_view View() const { return {bytes.data(), size}; }
};

// Every glyph is one cell wide, and none is a control code.
class GlyphEncoding {
 public:
  // UTF-8 shows every PC character as it is. Any other codeset draws lines with the terminal's
  // line-drawing set, shows what else it has of the PC's characters, and a look-alike or '?' for
  // the rest.
  static GlyphEncoding ForCodeset(std::string_view codeset);

  // The codeset of LC_ALL, LC_CTYPE or LANG, whichever is set first; the process's own locale is
  // left as it is.
  static GlyphEncoding ForLocale();

  [[nodiscard]] const EncodedGlyph& operator[](std::uint8_t character) const {
    return glyphs_[character];
  }

 private:
  std::array<EncodedGlyph, 256> glyphs_;
};

}  // namespace orvex::platform
