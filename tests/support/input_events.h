// Input events as the tests of the front ends write and print them.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "platform/pc/key_layout.h"

namespace orvex::pc {

inline void PrintTo(const KeyStroke& stroke, std::ostream* out) {
  *out << std::hex << "key " << +stroke.key.scan << " modifiers " << +stroke.modifiers
       << " character " << +stroke.character << std::dec;
}

inline void PrintTo(const MouseReport& report, std::ostream* out) {
  *out << "mouse " << report.col << ',' << report.row << " buttons " << +report.buttons
       << " modifiers " << +report.modifiers;
}

}  // namespace orvex::pc

namespace orvex::test {

inline pc::InputEvent Stroke(pc::Key key, std::uint8_t modifiers = 0) {
  return pc::KeyStroke{key, modifiers};
}

// The stroke that types a PC character, with more modifiers held.
inline pc::InputEvent Stroke(char character, std::uint8_t modifiers = 0) {
  pc::KeyStroke stroke = pc::StrokeForCharacter(character);
  stroke.modifiers |= modifiers;
  return stroke;
}

inline pc::InputStream Strokes(std::string_view text) {
  pc::InputStream strokes;
  for (const char character : text) strokes.push_back(Stroke(character));
  return strokes;
}

}  // namespace orvex::test
