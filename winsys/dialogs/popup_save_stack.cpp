// The cells under the open popup menus and dropped lists.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include <orvex/geometry.h>
#include <orvex/video.h>

#include "winsys/controls/above.h"
#include "winsys/window/above.h"
#include "winsys/window/covered_screen.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

constexpr int kMostOpenPopups = 8;

struct POPUPSAVE {
  WindowRef popup;
  CoveredScreen cells;  // none when they could not be saved, or are out of date
  std::optional<POINT> movedFrom;
};

std::array<POPUPSAVE, kMostOpenPopups> PopupSaveStack;
int PopupSaveDepth = -1;  // the index of the top entry

// Above its parent where there is room, and otherwise as low as shows the most of it.
int RowThatFits(const WINDOW& popup) {
  const int height = popup.rcWindow.Height();
  const int lowest = std::max(ScreenRows - height, 0);
  const int above = popup.parent ? popup.parent->rcWindow.top - height : lowest;
  return above >= 0 ? std::min(above, lowest) : lowest;
}

bool IsFull() { return PopupSaveDepth + 1 == kMostOpenPopups; }

bool Push(const WindowRef& popup) {
  if (IsFull()) return false;
  POPUPSAVE entry{popup, {}, {}};
  const RECT& rect = popup->rcWindow;
  if (rect.bottom >= ScreenRows) {
    entry.movedFrom = rect.TopLeft();
    WinSetPosition(popup.handle(), RowThatFits(*popup), rect.left);
  }
  // No more than it covers: what lies beside it may change while it is open.
  entry.cells = CoveredScreen::Take(*popup, RectWithShadow(*popup));
  if (!popup || IsFull()) return false;

  const bool saved = static_cast<bool>(entry.cells);
  PopupSaveStack[++PopupSaveDepth] = std::move(entry);
  return saved;
}

bool Pop(const WindowRef& popup) {
  const auto entries = std::span(PopupSaveStack).first(PopupSaveDepth + 1);
  const auto found = std::ranges::find_if(
      entries, [&popup](const POPUPSAVE& entry) { return entry.popup.get() == popup.get(); });
  if (found == entries.end()) return false;

  // Popups that opened later and are still open may lie on this one, and hold cells of it.
  if (found + 1 != entries.end()) {
    std::for_each(found, entries.end(), [](POPUPSAVE& entry) { entry.cells = {}; });
  }
  const POPUPSAVE entry = std::move(*found);
  std::shift_left(found, entries.end(), 1);
  --PopupSaveDepth;

  const bool restored = entry.cells.Restore();
  if (entry.movedFrom) WinSetPosition(popup.handle(), entry.movedFrom->y, entry.movedFrom->x);
  return restored;
}

}  // namespace

bool AnyPopupOpen() { return PopupSaveDepth >= 0; }

bool PopupScreenSave(HWND hwnd, bool push) {
  const WindowRef popup(hwnd);
  if (!popup) return false;
  return push ? Push(popup) : Pop(popup);
}

}  // namespace orvex
