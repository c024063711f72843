// The pictures of the PC's characters, which the build takes from the host's console fonts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orvex::pc {

inline constexpr int kGlyphCount = 256;
inline constexpr std::array kGlyphHeights{8, 14, 16};

// The glyphs in order, a byte for each row with the leftmost pixel in bit 7. Empty for any other
// height, and in a build without fonts.
std::span<const std::uint8_t> GlyphTable(int height);

}  // namespace orvex::pc
