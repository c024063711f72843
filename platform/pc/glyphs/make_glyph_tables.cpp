// Writes the source of GlyphTable. Usage: make_glyph_tables OUTPUT FONT...
//
// The fonts are unpacked PSF 1 files with Unicode tables. Of those with the same height, the first
// that has a character gives its glyph.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pc/code_page.h"
#include "platform/pc/glyphs/glyph_tables.h"

namespace orvex::pc {
namespace {

using Glyph = std::vector<std::uint8_t>;
using Font = std::map<char32_t, Glyph>;

// Characters that the fonts know under another code point.
const std::map<char32_t, char32_t> kSynonyms{{U'►', U'▶'}, {U'◄', U'◀'}};

// The characters for which the fonts of a height hold the picture of another.
const std::map<int, std::u32string_view> kMisdrawn{{8, U"αΓπΣστΦΘΩδφε"}, {14, U"¼ⁿ·"}};

// For those, and for the ones that some fonts lack.
const std::map<char32_t, Glyph> kOwnGlyphs{
    {U'₧', {0xE0, 0x94, 0x94, 0xEE, 0x84, 0x84, 0x83, 0x00}},
    {U'⌐', {0x00, 0x00, 0x00, 0x7E, 0x60, 0x60, 0x00, 0x00}},
    {U'∞', {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00}},
    {U'∩', {0x00, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x66, 0x00}},
    {U'≡', {0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00}},
    {U'Γ', {0x7E, 0x60, 0x60, 0x60, 0x60, 0x60, 0x60, 0x00}},
    {U'Θ', {0x3C, 0x66, 0x66, 0x7E, 0x66, 0x66, 0x3C, 0x00}},
    {U'Ω', {0x3C, 0x66, 0x66, 0x66, 0x24, 0x24, 0x66, 0x00}},
    {U'α', {0x00, 0x00, 0x3A, 0x6C, 0x6C, 0x6C, 0x3A, 0x00}},
    {U'φ', {0x00, 0x00, 0x4C, 0xD6, 0xD6, 0x7C, 0x10, 0x10}},
    {U'π', {0x00, 0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x66, 0x00}},
    {U'Σ', {0x7E, 0x60, 0x30, 0x18, 0x30, 0x60, 0x7E, 0x00}},
    {U'σ', {0x00, 0x00, 0x3F, 0x66, 0x66, 0x66, 0x3C, 0x00}},
    {U'τ', {0x00, 0x00, 0x7E, 0x18, 0x18, 0x18, 0x0C, 0x00}},
    {U'Φ', {0x10, 0x7C, 0xD6, 0xD6, 0xD6, 0x7C, 0x10, 0x00}},
    {U'δ', {0x3C, 0x60, 0x38, 0x6C, 0x66, 0x66, 0x3C, 0x00}},
    {U'ε', {0x00, 0x00, 0x3E, 0x60, 0x3C, 0x60, 0x3E, 0x00}},
    {U'¼', {0x40, 0xC4, 0x48, 0x52, 0x26, 0x4A, 0x8F, 0x02}},
    {U'ⁿ', {0x78, 0x6C, 0x6C, 0x6C, 0x00, 0x00, 0x00, 0x00}},
    {U'·', {0x00, 0x00, 0x00, 0x00, 0x18, 0x00, 0x00, 0x00}},
};

// The number of rows in each picture of kOwnGlyphs, on which Centred relies.
constexpr int kOwnGlyphHeight = 8;

// False for a file that is no such font.
bool ReadFont(const char* path, std::map<int, Font>& fontsByHeight) {
  constexpr std::array<std::uint8_t, 2> kMagic{0x36, 0x04};
  constexpr std::size_t kHeaderBytes = 4;
  constexpr std::uint8_t kHas512Glyphs = 0x01;
  constexpr char32_t kSequencesFollow = 0xFFFE;
  constexpr char32_t kEndOfGlyph = 0xFFFF;

  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened yields no bytes and fails the size test below.
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  if (bytes.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
    return false;
  }
  const std::size_t count = bytes[2] & kHas512Glyphs ? 512 : 256;
  const std::size_t height = bytes[3];

  std::size_t glyph = 0;
  bool inSequences = false;
  // The Unicode table follows the bitmaps: for 256 glyphs of 16 rows it starts at 4 + 4096 = 4100.
  // Entering the loop proves that all the bitmaps are present, so the row pointers below stay
  // within `bytes`. Requiring `at + 1` to be in range keeps a lone last byte from being read as a
  // code.
  for (std::size_t at = kHeaderBytes + count * height; at + 1 < bytes.size() && glyph < count;
       at += 2) {
    const char32_t codePoint = bytes[at] | bytes[at + 1] << 8;
    if (codePoint == kEndOfGlyph) {
      ++glyph;
      inSequences = false;
    } else if (codePoint == kSequencesFollow) {
      // What follows, up to the end of the glyph, spells combined characters from several code
      // points. None of these may claim the glyph alone, so they are skipped.
      inSequences = true;
    } else if (!inSequences) {
      const std::uint8_t* rows = &bytes[kHeaderBytes + glyph * height];
      // try_emplace leaves an existing entry alone, which is what gives earlier fonts precedence.
      // Within one font, the earlier glyph wins in the same way.
      fontsByHeight[height].try_emplace(codePoint, rows, rows + height);
    }
  }
  // Each glyph needs its end mark, so a missing or truncated table is rejected. Characters read
  // before that stay in the map, but Run stops without using them.
  return glyph == count;
}

Glyph Centred(const Glyph& small, int height) {
  Glyph glyph(height);
  // For 14 rows the offset is (14 - 8 + 1) / 2 = 3, leaving three blank rows above and three
  // below; for 8 rows it is 0. The height must be at least kOwnGlyphHeight, or the copy would run
  // past the end.
  std::ranges::copy(small, glyph.begin() + (height - kOwnGlyphHeight + 1) / 2);
  return glyph;
}

// A height without an entry, such as 16, has no misdrawn characters. Testing for the entry first
// keeps at() from throwing.
bool IsMisdrawn(char32_t codePoint, int height) {
  return kMisdrawn.contains(height) &&
         kMisdrawn.at(height).find(codePoint) != std::u32string_view::npos;
}

// A character that nobody has stays blank.
Glyph GlyphFor(char32_t codePoint, const Font& font, int height) {
  // The synonym is replaced first, so the font, the misdrawn list and the own glyphs are all
  // searched by the same code point.
  if (kSynonyms.contains(codePoint)) codePoint = kSynonyms.at(codePoint);
  if (font.contains(codePoint) && !IsMisdrawn(codePoint, height)) return font.at(codePoint);
  return kOwnGlyphs.contains(codePoint) ? Centred(kOwnGlyphs.at(codePoint), height) : Glyph(height);
}

// Writes one array and the test that returns it, as a piece of the body of GlyphTable. The array
// is static, so the returned span outlives the call.
void WriteTable(std::ostream& out, const Font& font, int height) {
  out << "  static constexpr std::uint8_t kRows" << height << "[] = {\n";
  for (int character = 0; character < kGlyphCount; ++character) {
    out << "     ";
    // As an int the row is printed as a number; a std::uint8_t would go out as a raw character.
    for (const int row : GlyphFor(ToUnicode(character), font, height)) out << ' ' << row << ',';
    out << '\n';
  }
  out << "  };\n  if (height == " << height << ") return kRows" << height << ";\n";
}

int Run(std::span<char*> arguments) {
  if (arguments.size() < 3) {
    std::cerr << "usage: make_glyph_tables OUTPUT FONT...\n";
    return 2;
  }
  std::map<int, Font> fontsByHeight;
  // All fonts are read before the output is opened, so an unsuitable font leaves an earlier output
  // file untouched.
  for (const char* path : arguments.subspan(2)) {
    if (ReadFont(path, fontsByHeight)) continue;
    std::cerr << path << ": not a PSF 1 font with a Unicode table\n";
    return 1;
  }

  std::ofstream out(arguments[1]);
  out << "// Written by make_glyph_tables.\n"
         "#include \"platform/pc/glyphs/glyph_tables.h\"\n\n"
         "std::span<const std::uint8_t> orvex::pc::GlyphTable(int height) {\n";
  // Indexing creates an empty font for a height that no file supplied. Its table then consists of
  // own glyphs and blanks.
  for (const int height : kGlyphHeights) WriteTable(out, fontsByHeight[height], height);
  out << "  return {};\n}\n";
  // Errors stay set on the stream, so this one test also reports a failed open or an earlier
  // failed write.
  return out.flush() ? 0 : 1;
}

}  // namespace
}  // namespace orvex::pc

int main(int argc, char** argv) { return orvex::pc::Run({argv, argv + argc}); }
