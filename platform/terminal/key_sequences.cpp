#include "platform/terminal/key_sequences.h"

#include <span>

#include "platform/pc/key_layout.h"
#include "platform/typed_key.h"

namespace orvex::platform {
namespace {

using pc::FunctionKey;

struct Spelling {
  int code = 0;
  pc::Key key;
  std::uint8_t modifiers = 0;
};

// The Backspace key sends DEL on most terminals and BS on the rest. A line feed is Enter, since
// that is how lines end in pasted text.
constexpr Spelling kControlKeys[] = {
    {'\b', pc::kBackspaceKey}, {'\t', pc::kTabKey},      {'\n', pc::kEnterKey},
    {'\r', pc::kEnterKey},     {'\x1b', pc::kEscapeKey}, {'\x7f', pc::kBackspaceKey},
};

// ESC [ 1 ; modifiers letter
constexpr Spelling kLetterKeys[] = {
    {'A', pc::kUpKey},
    {'B', pc::kDownKey},
    {'C', pc::kRightKey},
    {'D', pc::kLeftKey},
    {'F', pc::kEndKey},
    {'H', pc::kHomeKey},
    {'P', FunctionKey(1)},
    {'Q', FunctionKey(2)},
    {'R', FunctionKey(3)},
    {'S', FunctionKey(4)},
    {'Z', pc::kTabKey, pc::kShift},
};

// ESC [ number ; modifiers ~
constexpr Spelling kNumberedKeys[] = {
    {1, pc::kHomeKey},
    {2, pc::kInsertKey},
    {3, pc::kDeleteKey},
    {4, pc::kEndKey},
    {5, pc::kPageUpKey},
    {6, pc::kPageDownKey},
    {7, pc::kHomeKey},
    {8, pc::kEndKey},
    {11, FunctionKey(1)},
    {12, FunctionKey(2)},
    {13, FunctionKey(3)},
    {14, FunctionKey(4)},
    {15, FunctionKey(5)},
    {17, FunctionKey(6)},
    {18, FunctionKey(7)},
    {19, FunctionKey(8)},
    {20, FunctionKey(9)},
    {21, FunctionKey(10)},
    {23, FunctionKey(11)},
    {24, FunctionKey(12)},
    // The Linux console has numbers for these.
    {25, FunctionKey(1), pc::kShift},
    {26, FunctionKey(2), pc::kShift},
    {28, FunctionKey(3), pc::kShift},
    {29, FunctionKey(4), pc::kShift},
    {31, FunctionKey(5), pc::kShift},
    {32, FunctionKey(6), pc::kShift},
    {33, FunctionKey(7), pc::kShift},
    {34, FunctionKey(8), pc::kShift},
};

// ESC [ 27 ; modifiers ; character ~ is xterm's form for a character key with modifiers.
constexpr int kModifiedCharacter = 27;

// ESC [ key : shifted key : key on a US keyboard ; modifiers : event ; text u
// In the progressive protocol, keys without a character have codes from the private use area.
constexpr int kPauseCode = 57362;
constexpr int kKeypadZeroCode = 57399;
constexpr int kLeftAltCode = 57443;
constexpr int kRightAltCode = 57449;
constexpr std::string_view kKeypadCharacters = "0123456789./*-+\r=,";
constexpr Spelling kKeypadKeys[] = {
    {57417, pc::kLeftKey},   {57418, pc::kRightKey},  {57419, pc::kUpKey},
    {57420, pc::kDownKey},   {57421, pc::kPageUpKey}, {57422, pc::kPageDownKey},
    {57423, pc::kHomeKey},   {57424, pc::kEndKey},    {57425, pc::kInsertKey},
    {57426, pc::kDeleteKey},
};

constexpr int kKeyField = 0;
constexpr int kModifierField = 1;
constexpr int kTextField = 2;
constexpr int kShiftedSubfield = 1;
constexpr int kUsKeySubfield = 2;
constexpr int kEventSubfield = 1;

constexpr int kPress = 1;
constexpr int kRelease = 3;

// The modifier field is one more than the sum of these.
constexpr int kShiftBit = 0x01;
constexpr int kAltBit = 0x02;
constexpr int kCtrlBit = 0x04;
constexpr int kForeignBits = 0x38;  // Super, Hyper and Meta, which a PC does not have
constexpr int kCapsLockBit = 0x40;

int ModifierBits(const ControlSequence& sequence) {
  const int field = sequence.Number(kModifierField).value_or(0);
  return field > 0 ? field - 1 : 0;
}

std::uint8_t Modifiers(const ControlSequence& sequence) {
  const int bits = ModifierBits(sequence);
  return (bits & kShiftBit ? pc::kShift : 0) | (bits & kAltBit ? pc::kAlt : 0) |
         (bits & kCtrlBit ? pc::kCtrl : 0);
}

int Event(const ControlSequence& sequence) {
  return sequence.Number(kModifierField, kEventSubfield).value_or(kPress);
}

bool IsCommand(std::uint8_t modifiers) { return (modifiers & (pc::kCtrl | pc::kAlt)) != 0; }

std::optional<pc::KeyStroke> Find(std::span<const Spelling> table, int code,
                                  std::uint8_t modifiers) {
  for (const Spelling& spelling : table) {
    if (spelling.code == code) {
      return pc::KeyStroke{spelling.key, static_cast<std::uint8_t>(spelling.modifiers | modifiers)};
    }
  }
  return std::nullopt;
}

// Shift has already had its say in the character, which a US keyboard may well type without it.
std::optional<pc::KeyStroke> StrokeForCharacterKey(int character, std::uint8_t modifiers) {
  if (const auto stroke = Find(kControlKeys, character, modifiers)) return stroke;
  const bool keepsShift = IsCommand(modifiers) || character == ' ';
  return StrokeFor(character, keepsShift ? modifiers : 0);
}

// What the key types, where the terminal does not tell.
int CharacterOfKey(const ControlSequence& sequence, int code) {
  const int bits = ModifierBits(sequence);
  const bool shifted = (bits & kShiftBit) != 0;
  if (code >= 'a' && code <= 'z') {
    return shifted != ((bits & kCapsLockBit) != 0) ? code - 'a' + 'A' : code;
  }
  return shifted ? sequence.Number(kKeyField, kShiftedSubfield).value_or(code) : code;
}

std::optional<pc::KeyStroke> StrokeForKeyCode(const ControlSequence& sequence, int code) {
  const std::uint8_t modifiers = Modifiers(sequence);
  if (code == kPauseCode && modifiers == pc::kCtrl) return pc::KeyStroke{pc::kBreakKey, modifiers};
  if (const auto stroke = Find(kKeypadKeys, code, modifiers)) return stroke;
  if (code >= kKeypadZeroCode && code - kKeypadZeroCode < std::ssize(kKeypadCharacters)) {
    return StrokeForCharacterKey(kKeypadCharacters[code - kKeypadZeroCode], modifiers);
  }
  if (!IsCommand(modifiers))
    return StrokeForCharacterKey(CharacterOfKey(sequence, code), modifiers);

  // In another alphabet, a command is known by the place of its key.
  if (code > '\x7f') code = sequence.Number(kKeyField, kUsKeySubfield).value_or(code);
  return StrokeForCharacterKey(code, modifiers);
}

// The text is what the layout, dead keys and Caps Lock made of the key. Where it only repeats the
// key, the key says more: its modifiers. With Ctrl and Alt together, text is that of AltGr.
bool TypesText(const ControlSequence& sequence, int code) {
  const int text = sequence.Number(kTextField).value_or(0);
  if (text <= ' ' || text == code) return false;
  return !IsCommand(Modifiers(sequence)) ||
         (Modifiers(sequence) == (pc::kCtrl | pc::kAlt) && text != CharacterOfKey(sequence, code));
}

std::vector<pc::KeyStroke> StrokesForText(const ControlSequence& sequence) {
  std::vector<pc::KeyStroke> strokes;
  for (int index = 0; const auto codePoint = sequence.Number(kTextField, index); ++index) {
    if (const auto stroke = StrokeFor(*codePoint)) strokes.push_back(*stroke);
  }
  return strokes;
}

std::optional<pc::KeyStroke> StrokeForKey(const ControlSequence& sequence, int code) {
  const std::uint8_t modifiers = Modifiers(sequence);
  switch (sequence.Final()) {
    case 'u': return StrokeForKeyCode(sequence, code);
    case '~':
      return code == kModifiedCharacter
                 ? StrokeForCharacterKey(sequence.Number(kTextField).value_or(0), modifiers)
                 : Find(kNumberedKeys, code, modifiers);
    default: return code == 1 ? Find(kLetterKeys, sequence.Final(), modifiers) : std::nullopt;
  }
}

}  // namespace

std::optional<pc::KeyStroke> StrokeForPlainKey(char32_t codePoint, std::uint8_t modifiers) {
  // The Linux console's Shift+Tab. A real Alt+Tab belongs to the desktop, and never gets here.
  if (codePoint == '\t' && modifiers == pc::kAlt) return pc::KeyStroke{pc::kTabKey, pc::kShift};
  if (const auto stroke = Find(kControlKeys, static_cast<int>(codePoint), modifiers)) return stroke;
  if (codePoint >= ' ') return StrokeFor(codePoint, modifiers);

  constexpr std::string_view kKeysWithCtrl = " abcdefghijklmnopqrstuvwxyz[\\]6-";
  return StrokeFor(kKeysWithCtrl[codePoint], modifiers | pc::kCtrl);
}

std::optional<pc::KeyStroke> StrokeForConsoleLetter(char letter) {
  if (letter < 'A' || letter > 'E') return std::nullopt;
  return pc::KeyStroke{FunctionKey(letter - 'A' + 1)};
}

std::vector<pc::KeyStroke> StrokesForSequence(const ControlSequence& sequence) {
  if (sequence.Marker() || Event(sequence) == kRelease || ModifierBits(sequence) & kForeignBits) {
    return {};
  }
  const int code = sequence.Number(kKeyField).value_or(sequence.Final() == '~' ? 0 : 1);
  if (sequence.Final() == 'u' && TypesText(sequence, code)) return StrokesForText(sequence);
  if (const auto stroke = StrokeForKey(sequence, code)) return {*stroke};
  return {};
}

LoneAlt LoneAltIn(const ControlSequence& sequence) {
  const int code = sequence.Number(kKeyField).value_or(0);
  const bool alt = sequence.Final() == 'u' && (code == kLeftAltCode || code == kRightAltCode);
  if (!alt || ModifierBits(sequence) & (kShiftBit | kCtrlBit | kForeignBits)) return LoneAlt::kNo;
  switch (Event(sequence)) {
    case kPress: return LoneAlt::kPressed;
    case kRelease: return LoneAlt::kReleased;
    default: return LoneAlt::kNo;
  }
}

}  // namespace orvex::platform
