#include "platform/terminal/glyph_encoding.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/host_locale.h"
#include "platform/pc/code_page.h"
#include "platform/terminal/codeset_converter.h"

namespace orvex::platform {
namespace {

constexpr std::uint8_t kFirstBoxCharacter = 0xB3;
constexpr std::uint8_t kFirstPrintableHigh = 0xA0;

// The line-drawing letter of each PC box character from 0xB3 to 0xDA: the set has single lines
// only, so a double line is drawn single, with the same joints.
constexpr std::string_view kBoxLetters = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(kBoxLetters.size() == 0xDA - kFirstBoxCharacter + 1);

// What else the line-drawing set has, for a codeset that lacks it.
constexpr std::pair<char32_t, char> kLineDrawingExtras[] = {
    {U'░', 'a'}, {U'▒', 'a'}, {U'▓', 'a'}, {U'♦', '`'}, {U'°', 'f'}, {U'±', 'g'},
    {U'≤', 'y'}, {U'≥', 'z'}, {U'π', '{'}, {U'£', '}'}, {U'·', '~'}, {U'∙', '~'},
};

constexpr std::pair<char32_t, char> kLookAlikes[] = {
    {U'↑', '^'}, {U'↓', 'v'}, {U'→', '>'}, {U'←', '<'}, {U'↕', '|'}, {U'↨', '|'}, {U'↔', '-'},
    {U'►', '>'}, {U'◄', '<'}, {U'▲', '^'}, {U'▼', 'v'}, {U'≡', '='}, {U'█', '#'}, {U'▄', '_'},
    {U'▀', '-'}, {U'▌', '|'}, {U'▐', '|'}, {U'■', '#'}, {U'•', '*'}, {U'○', 'o'}, {U'◘', '#'},
    {U'◙', 'o'}, {U'☼', '*'}, {U'÷', '/'}, {U'√', 'v'}, {U'∞', '8'}, {U'≈', '~'}, {U'\u00A0', ' '},
};

EncodedGlyph Plain(char character, bool lineDrawing = false) {
  return {.bytes = {character}, .size = 1, .lineDrawing = lineDrawing};
}

template <std::size_t kSize>
std::optional<char> Lookup(const std::pair<char32_t, char> (&table)[kSize], char32_t codePoint) {
  const auto* found =
      std::find_if(std::begin(table), std::end(table),
                   [codePoint](const auto& entry) { return entry.first == codePoint; });
  if (found == std::end(table)) return std::nullopt;
  return found->second;
}

// Nothing unless the codeset has the character as one printable byte. A character of several bytes
// may take two cells, and 0x80 to 0x9F are control codes to many terminals.
std::optional<EncodedGlyph> Convert(CodesetConverter& fromUtf8, std::uint8_t character) {
  std::string utf8;
  pc::AppendUtf8(utf8, character);
  EncodedGlyph glyph;
  const auto [outcome, size] = fromUtf8.Convert(utf8, glyph.bytes);
  glyph.size = static_cast<std::uint8_t>(size);
  const auto byte = static_cast<std::uint8_t>(glyph.bytes[0]);
  if (outcome != CodesetConverter::Outcome::kWhole || size != 1 || byte < kFirstPrintableHigh) {
    return std::nullopt;
  }
  return glyph;
}

}  // namespace

GlyphEncoding GlyphEncoding::ForCodeset(std::string_view codeset) {
  GlyphEncoding encoding;
  if (IsUtf8(codeset)) {
    for (int character = 0; character < 256; ++character) {
      std::string bytes;
      pc::AppendUtf8(bytes, character);
      EncodedGlyph& glyph = encoding.glyphs_[character];
      glyph.size = static_cast<std::uint8_t>(bytes.size());
      std::copy(bytes.begin(), bytes.end(), glyph.bytes.begin());
    }
    return encoding;
  }

  CodesetConverter fromUtf8(codeset, "UTF-8");
  for (int character = 0; character < 256; ++character) {
    EncodedGlyph& glyph = encoding.glyphs_[character];
    const char32_t codePoint = pc::ToUnicode(character);
    const bool isBox =
        character >= kFirstBoxCharacter && character < kFirstBoxCharacter + std::ssize(kBoxLetters);
    if (codePoint >= ' ' && codePoint < 0x7F) {
      glyph = Plain(static_cast<char>(codePoint));
    } else if (isBox) {
      glyph = Plain(kBoxLetters[character - kFirstBoxCharacter], true);
    } else if (const auto converted = Convert(fromUtf8, character)) {
      glyph = *converted;
    } else if (const auto letter = Lookup(kLineDrawingExtras, codePoint)) {
      glyph = Plain(*letter, true);
    } else {
      glyph = Plain(Lookup(kLookAlikes, codePoint).value_or('?'));
    }
  }
  return encoding;
}

GlyphEncoding GlyphEncoding::ForLocale() { return ForCodeset(LocaleCodeset()); }

}  // namespace orvex::platform
