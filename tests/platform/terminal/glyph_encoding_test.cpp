/*
 * Looks PC characters up in encodings made for several codesets and compares the bytes, with
 * braces marking those of the line-drawing set.
 */
#include "platform/terminal/glyph_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace orvex::test {
namespace {

// How a PC character comes out: its bytes, in braces when they are of the line-drawing set.
std::string Written(const platform::GlyphEncoding& encoding, std::uint8_t character) {
  const platform::EncodedGlyph& glyph = encoding[character];
  const std::string bytes(glyph.View());
  return glyph.lineDrawing ? "{" + bytes + "}" : bytes;
}

TEST(GlyphEncoding, EachCodesetShowsWhatItHasAndLinesInTheLineDrawingSet) {
  struct Case {
    const char* codeset;
    std::uint8_t character;
    std::string written;
  };
  // A double corner (0xC9) and a single one (0xDA) share the letter l, as the set has single lines
  // only. A character found in neither the codeset nor the set falls back to a look-alike, 0xF0 to
  // '=', or else to '?'.
  const Case cases[] = {
      {"UTF-8", 0xC9, "╔"},
      {"UTF-8", 0x82, "é"},
      {"ANSI_X3.4-1968", 'A', "A"},
      {"ANSI_X3.4-1968", 0xC9, "{l}"},
      {"ANSI_X3.4-1968", 0xCD, "{q}"},
      {"ANSI_X3.4-1968", 0xB3, "{x}"},
      {"ANSI_X3.4-1968", 0xC5, "{n}"},
      {"ANSI_X3.4-1968", 0xBC, "{j}"},
      {"ANSI_X3.4-1968", 0xB0, "{a}"},
      {"ANSI_X3.4-1968", 0xF8, "{f}"},
      {"ANSI_X3.4-1968", 0x82, "?"},
      {"ANSI_X3.4-1968", 0x18, "^"},
      {"ANSI_X3.4-1968", 0xF0, "="},
      {"ANSI_X3.4-1968", 0x7F, "?"},
      {"ANSI_X3.4-1968", 0x1B, "<"},
      {"ISO-8859-1", 0x82, "\xE9"},
      {"ISO-8859-1", 0xF8, "\xB0"},
      {"ISO-8859-1", 0xDA, "{l}"},
      {"ISO-8859-1", 0xE0, "?"},
      {"KOI8-R", 0xC4, "{q}"},
      {"KOI8-R", 0xF6, "/"},
      {"no such codeset", 0xBA, "{x}"},
  };
  for (const auto& [codeset, character, written] : cases) {
    // The plus prints the character as a number, where a uint8_t would print as a letter.
    EXPECT_EQ(Written(platform::GlyphEncoding::ForCodeset(codeset), character), written)
        << codeset << ' ' << +character;
  }
}

}  // namespace
}  // namespace orvex::test
