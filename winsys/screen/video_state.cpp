/*
 * Finds out what display the program runs on and where its cells lie. VideoInit reads the screen
 * size first, because the spans of text memory are cut to it. The mode and the adapter code come
 * next, since the tests for graphics, glyph height and monochrome attributes depend on them.
 * DetectAdapter asks the newest BIOS function first and falls back to older ones, down to the
 * equipment word.
 */
#include "winsys/screen/video_state.h"

#include <algorithm>
#include <cstddef>

#include <orvex/screen.h>

#include "platform/pc/dos_kernel.h"
#include "winsys/screen/glyph_drawers.h"
#include "winsys/screen/video_calls.h"

namespace orvex {
namespace {

int AdapterOfDisplayCode(int displayCode) {
  switch (displayCode) {
    case pc::kDisplayNone: return kAdapterNone;
    case pc::kDisplayMda: return kAdapterMda;
    case pc::kDisplayEga: return kAdapterEga;
    case pc::kDisplayEgaMono: return kAdapterEgaMono;
    case pc::kDisplayVga: return kAdapterVga;
    case pc::kDisplayVgaMono: return kAdapterVgaMono;
    case pc::kDisplayMcgaDigital:
    case pc::kDisplayMcga: return kAdapterMcga;
    case pc::kDisplayMcgaMono: return kAdapterMcgaMono;
    default: return kAdapterCga;
  }
}

int AdapterOfEquipment() {
  switch (pc::Interrupt(pc::kEquipmentInterrupt, {}).ax & pc::kEquipmentDisplayBits) {
    case 0: return kAdapterNone;
    case pc::kEquipmentMonochrome: return kAdapterMda;
    default: return kAdapterCga;
  }
}

void ReadScreenSize() {
  ScreenCols = pc::High(VideoBios({.ax = pc::Word(pc::kVideoGetMode, 0)}).ax);

  // A BIOS that does not know the function leaves the last row as it is given.
  const pc::Registers font = VideoBios({.ax = pc::kVideoGetFontInfo, .dx = kStandardRows - 1});
  // DX goes in as 24, so a BIOS that leaves it alone gives 25 rows; one that answers 49 gives 50.
  ScreenRows = pc::Low(font.dx) + 1;
}

std::span<Cell> ScreenAt(pc::Address address) {
  const std::span<BYTE> bytes = pc::Memory(address);
  const std::size_t cells = ScreenRows * ScreenCols;
  // The span ends with the screen or the memory, whichever is shorter, so a page that starts near
  // the end of the segment may hold fewer cells.
  return {reinterpret_cast<Cell*>(bytes.data()), std::min(cells, bytes.size() / sizeof(Cell))};
}

void FindTextMemory() {
  HasColorTextMemory = pc::PeekWord(pc::kCrtPort) == pc::kColorCrtPort;
  const WORD hardware = HasColorTextMemory ? pc::kColorTextSegment : pc::kMonoTextSegment;
  const WORD output = DesqviewVideoBuffer(hardware);
  VideoSegment = ScreenAt({hardware, 0});
  OutputSegment = ScreenAt({output, 0});
  PageSegment = ScreenAt({output, pc::PeekWord(pc::kPageOffset)});
}

bool ControllerShowsGraphics() {
  // The index register is shared, so the selected index is saved here and put back after the read.
  const BYTE index = pc::InByte(pc::kGraphicsPort);
  pc::OutByte(pc::kGraphicsPort, pc::kGraphicsMiscellaneous);
  const BYTE miscellaneous = pc::InByte(pc::kGraphicsPort + 1);
  pc::OutByte(pc::kGraphicsPort, index);
  return (miscellaneous & pc::kGraphicsEnabled) != 0;
}

// Beyond the standard modes a VGA may have text modes of its maker's own.
bool ModeIsGraphics() {
  if (BiosMode < pc::kModeFirstCga || BiosMode == pc::kModeMonoText) return false;
  const bool vga = AdapterCode() == kAdapterVga || AdapterCode() == kAdapterVgaMono;
  // Other adapters count as graphics here without a further test, as do the standard modes of a
  // VGA. For a higher mode number on a VGA, only the controller can tell.
  return !vga || BiosMode <= pc::kMode256Colors || ControllerShowsGraphics();
}

// With two colours on a colour adapter, most colour attributes would be unreadable.
bool NeedsMonochromeAttributes() {
  // Without an adapter all bits of VideoFlags are set, so the code reads as 7, which is odd and
  // counts as monochrome too.
  return AdapterCode() % 2 != 0 || ForceMono || BiosMode == pc::kModeTwoColors;
}

}  // namespace

int DetectAdapter() {
  const pc::Registers display = VideoBios({.ax = pc::kVideoGetDisplayCode});
  // A BIOS that knows this function returns the function's number in AL; any other value means
  // that BX holds no display code.
  if (pc::Low(display.ax) == pc::High(pc::kVideoGetDisplayCode)) {
    return AdapterOfDisplayCode(pc::Low(display.bx));
  }
  const pc::Registers ega =
      VideoBios({.ax = pc::Word(pc::kVideoAlternateSelect, 0), .bx = pc::kGetEgaInfo});
  // Without an EGA BIOS nobody changes BX, so getting the request back unchanged means that there
  // is no EGA.
  if (ega.bx == pc::kGetEgaInfo) return AdapterOfEquipment();
  return pc::High(ega.bx) != 0 ? kAdapterEgaMono : kAdapterEga;
}

int AdapterCharHeight(int code) {
  switch (code) {
    case kAdapterCga: return 8;
    case kAdapterMda: return 14;
    case kAdapterMcga:
    case kAdapterMcgaMono: return 16;
    default: return pc::PeekWord(pc::kGlyphHeight);
  }
}

bool DetectDesqview() {
  constexpr BYTE kInvalidDate = 0xFF;
  // The letters make an impossible date, so plain DOS refuses it with 0xFF and leaves its clock
  // alone, while the multitasker recognises them and answers otherwise.
  const pc::Registers query{
      .ax = pc::Word(pc::kDosSetDate, 1), .cx = pc::Word('D', 'E'), .dx = pc::Word('S', 'Q')};
  return pc::Low(pc::Interrupt(pc::kDosInterrupt, query).ax) != kInvalidDate;
}

WORD DesqviewVideoBuffer(WORD segment) {
  if (!DetectDesqview()) return segment;
  return VideoBios({.ax = pc::Word(pc::kVideoGetBuffer, 0), .es = segment}).es;
}

int VideoInit() {
  EndScreenBatch();  // its buffer belongs to the screen as it was
  ReadScreenSize();
  FindTextMemory();
  BiosMode = pc::PeekByte(pc::kCurrentMode);
  VideoFlags = DetectAdapter();
  // This must compare before any flag is added, while VideoFlags still holds the bare adapter
  // code.
  if (VideoFlags == kAdapterCga) VideoFlags |= kVideoCga;
  if (ModeIsGraphics()) VideoFlags |= kVideoGraphics;
  // The glyphs of a graphics mode need not be as high as those of the adapter's text modes.
  CharHeight =
      IsGraphicsScreen() ? pc::PeekWord(pc::kGlyphHeight) : AdapterCharHeight(AdapterCode());
  if (NeedsMonochromeAttributes()) VideoFlags |= kVideoMonochrome;
  AtiBank = kUnknownBank;
  return BiosMode;
}

}  // namespace orvex
