/*
 * Builds at compile time a table of what a scan code stores in the BIOS buffer plain and with
 * Shift, Ctrl or Alt, and a second one that inverts it to find the stroke for an ASCII character.
 * BiosKeyFor answers from the first: MeaningsOf finds a key's four entries, computing those of the
 * prefixed cursor keys, and Choose picks one by the modifiers. OldBiosKey narrows such an entry
 * for older programs. A change to a row or a special key reaches both tables.
 */
#include "platform/pc/key_layout.h"

#include <array>
#include <string_view>

#include "platform/pc/bus.h"

namespace orvex::pc {
namespace {

// A key's buffer entries, each the scan code above the character; 0 for a dead combination.
struct Meanings {
  std::uint16_t plain = 0;
  std::uint16_t shift = 0;
  std::uint16_t ctrl = 0;
  std::uint16_t alt = 0;
};

// F12 has the highest scan code in the table, 0x58, so 0x59 slots let it be indexed by scan code.
constexpr int kScanCodes = FunctionKey(12).scan + 1;
constexpr int kLastOldScanCode = 0x84;
constexpr std::uint8_t kSlashScan = 0x35;
constexpr std::uint8_t kPadMinusScan = 0x4A;
constexpr std::uint8_t kPadPlusScan = 0x4E;

// A character's place in the string is its key's offset from firstScan, so w is 0x11. Both strings
// must be equally long, because kLayout counts along plain and uses the same index for shift.
struct CharacterRow {
  int firstScan = 0;
  std::string_view plain;
  std::string_view shift;
};

constexpr CharacterRow kDigitRow{0x02, "1234567890-=", "!@#$%^&*()_+"};
constexpr int kAltDigitRowScan = 0x78;

constexpr std::array kCharacterRows{
    kDigitRow,
    CharacterRow{0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    CharacterRow{0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    CharacterRow{0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

struct SpecialKey {
  std::uint8_t scan = 0;
  Meanings meanings;
};

constexpr std::array kSpecialKeys = std::to_array<SpecialKey>({
    {0x01, {0x011B, 0x011B, 0x011B, 0x0100}},  // Esc
    {0x03, {0x0332, 0x0340, 0x0300, 0x7900}},  // 2
    {0x07, {0x0736, 0x075E, 0x071E, 0x7D00}},  // 6
    {0x0C, {0x0C2D, 0x0C5F, 0x0C1F, 0x8200}},  // -
    {0x0E, {0x0E08, 0x0E08, 0x0E7F, 0x0E00}},  // Backspace
    {0x0F, {0x0F09, 0x0F00, 0x9400, 0xA500}},  // Tab
    {0x1C, {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00}},  // Enter
    {0x39, {0x3920, 0x3920, 0x3920, 0x3920}},  // Space
    // The keypad. Its digits have no entry with Alt, which makes them spell a character's code.
    {0x37, {0x372A, 0x372A, 0x9600, 0x3700}},
    {0x47, {0x4700, 0x4737, 0x7700}},
    {0x48, {0x4800, 0x4838, 0x8D00}},
    {0x49, {0x4900, 0x4939, 0x8400}},
    {0x4A, {0x4A2D, 0x4A2D, 0x8E00, 0x4A00}},
    {0x4B, {0x4B00, 0x4B34, 0x7300}},
    {0x4C, {0x4C00, 0x4C35, 0x8F00}},
    {0x4D, {0x4D00, 0x4D36, 0x7400}},
    {0x4E, {0x4E2B, 0x4E2B, 0x9000, 0x4E00}},
    {0x4F, {0x4F00, 0x4F31, 0x7500}},
    {0x50, {0x5000, 0x5032, 0x9100}},
    {0x51, {0x5100, 0x5133, 0x7600}},
    {0x52, {0x5200, 0x5230, 0x9200}},
    {0x53, {0x5300, 0x532E, 0x9300}},
    {0x57, {0x8500, 0x8700, 0x8900, 0x8B00}},  // F11
    {0x58, {0x8600, 0x8800, 0x8A00, 0x8C00}},  // F12
});

// The mark stands in the scan code's place here, but in the character's place for the cursor keys;
// OldBiosKey undoes each form in its own way.
constexpr Meanings kPadEnter{0xE00D, 0xE00D, 0xE00A, 0xA600};
constexpr Meanings kPadSlash{0xE02F, 0xE02F, 0x9500, 0xA400};
constexpr Meanings kF1{0x3B00, 0x5400, 0x5E00, 0x6800};

// Added to the scan code of a separate cursor key, it gives the one with Alt.
constexpr int kAltCursorOffset = 0x50;

constexpr bool IsSmallLetter(int character) { return character >= 'a' && character <= 'z'; }

constexpr Meanings CharacterMeanings(const CharacterRow& row, int index) {
  const int scan = row.firstScan + index;
  const char plain = row.plain[index];
  // Ctrl keeps the low five bits: c is 0x63, so Ctrl+C at scan code 0x2E gives 0x2E03.
  const bool hasControlCode = IsSmallLetter(plain) || (plain >= '[' && plain <= ']');
  const bool inDigitRow = row.firstScan == kDigitRow.firstScan;
  return {Word(scan, plain), Word(scan, row.shift[index]),
          hasControlCode ? Word(scan, plain & 0x1F) : std::uint16_t{0},
          Word(inDigitRow ? kAltDigitRowScan + index : scan, 0)};
}

constexpr auto kLayout = [] {
  std::array<Meanings, kScanCodes> layout{};
  for (const CharacterRow& row : kCharacterRows) {
    for (int i = 0; i < std::ssize(row.plain); ++i) {
      layout[row.firstScan + i] = CharacterMeanings(row, i);
    }
  }
  // F3 gets 0x3D00, 0x5600, 0x6000 and 0x6A00. F11 and F12 do not continue these runs and come
  // from kSpecialKeys.
  for (int i = 0; i < 10; ++i) {
    const auto nth = [i](std::uint16_t first) { return Word(High(first) + i, 0); };
    layout[FunctionKey(i + 1).scan] = {nth(kF1.plain), nth(kF1.shift), nth(kF1.ctrl), nth(kF1.alt)};
  }
  // This has to follow the rows, which leave Ctrl dead on 2, 6 and the minus key.
  for (const SpecialKey& key : kSpecialKeys) layout[key.scan] = key.meanings;
  return layout;
}();

// Later entries win, so a character gets the stroke with the fewest modifiers.
constexpr auto kAsciiStrokes = [] {
  std::array<KeyStroke, 0x80> strokes{};
  const auto enter = [&](std::uint16_t Meanings::*column, std::uint8_t modifiers) {
    const auto enterKey = [&](std::uint8_t scan) {
      if (const auto entry = kLayout[scan].*column) strokes[Low(entry)] = {{scan}, modifiers};
    };
    // Stopping at the main block's slash keeps digits and signs off the keypad. Within one pass
    // the higher scan code wins, so 0x0A becomes Ctrl+J and not Ctrl+Enter.
    for (std::uint8_t scan = kEscapeKey.scan; scan <= kSlashScan; ++scan) enterKey(scan);
    enterKey(kSpaceKey.scan);
  };
  enter(&Meanings::ctrl, kCtrl);
  enter(&Meanings::shift, kShift);
  enter(&Meanings::plain, 0);
  // Entries without a character, such as Shift+Tab, have all landed in slot 0, so it is set last,
  // to Ctrl+2.
  strokes[0] = {{kDigitRow.firstScan + 1}, kCtrl};
  return strokes;
}();

bool IsInCursorBlock(std::uint8_t scan) {
  return scan >= kHomeKey.scan && scan <= kDeleteKey.scan && scan != kPadMinusScan &&
         scan != kPadPlusScan;
}

Meanings MeaningsOf(Key key) {
  if (!key.extended) return key.scan < kScanCodes ? kLayout[key.scan] : Meanings{};
  if (key.scan == kEnterKey.scan) return kPadEnter;
  if (key.scan == kSlashScan) return kPadSlash;
  if (!IsInCursorBlock(key.scan)) return {};

  const std::uint16_t plain = Word(key.scan, kSeparateKey);
  // Home gives 0x47E0 with or without Shift, 0x77E0 with Ctrl, borrowing the keypad's scan code,
  // and 0x9700 with Alt.
  return {plain, plain, Word(High(kLayout[key.scan].ctrl), kSeparateKey),
          Word(key.scan + kAltCursorOffset, 0)};
}

std::uint16_t Choose(const Meanings& meanings, std::uint8_t modifiers) {
  // Alt outranks Ctrl and Ctrl outranks Shift, so Ctrl+Shift+A stores the same as Ctrl+A.
  if (modifiers & kAlt) return meanings.alt;
  if (modifiers & kCtrl) return meanings.ctrl;
  return modifiers & kShift ? meanings.shift : meanings.plain;
}

}  // namespace

KeyStroke StrokeForCharacter(std::uint8_t character) {
  return character < kAsciiStrokes.size() ? kAsciiStrokes[character]
                                          : KeyStroke{.character = character};
}

std::optional<BiosKey> BiosKeyFor(const KeyStroke& stroke) {
  const std::uint16_t entry =
      stroke.key == Key{} ? stroke.character : Choose(MeaningsOf(stroke.key), stroke.modifiers);
  if (entry == 0) return std::nullopt;
  return BiosKey{High(entry), Low(entry)};
}

std::optional<BiosKey> OldBiosKey(BiosKey key) {
  // This must precede the range check, which would drop 0xE0. The keypad's Enter turns from 0xE00D
  // into 0x1C0D.
  if (key.scan == kSeparateKey) key.scan = key.character == '/' ? kSlashScan : kEnterKey.scan;
  if (key.scan > kLastOldScanCode) return std::nullopt;
  // Home turns from 0x47E0 into 0x4700. With scan code 0, 0xE0 is a character in its own right and
  // stays.
  if (key.scan != 0 && key.character == kSeparateKey) key.character = 0;
  return key;
}

bool IsLetterKey(Key key) { return IsSmallLetter(Low(MeaningsOf(key).plain)); }
bool IsNumberPadKey(Key key) { return !key.extended && IsInCursorBlock(key.scan); }

}  // namespace orvex::pc
