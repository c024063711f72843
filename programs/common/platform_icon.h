// Icons in the form of the graphical platform: a header, a mask and a picture of 64 x 64 bits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Eight rows of eight; '#' is ink.
using IconPicture = std::array<std::string_view, 8>;

inline constexpr std::size_t kIconImageSize = 1038;
inline constexpr std::size_t kIconResourceSize = 1040;
inline constexpr std::size_t kIconFileSize = 1094;

// The three forms differ only in the length of their header.
inline std::vector<std::uint8_t> PlatformIcon(const IconPicture& picture, std::size_t size) {
  constexpr std::size_t kScale = 8;
  constexpr std::size_t kPlaneSize = 64 * 64 / 8;
  std::vector<std::uint8_t> bytes(size - kPlaneSize);  // the header, and a mask that hides nothing
  for (const std::string_view row : picture) {
    for (std::size_t line = 0; line < kScale; ++line) {
      for (const char dot : row) bytes.push_back(dot == '#' ? 0x00 : 0xFF);
    }
  }
  return bytes;
}

// clang-format off
inline constexpr IconPicture kPageIcon{
    "######..",
    "#....##.",
    "#.##..##",
    "#......#",
    "#.####.#",
    "#......#",
    "#.###..#",
    "########"};

inline constexpr IconPicture kShadowIcon{
    "######..",
    "#....#..",
    "#....###",
    "#....###",
    "#....###",
    "########",
    "..######",
    "..######"};

inline constexpr IconPicture kKeypadIcon{
    "########",
    "#......#",
    "########",
    "........",
    "##.##.##",
    "........",
    "##.##.##",
    "........"};
// clang-format on
