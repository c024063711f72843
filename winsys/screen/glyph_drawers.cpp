#include "winsys/screen/glyph_drawers.h"

#include <cstddef>
#include <span>

#include "winsys/screen/video_calls.h"
#include "winsys/screen/video_state.h"

namespace orvex {
namespace {

constexpr int kLeftmostPixel = 0x80;

int ScreenWidth() { return ScreenCols * kCharWidth; }
int ScreenHeight() { return ScreenRows * CharHeight; }

bool OnScreen(int x, int y) { return x >= 0 && x < ScreenWidth() && y >= 0 && y < ScreenHeight(); }

// A byte for each pixel row, from the BIOS's table; none when it has no table.
std::span<const BYTE> GlyphOf(BYTE ch) {
  const std::span<const BYTE> table =
      pc::Memory({pc::PeekWord(pc::kGlyphTableSegment), pc::PeekWord(pc::kGlyphTableOffset)});
  const std::size_t height = pc::PeekWord(pc::kGlyphHeight);
  if (table.size() < (ch + 1) * height) return {};
  return table.subspan(ch * height, height);
}

void SetGraphicsRegister(BYTE index, BYTE value) {
  pc::OutWord(pc::kGraphicsPort, pc::Word(value, index));
}

// The read loads the latches, which keep the pixels outside the mask.
void PaintPixels(pc::Address address, BYTE mask, int color) {
  if (mask == 0) return;
  SetGraphicsRegister(pc::kGraphicsBitMask, mask);
  pc::PeekByte(address);
  pc::PokeByte(address, color);
}

// Paints those of the eight pixels from x, a multiple of 8, that belong to the cell.
void PaintPlaneByte(int x, int y, BYTE cellPixels, BYTE glyphPixels, Attr attr) {
  if (!OnScreen(x, y)) return;
  const pc::Address address{pc::kPixelSegment, EgaCharAddress(y, x).offset};
  PaintPixels(address, glyphPixels, Foreground(attr));
  PaintPixels(address, cellPixels & ~glyphPixels, Background(attr));
}

// `store` takes a pixel's distance from the start of the picture, and its colour.
template <typename Store>
void DrawBytePerPixel(BYTE ch, int x, int y, Attr attr, Store store) {
  for (const BYTE bits : GlyphOf(ch)) {
    for (int i = 0; i < kCharWidth; ++i) {
      const int color = bits & kLeftmostPixel >> i ? Foreground(attr) : Background(attr);
      if (OnScreen(x + i, y)) store(y * ScreenWidth() + x + i, color);
    }
    ++y;
  }
}

// The CGA's graphics have no colours to spare.
void DrawGlyphThroughBios(BYTE ch, int x, int y, Attr /*attr*/) {
  const Cell cell{ch, kPlainAttr};
  BiosWriteString({&cell, 1}, y / CharHeight, x / kCharWidth);
}

}  // namespace

GlyphDrawer DrawerForMode() {
  if (BiosMode <= pc::kModeLastCga) return DrawGlyphThroughBios;
  if (BiosMode == pc::kMode256Colors) return DrawGlyph13;
  if (BiosMode == pc::kModeAti400 || BiosMode == pc::kModeAti480) return DrawGlyphBanked;
  return EgaDrawChar;
}

PlaneAddress EgaCharAddress(int y, int x) {
  return {LOWORD(y * ScreenCols + x / kCharWidth), kCharWidth - 1 - x % kCharWidth};
}

void EgaDrawChar(BYTE ch, int x, int y, Attr attr) {
  SetGraphicsRegister(pc::kGraphicsMode, pc::kWriteColors | pc::kReadCompares);
  SetGraphicsRegister(pc::kGraphicsRotate, 0);
  SetGraphicsRegister(pc::kGraphicsColorCare, 0);

  // A glyph that does not start at a byte's first pixel reaches into the next byte.
  const int shift = x & (kCharWidth - 1);
  const WORD cell = pc::Word(pc::kAllPixels, 0) >> shift;
  for (const BYTE bits : GlyphOf(ch)) {
    const WORD glyph = pc::Word(bits, 0) >> shift;
    PaintPlaneByte(x - shift, y, pc::High(cell), pc::High(glyph), attr);
    PaintPlaneByte(x - shift + kCharWidth, y, pc::Low(cell), pc::Low(glyph), attr);
    ++y;
  }

  SetGraphicsRegister(pc::kGraphicsBitMask, pc::kAllPixels);
  SetGraphicsRegister(pc::kGraphicsMode, 0);
  SetGraphicsRegister(pc::kGraphicsColorCare, pc::kAllPlanes);
}

void DrawGlyph13(BYTE ch, int x, int y, Attr attr) {
  DrawBytePerPixel(ch, x, y, attr, [](int pixel, int color) {
    pc::PokeByte({pc::kPixelSegment, LOWORD(pixel)}, color);
  });
}

void DrawGlyphBanked(BYTE ch, int x, int y, Attr attr) {
  constexpr int kRowHeight = 16;
  DrawBytePerPixel(ch, x, y / CharHeight * kRowHeight, attr, [](int pixel, int color) {
    if (pixel / pc::kBankBytes != AtiBank) AtiSelectBank(pixel / pc::kBankBytes);
    pc::PokeByte({pc::kPixelSegment, LOWORD(pixel)}, color);
  });
}

void AtiSelectBank(int bank) {
  const WORD port = pc::PeekWord(pc::kAtiPortAddress);
  pc::OutByte(port, pc::kAtiBankRegister);
  const int others = pc::InByte(port + 1) & ~pc::kAtiBankBits;
  pc::OutWord(port, pc::Word(others | bank << pc::kAtiBankShift, pc::kAtiBankRegister));
  AtiBank = bank;
}

}  // namespace orvex
