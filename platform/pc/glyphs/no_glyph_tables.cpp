// Takes the place of the generated tables where the build finds no fonts.
#include "platform/pc/glyphs/glyph_tables.h"

namespace orvex::pc {

std::span<const std::uint8_t> GlyphTable(int /*height*/) { return {}; }

}  // namespace orvex::pc
