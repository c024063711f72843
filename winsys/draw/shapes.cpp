/*
 * Draws rectangles into a window's character cells on behalf of a device context. A brush supplies
 * a cell's background and a pen its foreground; the other half comes from the window's own
 * attribute. Rectangle does the work for the ellipse and the rounded rectangle too, and PatBlt and
 * FillWindow end in FillRect or InvertRect.
 */
#include <array>
#include <optional>

#include <orvex/colors.h>
#include <orvex/drawing.h>
#include <orvex/geometry.h>
#include <orvex/objects.h>
#include <orvex/screen.h>

#include "winsys/draw/device_context.h"
#include "winsys/draw/gdi_object.h"
#include "winsys/screen/video_state.h"
#include "winsys/window/covered_screen.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr BYTE kHatchChar = 0xB0;

static_assert(PS_DOUBLE == kDoubleLines && PS_ASCII == kPlainLines,
              "a pen's style is its line set");

RECT Mapped(HDC hdc, const RECT& rect) {
  std::array corners{rect.TopLeft(), POINT{rect.right, rect.bottom}};
  LPtoDP(hdc, corners.data(), corners.size());
  return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

// Monochrome windows are white on black. The black pen that every context starts with would not
// show on them, nor would a white brush: such a screen is white only behind black.
Attr Visible(Attr attr) {
  constexpr Attr kBlackOnBlack = 0x00;
  constexpr Attr kWhiteOnWhite = 0x77;
  // Just these two pairs are changed, and only on a monochrome screen; a colour screen shows them
  // as asked.
  const bool lost = IsMonochromeScreen() && (attr == kBlackOnBlack || attr == kWhiteOnWhite);
  return lost ? attr ^ kPlainAttr : attr;
}

// The brush gives the background, never a bright one, and the window the foreground.
void Fill(const DC& dc, const RECT& rect, const LOGBRUSH& brush) {
  // A hollow brush leaves the cells as they are, characters included.
  if (brush.lbStyle == BS_HOLLOW) return;
  const WINDOW& window = *dc.window;
  // Stock white, 0xFFFFFF, converts to a bright 7 and grey, 0x808080, to a plain 7, so both fill
  // with background 7.
  const int background = RGBToCellColor(brush.lbColor) & ~kBrightForeground;
  WinFillRectWith(window, rect, brush.lbStyle == BS_HATCHED ? kHatchChar : window.fillChar,
                  Visible(MakeAttr(background, Foreground(PaintAttr(window)))));
}

// Like text and fills, lines keep to the cells that the window owns, and so never reach over a
// window in front of it.
BOOL Outline(const DC& dc, const RECT& rect, COLORREF color, int lineSet) {
  const Attr attr = Visible(MakeAttr(Background(PaintAttr(*dc.window)), RGBToCellColor(color)));
  // The rectangle comes in the window's coordinates and is converted here, so callers must not do
  // it themselves.
  return WinOutlineOwnedCells(*dc.window, dc.window->OnScreen(rect), attr, lineSet);
}

}  // namespace

BOOL FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  const DC* dc = DrawableDC(hdc);
  const auto description = ReadObject<LOGBRUSH>(brush);
  // An empty rectangle fails here, but one that the clip hides completely still counts as success.
  if (!dc || !description || rect->IsEmpty()) return FALSE;
  const RECT clipped = Intersection(*rect, dc->clip);
  if (!clipped.IsEmpty()) Fill(*dc, Mapped(hdc, clipped), *description);
  return TRUE;
}

// Only the brush's colour counts: a hatched or hollow brush draws the same single lines.
BOOL FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  const DC* dc = DrawableDC(hdc);
  const auto description = ReadObject<LOGBRUSH>(brush);
  return dc && description && Outline(*dc, *rect, description->lbColor, kSingleLines);
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  const DC* dc = DrawableDC(hdc);
  if (!dc) return FALSE;
  if (rect->IsEmpty()) return TRUE;
  const RECT cells = dc->window->OnScreen(Intersection(*rect, dc->clip));
  // The area noted and the area inverted must be the same cells, so both use the rectangle after
  // clipping and conversion.
  NoteChange(*dc->window, cells);
  return VidInvertRect(dc->window.handle(), &cells);
}

BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  const DC* dc = DrawableDC(hdc);
  if (!dc) return FALSE;
  // The outline and the fill both follow the rectangle as already cut to the clip.
  RECT rect = Intersection(Mapped(hdc, {left, top, right, bottom}), dc->clip);
  if (const auto pen = ReadObject<LOGPEN>(dc->pen); pen && pen->lopnStyle != PS_NULL) {
    Outline(*dc, rect, pen->lopnColor, pen->lopnStyle);
    // Shrinks by a cell on each side, so that the fill does not cover the lines: {0, 0, 10, 5}
    // becomes {1, 1, 9, 4}. With a PS_NULL pen the fill takes the whole rectangle.
    rect = rect.Inflated(-1, -1);
  }
  if (const auto brush = ReadObject<LOGBRUSH>(dc->brush)) Fill(*dc, rect, *brush);
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  return Rectangle(hdc, left, top, right, bottom);
}

BOOL RoundRect(HDC hdc, int left, int top, int right, int bottom, int /*cornerWidth*/,
               int /*cornerHeight*/) {
  return Rectangle(hdc, left, top, right, bottom);
}

// Both inverting operations ignore the brush, and an operation not listed draws nothing. The
// result is TRUE in every case, even if the drawing call fails.
BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD operation) {
  const RECT rect = RectOfSize(x, y, width, height);
  switch (operation) {
    case PATCOPY:
      if (const DC* dc = DCFromHandle(hdc)) FillRect(hdc, &rect, dc->brush);
      break;
    case PATINVERT:
    case DSTINVERT: InvertRect(hdc, &rect); break;
    case BLACKNESS: FillRect(hdc, &rect, GetStockObject(BLACK_BRUSH)); break;
    case WHITENESS: FillRect(hdc, &rect, GetStockObject(WHITE_BRUSH)); break;
    default: break;
  }
  return TRUE;
}

BOOL FillWindow(HWND /*parent*/, HWND hwnd, HDC hdc, HBRUSH brush) {
  RECT client;
  GetClientRect(hwnd, &client);
  if (hdc != 0) return FillRect(hdc, &client, brush);
  // With no context given, one is borrowed for this call. The result then says whether it was
  // obtained, not whether the fill worked.
  const ScopedDC own(hwnd);
  FillRect(own.handle(), &client, brush);
  return own.handle() != 0;
}

// Scales the position and the size alike; on a text screen the rectangle stays in cells.
void CellRectToPixels(RECT* rect) {
  if (!IsGraphicsScreen()) return;
  *rect = RectOfSize(rect->left * kCharWidth, rect->top * CharHeight, rect->Width() * kCharWidth,
                     rect->Height() * CharHeight);
}

}  // namespace orvex
