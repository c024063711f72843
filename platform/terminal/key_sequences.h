// The many ways in which terminals spell a key.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/input.h"
#include "platform/terminal/control_sequence.h"

namespace orvex::platform {

// A key that comes as one character, be it a control code.
std::optional<pc::KeyStroke> StrokeForPlainKey(char32_t codePoint, std::uint8_t modifiers);

// A key that comes as ESC [ [ and a letter, from the Linux console.
std::optional<pc::KeyStroke> StrokeForConsoleLetter(char letter);

// What a control sequence types: mostly one stroke, several for composed text, and none for a
// release, a modifier key or anything unknown.
std::vector<pc::KeyStroke> StrokesForSequence(const ControlSequence& sequence);

// The progressive keyboard protocol also reports the Alt key itself.
enum class LoneAlt { kNo, kPressed, kReleased };
LoneAlt LoneAltIn(const ControlSequence& sequence);

}  // namespace orvex::platform
