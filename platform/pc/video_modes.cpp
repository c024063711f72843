/*
 * Holds the table of modes and answers from it which adapter can show which mode, and how many
 * lines. FindMode looks a number up and then checks the adapter and the fonts; AdapterHasMode and
 * DefaultMode rest on it, while IsGraphicsMode asks about the number alone. The table is constant,
 * so a pointer to one of its modes stays valid for the whole run.
 */
#include "platform/pc/video_modes.h"

#include <algorithm>
#include <array>

#include "platform/pc/video_adapter.h"
#include "platform/pc/video_bios.h"

namespace orvex::pc {
namespace {

using AdapterSet = unsigned;

// One bit for each adapter, so sets are joined with | and tested with &: kVga is 5 in the enum and
// gives 32.
constexpr AdapterSet Only(Adapter adapter) { return 1U << static_cast<int>(adapter); }

constexpr AdapterSet kAnyMcga = Only(Adapter::kMcga) | Only(Adapter::kMcgaMono);
constexpr AdapterSet kColorVga = Only(Adapter::kVga) | Only(Adapter::kAti);
constexpr AdapterSet kColorEga = Only(Adapter::kEga) | kColorVga;
constexpr AdapterSet kMonoEga = Only(Adapter::kEgaMono) | Only(Adapter::kVgaMono);
constexpr AdapterSet kCgaAndUp = Only(Adapter::kCga) | kAnyMcga | kColorEga;

// Without an adapter the BIOS still keeps a text screen, which nobody sees.
constexpr AdapterSet kColorText = kCgaAndUp | Only(Adapter::kNone);

struct ModeEntry {
  VideoMode mode;
  AdapterSet adapters;
};

// The numbers must be unique, as the search stops at the first match. The colours must be a power
// of two, because the pixel store masks with the count less one. Rows times glyph height give a
// graphics mode's scan lines: 0x10 has 25 * 14 = 350.
constexpr auto kModes = std::to_array<ModeEntry>({
    {{0x00, Layout::kText, {40, 25}, 0, 16}, kColorText},
    {{0x01, Layout::kText, {40, 25}, 0, 16}, kColorText},
    {{0x02, Layout::kText, {80, 25}, 0, 16}, kColorText},
    {{0x03, Layout::kText, {80, 25}, 0, 16}, kColorText},
    {{0x04, Layout::kBiosOnly, {40, 25}, 8, 4}, kCgaAndUp},
    {{0x05, Layout::kBiosOnly, {40, 25}, 8, 4}, kCgaAndUp},
    {{0x06, Layout::kBiosOnly, {80, 25}, 8, 2}, kCgaAndUp},
    {{0x07, Layout::kText, {80, 25}, 0, 2}, Only(Adapter::kMda) | kMonoEga},
    {{0x0D, Layout::kPlanar, {40, 25}, 8, 16}, kColorEga},
    {{0x0E, Layout::kPlanar, {80, 25}, 8, 16}, kColorEga},
    {{0x0F, Layout::kPlanar, {80, 25}, 14, 2}, kMonoEga},
    {{0x10, Layout::kPlanar, {80, 25}, 14, 16}, kColorEga},
    {{0x11, Layout::kPlanar, {80, 30}, 16, 2}, kColorVga | Only(Adapter::kVgaMono) | kAnyMcga},
    {{0x12, Layout::kPlanar, {80, 30}, 16, 16}, kColorVga},
    {{0x13, Layout::kPacked, {40, 25}, 8, 256}, kColorVga | kAnyMcga},
    {{0x61, Layout::kPacked, {80, 25}, 16, 256}, Only(Adapter::kAti)},
    {{0x62, Layout::kPacked, {80, 30}, 16, 256}, Only(Adapter::kAti)},
});

const ModeEntry* FindEntry(int number) {
  const auto* entry = std::ranges::find(kModes, number, [](auto& e) { return e.mode.number; });
  return entry == kModes.end() ? nullptr : entry;
}

}  // namespace

const VideoMode* FindMode(Adapter adapter, int number) {
  const ModeEntry* entry = FindEntry(number);
  if (!entry || !(entry->adapters & Only(adapter))) return nullptr;
  return entry->mode.layout == Layout::kText || HasFonts() ? &entry->mode : nullptr;
}

AdapterTraits TraitsOf(Adapter adapter) {
  switch (adapter) {
    case Adapter::kNone:
    case Adapter::kCga: return {kCgaScanLines};
    case Adapter::kMda: return {kEgaScanLines, true};
    case Adapter::kEga: return {kEgaScanLines, false, true};
    case Adapter::kEgaMono: return {kEgaScanLines, true, true};
    case Adapter::kVga:
    case Adapter::kAti: return {kVgaScanLines, false, true, kDisplayVga};
    case Adapter::kVgaMono: return {kVgaScanLines, true, true, kDisplayVgaMono};
    case Adapter::kMcga: return {kVgaScanLines, false, false, kDisplayMcga};
    case Adapter::kMcgaMono: return {kVgaScanLines, true, false, kDisplayMcgaMono};
  }
  return {};
}

int DefaultMode(Adapter adapter) {
  // Mode 7 belongs to the MDA and the monochrome EGA and VGA; the monochrome MCGA lacks it and
  // starts in mode 3.
  return AdapterHasMode(adapter, kModeMonoText) ? kModeMonoText : kModeColorText;
}

bool AdapterHasMode(Adapter adapter, int mode) { return FindMode(adapter, mode) != nullptr; }

bool AdapterHasLines(Adapter adapter, int mode, int lines) {
  // True even for a mode that the adapter lacks, so the mode has to be checked separately.
  if (lines == kStandardLines) return true;
  const AdapterTraits traits = TraitsOf(adapter);
  if (!traits.egaBios || IsGraphicsMode(mode)) return false;
  // With rows of 8 scan lines, 350 / 8 gives 43 and 400 / 8 gives 50, so an EGA can show 43 and a
  // VGA either.
  return lines == kEgaLines || (lines == kVgaLines && traits.textScanLines == kVgaScanLines);
}

bool IsGraphicsMode(int mode) {
  const ModeEntry* entry = FindEntry(mode);
  // An unknown number counts as no graphics mode.
  return entry && entry->mode.layout != Layout::kText;
}

}  // namespace orvex::pc
