// The operations on rectangles of screen cells.
#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include <orvex/colors.h>
#include <orvex/memory.h>
#include <orvex/mouse.h>
#include <orvex/screen.h>
#include <orvex/state.h>
#include <orvex/system.h>

#include "winsys/screen/above.h"
#include "winsys/screen/cell_blocks.h"
#include "winsys/screen/cell_writers.h"
#include "winsys/screen/saved_screen.h"

namespace orvex {
namespace {

// What is left of a rectangle for an operation, with the pointer out of its way.
class Area {
 public:
  Area(HWND hwnd, const RECT* rect) : rect_(rect ? *rect : EmptyRect) {
    int width = 0;
    if (!VidClipRect(hwnd, &rect_, &width, &pointerHidden_)) rect_ = EmptyRect;
  }
  Area(const Area&) = delete;
  Area& operator=(const Area&) = delete;
  ~Area() {
    if (pointerHidden_) MouseShowCursor();
  }

  explicit operator bool() const { return !rect_.IsEmpty(); }
  const RECT& operator*() const { return rect_; }
  const RECT* operator->() const { return &rect_; }

 private:
  RECT rect_;
  BOOL pointerHidden_ = FALSE;
};

template <typename Edit>
void EditEachCell(const RECT& rect, Edit edit) {
  for (int row = rect.top; row <= rect.bottom; ++row) {
    EditCells(row, rect.left, rect.Width(),
              [&](std::span<Cell> cells) { std::ranges::for_each(cells, edit); });
  }
}

// Draws the part `shown` of a picture whose cells cover the rectangle `whole`.
void DrawPart(const RECT& shown, const RECT& whole, const Cell* picture) {
  for (int row = shown.top; row <= shown.bottom; ++row) {
    const Cell* source = picture + (row - whole.top) * whole.Width() + (shown.left - whole.left);
    EditCells(row, shown.left, shown.Width(), [source](std::span<Cell> cells) {
      std::copy_n(source, cells.size(), cells.begin());
    });
  }
}

void ReadRect(const RECT& rect, Cell* cells) {
  for (int row = rect.top; row <= rect.bottom; ++row, cells += rect.Width()) {
    ReadCells(std::span(cells, rect.Width()), row, rect.left);
  }
}

int WidthUnitsPerCell() { return IsSlowScreen() ? sizeof(Cell) : 1; }

bool IsSaveBlock(const void* block) {
  WORD first = 0;
  std::memcpy(&first, block, sizeof first);
  return first == kSaveBlockMagic;
}

// The cells that the block has room for, as its size tells; not known for memory that the memory
// layer did not give out, such as a block that a program built in memory of its own.
std::optional<int> CellsHeld(const SAVEBLOCK& block) {
  const DWORD size = FarBlockSize(&block);
  if (size == 0) return std::nullopt;
  return size > sizeof block ? static_cast<int>((size - sizeof block) / sizeof(Cell)) : 0;
}

// The cells in each row of a block. It may have been saved in another mode, whose width counts the
// other unit: the one that its size agrees with counts.
int RowCells(const SAVEBLOCK& block, std::optional<int> held) {
  for (const int unit : {1, static_cast<int>(sizeof(Cell))}) {
    if (held && block.width % unit == 0 && block.width / unit * block.height == *held) {
      return block.width / unit;
    }
  }
  return block.width / WidthUnitsPerCell();
}

// The screen, and the rectangle asked for, may have changed since; the block keeps its own shape,
// and only what both cover comes back.
void RestoreSaved(const RECT& area, const SAVEBLOCK& block) {
  const std::optional<int> held = CellsHeld(block);
  const int cols = RowCells(block, held);
  if (cols == 0) return;
  const int rows = held ? std::min<int>(block.height, *held / cols) : block.height;
  const RECT saved = RectOfSize(area.left, area.top, cols, rows);
  const RECT shown = Intersection(area, saved);
  if (!shown.IsEmpty()) DrawPart(shown, saved, reinterpret_cast<const Cell*>(&block + 1));
}

}  // namespace

BOOL VidClipRect(HWND hwnd, RECT* rect, int* width, BOOL* mouseHidden) {
  *mouseHidden = FALSE;
  *rect = Intersection(Intersection(*rect, ScreenRect()), WinDrawingBounds(hwnd));
  if (rect->IsEmpty()) return FALSE;
  *width = rect->Width();
  if (!ScreenBatchActive && !(SysStateFlags & kStatePointerHidden)) {
    *mouseHidden = MouseHideCursor();
  }
  return TRUE;
}

BOOL VidScrollRect(HWND hwnd, const RECT* destination, const RECT* source) {
  const Area from(hwnd, source);
  if (!from || !destination) return FALSE;
  const int dx = destination->left - source->left;
  const int dy = destination->top - source->top;
  const RECT moved = from->Moved(dx, dy);
  const Area to(hwnd, &moved);
  if (!to) return FALSE;

  const RECT copied = to->Moved(-dx, -dy);
  if (RectHooks.scroll) {
    RectHooks.scroll(&*to, &copied);
  } else {
    std::vector<Cell> cells(RectArea(&copied));
    ReadRect(copied, cells.data());
    DrawPart(*to, *to, cells.data());
  }
  return TRUE;
}

BOOL VidFillRect(HWND hwnd, const RECT* rect, BYTE ch, Attr attr) {
  const Area area(hwnd, rect);
  if (!area) return FALSE;
  if (attr == kDefaultAttr) attr = WinDefaultAttr(hwnd);
  if (RectHooks.fill) {
    RectHooks.fill(hwnd, &*area, ch, attr);
  } else {
    EditEachCell(*area, [=](Cell& cell) { cell = {ch, attr}; });
  }
  return TRUE;
}

BOOL VidInvertRect(HWND hwnd, const RECT* rect) {
  const Area area(hwnd, rect);
  if (!area) return FALSE;
  if (RectHooks.invert) {
    RectHooks.invert(&*area);
  } else {
    const Attr colorBits = WithoutBlink(kForegroundBits | kBackgroundBits);
    EditEachCell(*area, [=](Cell& cell) { cell.attr ^= colorBits; });
  }
  return TRUE;
}

BOOL VidSetRectAttr(HWND hwnd, const RECT* rect, BYTE ch, Attr attr) {
  const RECT bounded = rect ? Intersection(*rect, WinShadowBounds(hwnd)) : EmptyRect;
  const Area area(0, &bounded);
  if (!area) return FALSE;
  if (RectHooks.recolor) {
    RectHooks.recolor(&*area, ch, attr);
  } else {
    EditEachCell(*area, [=](Cell& cell) { cell.attr = attr; });
  }
  return TRUE;
}

SAVEBLOCK* VidSaveRect(HWND hwnd, const RECT* rect) {
  const Area area(hwnd, rect);
  if (!area) return nullptr;
  if (RectHooks.save) return RectHooks.save(&*area);

  void* memory = GlobalAlloc(sizeof(SAVEBLOCK) + RectArea(&*area) * sizeof(Cell));
  if (!memory) return nullptr;
  auto* block = new (memory) SAVEBLOCK{.width = LOWORD(area->Width() * WidthUnitsPerCell()),
                                       .height = LOWORD(area->Height())};
  ReadRect(*area, reinterpret_cast<Cell*>(block + 1));
  return block;
}

BOOL VidRestoreRect(HWND hwnd, const RECT* rect, const void* block) {
  const Area area(hwnd, rect);
  if (!area || !block) return FALSE;
  if (!IsSaveBlock(block)) {
    DrawPart(*area, *rect, static_cast<const Cell*>(block));
  } else if (RectHooks.restore) {
    RectHooks.restore(&*area, static_cast<const SAVEBLOCK*>(block));
  } else {
    RestoreSaved(*area, *static_cast<const SAVEBLOCK*>(block));
  }
  return TRUE;
}

bool VidDrawCells(const RECT& rect, std::span<const Cell> cells) {
  const Area area(0, &rect);
  if (!area || std::ssize(cells) / rect.Width() < rect.Height()) return false;
  DrawPart(*area, rect, cells.data());
  return true;
}

}  // namespace orvex
