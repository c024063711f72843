/*
 * Turns PC characters into Unicode and UTF-8 through one table that is indexed one way and
 * searched the other.
 */
#include "platform/pc/code_page.h"

#include <string_view>

namespace orvex::pc {
namespace {

constexpr std::u32string_view kPictures =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// ToUnicode indexes with an unchecked byte, so the table must have a picture for each of the 256
// values.
static_assert(kPictures.size() == 256);

constexpr std::size_t kFirstPrintable = 0x20;
constexpr std::size_t kDelete = 0x7F;

}  // namespace

char32_t ToUnicode(std::uint8_t character) { return kPictures[character]; }

// The search starts at 0x20, so a space gives 0x20 and not index 0, which also holds one. The
// picture at 0x7F is refused.
std::optional<std::uint8_t> FromUnicode(char32_t codePoint) {
  const std::size_t character = kPictures.find(codePoint, kFirstPrintable);
  if (character == std::u32string_view::npos || character == kDelete) return std::nullopt;
  return character;
}

// Character 0x82 is U+00E9, which takes two bytes: 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives
// 0xA9.
void AppendUtf8(std::string& text, std::uint8_t character) {
  const char32_t codePoint = ToUnicode(character);
  const auto append = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) return append(codePoint);
  if (codePoint < 0x800) {
    append(0xC0 | codePoint >> 6);
  } else {
    append(0xE0 | codePoint >> 12);
    append(0x80 | (codePoint >> 6 & 0x3F));
  }
  append(0x80 | (codePoint & 0x3F));
}

}  // namespace orvex::pc
