// An ellipse out of half cells, which are square.
#include <cstdint>

#include <orvex.h>
#include <orvex_gui/calls.h>

#include "platform/gui/half_cells.h"
#include "platform/gui/pixels.h"

namespace orvex::gui {
namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;

enum class Region { kOutside, kOutline, kInside };

// The ellipse in a grid of half cells.
class Figure {
 public:
  Figure(int width, int height) : width_(width), height_(height) {}

  [[nodiscard]] Region At(int x, int y) const {
    if (!Covers(x, y)) return Region::kOutside;
    const bool surrounded =
        Covers(x - 1, y) && Covers(x + 1, y) && Covers(x, y - 1) && Covers(x, y + 1);
    return surrounded ? Region::kInside : Region::kOutline;
  }

 private:
  // Whether the middle of the half cell lies within the curve.
  [[nodiscard]] bool Covers(int x, int y) const {
    const std::int64_t dx = (2 * x + 1 - width_) * height_;
    const std::int64_t dy = (2 * y + 1 - height_) * width_;
    return dx * dx + dy * dy <= width_ * width_ * height_ * height_;
  }

  std::int64_t width_;
  std::int64_t height_;
};

// As for Orvex's own figures, a background is never bright.
int ToBackground(COLORREF color) { return RGBToCellColor(color) & ~kBrightForeground; }

COLORREF BrushColor(HDC hdc) {
  const HBRUSH brush = native::SelectObject(hdc, native::GetStockObject(native::WHITE_BRUSH));
  native::SelectObject(hdc, brush);
  LOGBRUSH description;
  GetObject(brush, sizeof description, &description);
  return description.lbColor;
}

void Draw(HDC hdc, const native::RECT& cells, int ground, int fill) {
  const Figure figure(cells.Width(), 2 * cells.Height());
  native::SetTextColor(hdc, ground == kBlack ? kLightGrey : kBlack);
  for (int row = 0; row < cells.Height(); ++row) {
    for (int col = 0; col < cells.Width(); ++col) {
      const Region upper = figure.At(col, 2 * row);
      const Region lower = figure.At(col, 2 * row + 1);
      if (upper == Region::kOutside && lower == Region::kOutside) continue;
      const char glyph = HalfCellGlyph(upper == Region::kOutline, lower == Region::kOutline);
      native::SetBkColor(hdc, upper == Region::kInside || lower == Region::kInside ? fill : ground);
      TextOut(hdc, cells.left + col, cells.top + row, &glyph, 1);
    }
  }
}

}  // namespace

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  const COLORREF background = GetBkColor(hdc);
  const COLORREF text = GetTextColor(hdc);
  Draw(hdc, ToCells(RECT{left, top, right, bottom}), ToBackground(background),
       ToBackground(BrushColor(hdc)));
  native::SetBkColor(hdc, background);
  native::SetTextColor(hdc, text);
  return TRUE;
}

}  // namespace orvex::gui
