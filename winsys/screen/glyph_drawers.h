// Turning a cell into pixels in the graphics modes.
#pragma once

#include <orvex/cells.h>
#include <orvex/types.h>

namespace orvex {

// Draws a character with its top-left corner at a pixel. What falls off the screen is dropped.
using GlyphDrawer = void (*)(BYTE ch, int x, int y, Attr attr);

GlyphDrawer DrawerForMode();

// For the planar modes, for mode 13h, and for the banked modes of an ATI adapter.
void EgaDrawChar(BYTE ch, int x, int y, Attr attr);
void DrawGlyph13(BYTE ch, int x, int y, Attr attr);
void DrawGlyphBanked(BYTE ch, int x, int y, Attr attr);

// The bank last selected.
inline constexpr int kUnknownBank = -1;
inline int AtiBank = kUnknownBank;

void AtiSelectBank(int bank);

// Where a pixel lies in a plane.
struct PlaneAddress {
  WORD offset;
  int bit;
};

PlaneAddress EgaCharAddress(int y, int x);

// The offset of a byte in a row of text 8 pixels high and 80 bytes wide.
constexpr WORD EgaRowAddress(int row, int columnByte) { return row * 8 * 80 + columnByte; }

}  // namespace orvex
