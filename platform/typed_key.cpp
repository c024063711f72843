/*
 * Decodes UTF-8 byte by byte and turns the resulting code points into PC key strokes. The reader
 * carries a partly read character from call to call; the stroke lookup keeps no state.
 */
#include "platform/typed_key.h"

#include <bit>

#include "platform/pc/code_page.h"
#include "platform/pc/key_layout.h"

namespace orvex::platform {

std::optional<char32_t> Utf8Reader::Take(std::uint8_t byte) {
  const int leadingOnes = std::countl_one(byte);
  // Strips the length bits: 0xC3 has two leading ones, so the mask is 0x1F and the payload 3.
  const char32_t payload = byte & (0x7F >> leadingOnes);
  if (IsContinuation(byte)) {
    if (missing_ == 0) return std::nullopt;
    codePoint_ = codePoint_ << 6 | payload;
    if (--missing_ > 0 || codePoint_ < smallest_) return std::nullopt;
    return codePoint_;
  }

  missing_ = 0;
  if (leadingOnes == 0) return payload;
  if (leadingOnes <= 4) {
    constexpr char32_t kSmallest[] = {0x80, 0x800, 0x10000};
    codePoint_ = payload;
    // A single leading one has returned above as a continuation, so the index stays within 0 to 2.
    smallest_ = kSmallest[leadingOnes - 2];
    missing_ = leadingOnes - 1;
  }
  return std::nullopt;
}

std::optional<pc::KeyStroke> StrokeFor(char32_t codePoint, std::uint8_t modifiers) {
  // With Ctrl or Alt a capital says nothing of Shift: it may as well come from Caps Lock.
  const bool command = (modifiers & (pc::kCtrl | pc::kAlt)) != 0;
  if (command && codePoint >= 'A' && codePoint <= 'Z') codePoint += 'a' - 'A';
  // Compared after the lowering, so that a capital C from Caps Lock matches too.
  if (codePoint == 'c' && modifiers == pc::kCtrl) return pc::KeyStroke{pc::kBreakKey, pc::kCtrl};

  const std::optional<std::uint8_t> character = pc::FromUnicode(codePoint);
  if (!character) return std::nullopt;
  pc::KeyStroke stroke = pc::StrokeForCharacter(*character);
  if (command && stroke.key == pc::Key{}) return std::nullopt;
  stroke.modifiers |= modifiers;
  return stroke;
}

}  // namespace orvex::platform
