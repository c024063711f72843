#include "winsys/window/owner_map.h"

#include <algorithm>
#include <vector>

#include <orvex/geometry.h>
#include <orvex/video.h>

#include "winsys/screen/owned.h"
#include "winsys/window/class_record.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

// The desktop is the first window made.
constexpr HWND kDesktopHandle = 1;

// While there is no memory for the map it has no rows, and no window can write.
struct OwnerMap {
  Buffer<HWND> cells;
  int rows = 0;
  int cols = 0;

  [[nodiscard]] std::span<HWND> Row(int row) const {
    if (row < 0 || row >= rows) return {};
    return cells.span().subspan(row * cols, cols);
  }
};

OwnerMap ScreenOwnerMap;

// The visible windows, front-most first. Kept between rebuilds for its capacity alone.
std::vector<const WINDOW*> OwnerMapWork;

bool MapFitsScreen() {
  return ScreenOwnerMap.rows == ScreenRows && ScreenOwnerMap.cols == ScreenCols;
}

// Some cells of a map: those of `area`, row by row.
struct MapPart {
  std::span<HWND> cells;
  RECT area;
};

void TakeCells(const WINDOW& window, const MapPart& map) {
  const RECT visible = Intersection(ClipToAncestors(window, window.rcWindow), map.area);
  if (visible.IsEmpty()) return;
  const auto cellsIn = [&](int row) {
    const int first = (row - map.area.top) * map.area.Width() + visible.left - map.area.left;
    return map.cells.subspan(first, visible.Width());
  };

  // Copying a row of handles is many times faster than filling it.
  const auto topRow = cellsIn(visible.top);
  std::ranges::fill(topRow, window.hwnd);
  const bool outlineOnly = IsFrameOnly(window);
  for (int row = visible.top + 1; row <= visible.bottom; ++row) {
    const auto cells = cellsIn(row);
    if (outlineOnly && row != visible.bottom) {
      cells.front() = cells.back() = window.hwnd;
    } else {
      std::copy_n(topRow.data(), topRow.size(), cells.data());
    }
  }
}

// Fills a map with the windows of the work list, the front-most last to paint.
void TakeAllCells(const std::vector<const WINDOW*>& windows, const MapPart& map) {
  std::ranges::fill(map.cells, kDesktopHandle);
  std::for_each(windows.rbegin(), windows.rend(),
                [&map](const WINDOW* window) { TakeCells(*window, map); });
}

}  // namespace

void WinAllocOwnerMap() {
  ScreenOwnerMap = {};
  const int rows = ScreenRows;
  const int cols = ScreenCols;
  auto cells = Buffer<HWND>::OfSize(rows * cols);
  if (cells) ScreenOwnerMap = {std::move(cells), rows, cols};
}

void WinRebuildOwnerMap() {
  if (!MapFitsScreen()) WinAllocOwnerMap();
  if (!MapFitsScreen()) return;

  OwnerMapWork.clear();
  for (const WINDOW* window = WindowList; window; window = window->next) {
    if (IsVisible(*window)) OwnerMapWork.push_back(window);
  }
  TakeAllCells(OwnerMapWork, {ScreenOwnerMap.cells.span(), ScreenRect()});
}

void WinOwnersBeneath(std::span<const WINDOW* const> covers, const RECT& rect,
                      std::span<HWND> owners) {
  const auto covered = [covers](const WINDOW& window) {
    return std::ranges::any_of(covers,
                               [&](const WINDOW* cover) { return HangsFrom(window, *cover); });
  };
  OwnerMapWork.clear();
  for (const WINDOW* window = WindowList; window; window = window->next) {
    if (IsVisible(*window) && !covered(*window)) OwnerMapWork.push_back(window);
  }
  if (std::ssize(owners) == RectArea(&rect)) TakeAllCells(OwnerMapWork, {owners, rect});
}

std::span<const HWND> OwnersOfRow(int row) { return ScreenOwnerMap.Row(row); }

HWND CellOwner(int row, int col) {
  const auto owners = OwnersOfRow(row);
  return col >= 0 && col < std::ssize(owners) ? owners[col] : 0;
}

bool WinPointIn(const WINDOW& window, int row, int col) {
  const POINT point{col, row};
  if (window.Has(WS_HIDDEN) || !window.rcWindow.Contains(point)) return false;
  if (IsFrameOnly(window) && !window.rcWindow.HasOnOutline(point)) return false;
  return OwnsCell(window, row, col);
}

BOOL WinCellVisible(HWND hwnd, int row, int col) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window && OwnsCell(*window, window->rcClient.top + row, window->rcClient.left + col);
}

HWND WindowFromPoint(POINT point) {
  for (const WINDOW* window = WindowList; window; window = window->next) {
    if (WinPointIn(*window, point.y, point.x)) return window->hwnd;
  }
  return 0;
}

HWND ChildWindowFromPoint(HWND hwnd, POINT point) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || !window->rcWindow.Contains(point)) return 0;
  for (const WINDOW* child = window->firstZChild; child; child = child->nextZSibling) {
    if (const HWND deeper = ChildWindowFromPoint(child->hwnd, point)) return deeper;
    if (WinPointIn(*child, point.y, point.x)) return child->hwnd;
  }
  return 0;
}

}  // namespace orvex
