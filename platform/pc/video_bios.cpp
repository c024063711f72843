// The video BIOS, for display page 0. A function that the adapter's BIOS lacks leaves the registers
// as they are, which is how programs tell the adapters apart.
#include "platform/pc/video_bios.h"

#include <algorithm>
#include <span>

#include "platform/pc/video_pixels.h"
#include "platform/pc/video_screen.h"

namespace orvex::pc {
namespace {

void GetCursor(Registers& regs) {
  regs.cx = display.cursorLines;
  regs.dx = Word(display.cursorRow, display.cursorCol);
}

void SetCursor(const Registers& regs) {
  // The position is stored as given, so it can lie outside the screen; the code that shows the
  // cursor asks Holds first.
  display.cursorRow = High(regs.dx);
  display.cursorCol = Low(regs.dx);
}

// CX and DX hold the corners, row in the high byte and column in the low one, and both corners
// belong to the area. A negative count scrolls down.
void ScrollArea(const Registers& regs, int lines) {
  Scroll({High(regs.cx), Low(regs.cx), High(regs.dx), Low(regs.dx)}, lines, High(regs.bx));
}

void ReadCellAtCursor(Registers& regs) {
  const TextCell cell = GetCell(display.cursorRow, display.cursorCol);
  regs.ax = Word(cell.attribute, cell.character);
}

// Goes on into the next rows.
void PutCellAfter(int row, int col, int distance, TextCell cell) {
  const int cols = display.mode.size.cols;
  // In 80 columns, 5 cells on from column 78 is 83: one row down, at column 3. The row is not
  // limited here.
  PutCell(row + (col + distance) / cols, (col + distance) % cols, cell);
}

void RepeatCellAtCursor(const Registers& regs) {
  for (int i = 0; i < regs.cx; ++i) {
    PutCellAfter(display.cursorRow, display.cursorCol, i, {Low(regs.ax), Low(regs.bx)});
  }
}

void WriteCells(const Registers& regs) {
  // Pairs of character and attribute, so the buffer must hold two bytes for each of the CX cells.
  // They go to the position in DX, and the cursor stays where it is.
  const auto* bytes = static_cast<const std::uint8_t*>(regs.buffer);
  for (int i = 0; i < regs.cx; ++i) {
    PutCellAfter(High(regs.dx), Low(regs.dx), i, {bytes[2 * i], bytes[2 * i + 1]});
  }
}

// A glyph of another height than the font's is cut, or padded with empty rows.
void LoadGlyphs(const Registers& regs) {
  const int height = display.mode.glyphHeight;
  const int givenHeight = High(regs.bx);
  const auto* given = static_cast<const std::uint8_t*>(regs.buffer);
  // Cuts the load to the room left in the table: with room for 256 glyphs, a DX of 250 and a CX of
  // 10 load 6. A DX past the end gives a count of 0 or less, and nothing is loaded.
  const int count = std::min<int>(regs.cx, std::ssize(display.glyphs) / height - regs.dx);
  for (int i = 0; i < count; ++i) {
    for (int y = 0; y < height; ++y) {
      display.glyphs[(regs.dx + i) * height + y] = y < givenHeight ? given[i * givenHeight + y] : 0;
    }
  }
}

void GetFontInfo(Registers& regs) {
  regs.cx = display.mode.glyphHeight;
  // The last row's number, not the count: 25 rows answer 24. DH is kept.
  regs.dx = Word(High(regs.dx), display.mode.size.rows - 1);
}

void GetEgaInfo(Registers& regs) {
  constexpr int kFullMemory = 3;
  regs.bx = Word(display.traits.monochrome, kFullMemory);
}

void GetDisplayCode(Registers& regs) {
  // AL becomes 0x1A, the function's own number, by which a program sees that the call was
  // answered.
  regs.ax = Word(High(regs.ax), High(kVideoGetDisplayCode));
  regs.bx = display.traits.displayCode;
}

// The functions that came after the CGA and the MDA.
void ServeExtension(Registers& regs) {
  const bool ega = display.traits.egaBios;
  // The MCGA has a display code but not the EGA's BIOS, so it may load glyphs and switch blinking,
  // but gets neither the small font nor the EGA information.
  const bool hasFonts = ega || display.traits.displayCode != 0;
  // Matches the whole of AX, so a subfunction that is not listed, such as 0x1101, changes nothing.
  switch (regs.ax) {
    case kVideoSetBlink:
      if (hasFonts) display.blink = Low(regs.bx) != 0;
      return;
    case kVideoLoadGlyphs:
      if (hasFonts && display.IsText()) LoadGlyphs(regs);
      return;
    case kVideoLoadSmallFont:
      if (ega) LoadSmallFont();
      return;
    case kVideoGetFontInfo:
      // A screen of a size of its own must tell its rows, whatever the adapter.
      if (hasFonts || display.fixedSize) GetFontInfo(regs);
      return;
    case kVideoGetDisplayCode:
      if (display.traits.displayCode != 0) GetDisplayCode(regs);
      return;
    case kVideoWriteCells: return WriteCells(regs);
    default: return;
  }
}

void ServeVideo(Registers& regs) {
  switch (High(regs.ax)) {
    case kVideoSetMode: return SetMode(Low(regs.ax));
    case kVideoSetCursorLines: display.cursorLines = regs.cx; return;
    case kVideoSetCursor: return SetCursor(regs);
    case kVideoGetCursor: return GetCursor(regs);
    case kVideoScrollUp: return ScrollArea(regs, Low(regs.ax));
    case kVideoScrollDown: return ScrollArea(regs, -Low(regs.ax));
    case kVideoReadCell: return ReadCellAtCursor(regs);
    case kVideoWriteCell: return RepeatCellAtCursor(regs);
    case kVideoWritePixel: return WritePixel(regs.cx, regs.dx, Low(regs.ax));
    case kVideoReadPixel: regs.ax = Word(kVideoReadPixel, ReadPixel(regs.cx, regs.dx)); return;
    case kVideoGetMode: regs.ax = Word(display.mode.size.cols, display.mode.number); return;
    case kVideoAlternateSelect:
      if (display.traits.egaBios && Low(regs.bx) == kGetEgaInfo) GetEgaInfo(regs);
      return;
    case kVideoGetBuffer:
      if (display.multitasker) regs.es = kMultitaskerSegment;
      return;
    case kVideoFitMonitor:
      if (FitMonitor()) regs.ax = Word(High(regs.ax), kVideoFitMonitor);
      return;
    default: return ServeExtension(regs);
  }
}

void ServeEquipment(Registers& regs) {
  // Goes by the CRT port in the BIOS data, not by the adapter's traits, so a change of that word
  // changes the answer.
  const int kind = PeekWord(kCrtPort) == kMonoCrtPort ? kEquipmentMonochrome : kEquipmentColor;
  regs.ax = display.adapter == Adapter::kNone ? 0 : kind;
}

}  // namespace

void InstallVideoBios() {
  SetVector(kVideoInterrupt, ServeVideo);
  SetVector(kEquipmentInterrupt, ServeEquipment);
}

}  // namespace orvex::pc
