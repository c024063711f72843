// What the files of the scroll bar share.
#pragma once

#include <cstdint>

#include <orvex/rect.h>
#include <orvex/scroll_bars.h>

#include "winsys/window/window_record.h"

namespace orvex {

// With SB_CTL and one of SB_VERT and SB_HORZ, the flags of a bar.
inline constexpr DWORD kBarFocused = 0x0010;

struct SCROLLDATA {
  std::int16_t min;
  std::int16_t max;
  std::int16_t pos;
  std::int16_t thumb;  // its distance from the bar's first cell, as last painted
  DWORD flags;

  [[nodiscard]] bool IsEmpty() const { return min == max; }
  [[nodiscard]] bool IsControl() const { return (flags & SB_CTL) != 0; }
  [[nodiscard]] bool IsVertical() const { return (flags & SB_VERT) != 0; }
};

// A cell of a bar, whichever way the bar lies.
struct BarCell {
  int along = 0;
  int across = 0;

  friend bool operator==(const BarCell&, const BarCell&) = default;
};

// A bar has an arrow at each end, and between them the track with the thumb on it.
class BarLayout {
 public:
  static constexpr int kFirstTrackCell = 1;

  explicit BarLayout(WINDOW& bar)
      : rect_(bar.rcClient), vertical_(bar.Data<SCROLLDATA>().IsVertical()) {}

  [[nodiscard]] int Length() const { return vertical_ ? rect_.Height() : rect_.Width(); }
  [[nodiscard]] int Breadth() const { return vertical_ ? rect_.Width() : rect_.Height(); }
  [[nodiscard]] int LastTrackCell() const { return Length() - 2; }
  [[nodiscard]] BarCell FirstArrow() const { return {0, Breadth() / 2}; }
  [[nodiscard]] BarCell LastArrow() const { return {Length() - 1, Breadth() / 2}; }

  [[nodiscard]] BarCell CellAt(POINT screenPoint) const {
    const int x = screenPoint.x - rect_.left;
    const int y = screenPoint.y - rect_.top;
    return vertical_ ? BarCell{y, x} : BarCell{x, y};
  }

  [[nodiscard]] POINT ClientPoint(BarCell cell) const {
    return vertical_ ? POINT{cell.across, cell.along} : POINT{cell.along, cell.across};
  }

 private:
  RECT rect_;
  bool vertical_;
};

// The bar on a window's frame for SB_VERT or SB_HORZ, or null.
WINDOW* FrameBarOf(const WINDOW& owner, int which);

// The scroll bar that a window and an SB_ selector name, or null.
WINDOW* ResolveScrollBar(HWND hwnd, int bar);

// The position that a screen cell stands for.
int ScrollPosFromPoint(WINDOW& bar, POINT point);

}  // namespace orvex
