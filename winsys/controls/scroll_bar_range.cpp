// Finding a window's scroll bars, and their ranges and positions.
#include <algorithm>
#include <cstdint>

#include <orvex/scroll_bars.h>

#include "winsys/controls/control.h"
#include "winsys/controls/scroll_bar.h"
#include "winsys/window/class_record.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

std::int16_t Saturated(int value) { return std::clamp<int>(value, INT16_MIN, INT16_MAX); }

HWND HandleOf(const WINDOW* window) { return window ? window->hwnd : 0; }

}  // namespace

WINDOW* FrameBarOf(const WINDOW& owner, int which) {
  WINDOW* found = nullptr;
  for (WINDOW* child = owner.firstChild; child; child = child->nextSibling) {
    if (IsFrameBar(*child) && which == (child->Has(SBS_VERT) ? SB_VERT : SB_HORZ)) found = child;
  }
  return found;
}

BOOL FindScrollBars(HWND hwnd, HWND* horizontal, HWND* vertical) {
  const WINDOW* owner = WinFromHandle(hwnd);
  *horizontal = owner ? HandleOf(FrameBarOf(*owner, SB_HORZ)) : 0;
  *vertical = owner ? HandleOf(FrameBarOf(*owner, SB_VERT)) : 0;
  return owner != nullptr;
}

WINDOW* ResolveScrollBar(HWND hwnd, int bar) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return nullptr;
  return RootClass(*window) == kClassScrollBar ? window : FrameBarOf(*window, bar);
}

int GetScrollPos(HWND hwnd, int bar) {
  WINDOW* window = ResolveScrollBar(hwnd, bar);
  return window ? window->Data<SCROLLDATA>().pos : kNoControl;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  WINDOW* window = ResolveScrollBar(hwnd, bar);
  if (!window) return kNoControl;
  auto& data = window->Data<SCROLLDATA>();
  const int previous = data.pos;
  // Not std::clamp: through the class words a program can put the limits the wrong way round.
  data.pos = std::min<int>(std::max<int>(pos, data.min), data.max);
  if (redraw && !data.IsEmpty()) PaintNow(window->hwnd);
  return previous;
}

int GetScrollRange(HWND hwnd, int bar, int* min, int* max) {
  WINDOW* window = ResolveScrollBar(hwnd, bar);
  if (!window) return kNoControl;
  *min = window->Data<SCROLLDATA>().min;
  *max = window->Data<SCROLLDATA>().max;
  return 1;
}

int SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw) {
  const WindowRef window(ResolveScrollBar(hwnd, bar));
  if (!window || min > max) return kNoControl;
  auto& data = window->Data<SCROLLDATA>();
  data.min = Saturated(min);
  data.max = Saturated(max);
  if (data.IsEmpty()) return ShowScrollBar(window.handle(), SB_CTL, FALSE);

  if (window->Has(WS_HIDDEN)) ShowScrollBar(window.handle(), SB_CTL, TRUE);
  if (redraw) PaintNow(window.handle());
  return 1;
}

int ScrollPosFromPoint(WINDOW& bar, POINT point) {
  const auto& data = bar.Data<SCROLLDATA>();
  const BarLayout layout(bar);
  const std::int64_t along = layout.CellAt(point).along;
  if (along <= BarLayout::kFirstTrackCell) return data.min;
  if (along >= layout.LastTrackCell()) return data.max;
  return data.min + (data.max - data.min) * along / layout.LastTrackCell();
}

}  // namespace orvex
