/*
 * Shows the text cursor in graphics modes as a bar of inverted pixels at the foot of its cell,
 * read and written through the BIOS. GfxCursorSave keeps the covered pixels and their place while
 * the bar is up. Whatever paints over those pixels must erase the bar first, or the later erase
 * would put the old picture back.
 */
#include "winsys/screen/graphics_cursor.h"

#include <optional>

#include <orvex/screen.h>

#include "winsys/screen/video_calls.h"

namespace orvex {
namespace {

struct DrawnBar {
  int x;
  int y;
  PixelBlock covered;
};

// While the bar is on the screen.
std::optional<DrawnBar> GfxCursorSave;

// The index runs along the bar's rows: with cells 8 pixels wide, index 10 is the third pixel of
// the second row.
pc::Registers CallForPixel(BYTE function, BYTE color, int x, int y, int index) {
  return VideoBios({.ax = pc::Word(function, color),
                    .cx = LOWORD(x + index % kCharWidth),
                    .dx = LOWORD(y + CharHeight - kCursorBarRows + index / kCharWidth)});
}

bool CursorShows() {
  return IsGraphicsScreen() && !ScreenBatchActive && CursorStartLine <= CursorEndLine &&
         ScreenRect().Contains({CursorCol, CursorRow});
}

}  // namespace

PixelBlock GetPixelBlock(int x, int y) {
  PixelBlock block;
  for (int i = 0; i < std::ssize(block); ++i) {
    block[i] = pc::Low(CallForPixel(pc::kVideoReadPixel, 0, x, y, i).ax);
  }
  return block;
}

void PutPixelBlock(const PixelBlock& block, int x, int y) {
  for (int i = 0; i < std::ssize(block); ++i) CallForPixel(pc::kVideoWritePixel, block[i], x, y, i);
}

void GraphicsCursorErase() {
  if (!GfxCursorSave) return;
  PutPixelBlock(GfxCursorSave->covered, GfxCursorSave->x, GfxCursorSave->y);
  GfxCursorSave.reset();
}

void GraphicsCursorDraw() {
  // Erasing first keeps the old bar out of the pixels read below.
  GraphicsCursorErase();
  if (!CursorShows()) return;
  const int x = CursorCol * kCharWidth;
  const int y = CursorRow * CharHeight;
  PixelBlock block = GetPixelBlock(x, y);
  GfxCursorSave = {x, y, block};
  for (BYTE& pixel : block) pixel ^= kForegroundBits;
  PutPixelBlock(block, x, y);
}

}  // namespace orvex
