#include "platform/gui/dialog_layout.h"

#include <algorithm>

#include "winsys/screen/ascii.h"

namespace orvex::gui {
namespace {

constexpr int kScreenCols = 80;
constexpr int kScreenRows = 24;
constexpr int kBorders = 2;
constexpr int kUnitsPerCol = 4;
constexpr int kUnitsPerRow = 8;

bool HasClass(const Control& control, std::string_view name) {
  return EqualIgnoringCase(control.className, name);
}

bool ShowsBareLine(const Control& control) {
  return HasClass(control, "static") || HasClass(control, "button") || HasClass(control, "edit");
}

class Grid {
 public:
  explicit Grid(int dialogHeight)
      : unitsPerRow_(std::max(kUnitsPerRow, (dialogHeight - 1) / (kScreenRows - kBorders) + 1)) {}

  // The nearest line between two cells. Neighbours that share an edge thus never share a cell.
  [[nodiscard]] static int Col(int x) { return (x + kUnitsPerCol / 2) / kUnitsPerCol; }
  [[nodiscard]] int Row(int y) const { return (y + unitsPerRow_ / 2) / unitsPerRow_; }

  [[nodiscard]] native::RECT CellsOf(const Control& control) const {
    const auto [x, y, width, height] = control.place;
    if (IsIcon(control)) return RectOfSize(Col(x), Row(y), kIconCols, kIconRows);

    const int middle = (y + height / 2) / unitsPerRow_;
    const native::RECT line{Col(x), middle, Col(x + width) - 1, middle};
    if (height >= 2 * kUnitsPerRow) return {line.left, Row(y), line.right, Row(y + height) - 1};

    // A low control of the program's own draws its outline itself, which takes two rows more.
    return ShowsBareLine(control) ? line : line.Inflated(0, 1);
  }

 private:
  int unitsPerRow_;
};

// A centred label may run the whole width of its dialog, under an icon. It gives way on both sides,
// so that its text stays where it was.
native::RECT BesideIcon(const native::RECT& label, const native::RECT& icon) {
  const bool covered = label.top <= icon.bottom && icon.top <= label.bottom &&
                       label.left <= icon.right && icon.left <= label.right;
  return covered ? label.Inflated(label.left - icon.right - 1, 0) : label;
}

void MakeRoomForIcons(const std::vector<Control>& controls, std::vector<native::RECT>& cells) {
  for (std::size_t icon = 0; icon < controls.size(); ++icon) {
    if (!IsIcon(controls[icon])) continue;
    for (std::size_t label = 0; label < controls.size(); ++label) {
      if (HasClass(controls[label], "static") && (controls[label].style & SS_CENTER)) {
        cells[label] = BesideIcon(cells[label], cells[icon]);
      }
    }
  }
}

}  // namespace

bool IsIcon(const Control& control) {
  return HasClass(control, "static") && (control.style & SS_ICON);
}

DialogLayout LayOut(const Dialog& dialog) {
  const Grid grid(dialog.place.height);
  const int width = Grid::Col(dialog.place.width) + kBorders;
  const int height = grid.Row(dialog.place.height) + kBorders;
  const int left = std::max(0, std::min(Grid::Col(dialog.place.x), kScreenCols - width));
  const int top = std::max(0, std::min(grid.Row(dialog.place.y), kScreenRows - height));

  DialogLayout layout{.frame = RectOfSize(left, top, width, height)};
  for (const Control& control : dialog.controls) {
    layout.controls.push_back(grid.CellsOf(control).Moved(left + 1, top + 1));
  }
  MakeRoomForIcons(dialog.controls, layout.controls);
  return layout;
}

}  // namespace orvex::gui
