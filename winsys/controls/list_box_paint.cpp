// Painting a list box in one column or several, and keeping its scroll bars in step.
#include <algorithm>
#include <optional>
#include <string_view>

#include <orvex/paint.h>
#include <orvex/screen.h>
#include <orvex/scroll_bars.h>

#include "winsys/controls/control.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/controls/scroll_bar.h"
#include "winsys/draw/device_context.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/placement.h"
#include "winsys/window/repaint.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr std::size_t kLongestShownText = 131;

// A list with LBS_NOREDRAW keeps its state up to date but isn't painted through this test;
// ListBoxPaintEvenUnredrawn checks visibility alone.
bool CanPaint(const LISTBOXDATA& list) {
  return !list.window.Has(LBS_NOREDRAW) && IsVisible(list.window);
}

// Several columns scroll by whole columns, so with 5 rows and firstColumn 2 the view starts at
// item 10, and `top` plays no part.
int FirstInView(const LISTBOXDATA& list) {
  return list.IsMultiColumn() ? list.firstColumn * list.Rows() : list.top;
}

// Where an item starts, in client cells; nothing when it is out of view or missing.
std::optional<POINT> CellOfItem(const LISTBOXDATA& list, int index) {
  const int offset = index - FirstInView(list);
  if (offset < 0 || !list.items.At(index)) return std::nullopt;
  // Items run down each column before the next begins. With 5 rows, columns 10 wide, a width of 25
  // and firstColumn 1, item 17 has offset 12, so it lies in column 2 at x 20, row 2. It counts as
  // in view although its column is cut off at 25. In a list of one column, any column above 0
  // means that the item is below the last row.
  const int column = offset / list.Rows();
  const int x = column * list.ColumnWidth();
  if (list.IsMultiColumn() ? x >= list.Width() : column > 0) return std::nullopt;
  return POINT{x, offset % list.Rows()};
}

// The part of a request to the owner that all items share.
DRAWITEMSTRUCT ListBoxInitDrawItem(const LISTBOXDATA& list, const ScopedDC& dc) {
  return {.CtlType = list.OwnerDrawType(),
          .CtlID = list.window.id,
          .hwndItem = list.window.hwnd,
          .hDC = dc.handle()};
}

void ListBoxDrawItem(const LISTBOXDATA& list, const ScopedDC& dc, int index, POINT cell,
                     Attr attr) {
  const LBITEM& item = *list.items.At(index);
  DRAWITEMSTRUCT request = ListBoxInitDrawItem(list, dc);
  request.itemID = index;
  // The edges are inclusive: top and bottom are the same for an item of one row.
  request.rcItem = {cell.x, cell.y, list.Width() - 1, cell.y};
  // With strings, the owner gets a pointer to the item's own text rather than a copy, so it
  // mustn't outlive the item.
  request.itemData = list.HasStrings() ? ToLParam(item.text.c_str()) : item.data;
  SetBits(request.itemState, ODS_SELECTED, list.IsHighlighted(index));
  SetBits(request.itemState, ODS_FOCUS, index == list.current && !list.IsMultiColumn());
  dc.SetAttr(attr);
  // The request lives on this stack frame, so its address holds only while the message is being
  // handled.
  SendMessage(list.window.hwnd, WM_DRAWITEM, 0, ToLParam(&request));
}

// How much of an item's cell is painted when the list has several columns.
enum class ItemArea { kText, kWholeCell };

// Paints items, or has the owner paint them through one device context.
class ItemPainter {
 public:
  explicit ItemPainter(const LISTBOXDATA& list) : list_(list), attr_(PaintAttr(list.window)) {
    // Whether this context exists is what later sends Paint to the owner or to the text routines.
    if (list.window.Has(LBS_OWNERDRAW)) dc_.emplace(list.window.hwnd);
  }

  // Answers whether the item is in view. Of several columns, only the text is painted unless
  // `area` asks for the column's width.
  bool Paint(int index, ItemArea area) const {
    const std::optional<POINT> cell = CellOfItem(list_, index);
    if (!cell) return false;
    const Attr attr = list_.IsHighlighted(index) ? ReversedAttr(attr_) : attr_;
    if (dc_) {
      ListBoxDrawItem(list_, *dc_, index, *cell, attr);
    } else if (list_.IsMultiColumn()) {
      // The run of spaces must come before the text, which it would otherwise wipe out. It gives
      // the whole column width the new colours when the highlight comes or goes.
      if (area == ItemArea::kWholeCell) {
        WinPutRun(list_.window, cell->y, cell->x, ' ', list_.ColumnWidth(), attr);
      }
      PutText(index, *cell, attr);
    } else {
      PaintRow(index, cell->y, attr);
    }
    return true;
  }

 private:
  void PaintRow(int index, int row, Attr attr) const {
    // Clearing first removes what a longer text left behind and carries the highlight to the end
    // of the row.
    WinClearToEOL(list_.window.hwnd, row, 0, attr);
    // With multiple selection, the highlight doesn't tell which item is current, so a glyph in
    // cell 0 does, and the text moves to cell 1.
    const bool marked = list_.IsMultipleSel() && index == list_.current;
    if (marked) WinPutChar(list_.window.hwnd, row, 0, kGlyphCurrentItem, attr);
    PutText(index, {marked ? 1 : 0, row}, attr);
  }

  void PutText(int index, POINT cell, Attr attr) const {
    const LiteralTextScope noHotKeys;
    const std::string_view text = list_.items.At(index)->text.view();
    WinPutText(list_.window, cell.y, cell.x, text.substr(0, kLongestShownText), attr);
  }

  const LISTBOXDATA& list_;
  Attr attr_;
  std::optional<ScopedDC> dc_;
};

void PaintPage(const LISTBOXDATA& list) {
  // Items of several columns are painted as text only, so old cells around them must be erased
  // beforehand. A single column clears each row as it goes.
  if (list.IsMultiColumn()) WinEraseBackground(list.window.hwnd);
  const ItemPainter painter(list);
  const int first = FirstInView(list);
  // Counts the items painted until one is missing or out of view. In a single column this is also
  // the first free row: 3 items in 5 rows leave rows 3 and 4 to be cleared.
  int shown = 0;
  while (painter.Paint(first + shown, ItemArea::kText)) ++shown;
  if (!list.IsMultiColumn() && shown < list.Rows()) {
    WinClearToEnd(list.window.hwnd, shown, 0, list.window.attr);
  }
}

void PaintChangedItems(const LISTBOXDATA& list, int oldCurrent) {
  const ItemPainter painter(list);
  // Without an old current item, the one at the top of the view is repainted in its place.
  const int left = oldCurrent == kNoItem ? list.top : oldCurrent;
  if (left != list.current) painter.Paint(left, ItemArea::kWholeCell);
  painter.Paint(list.current, ItemArea::kWholeCell);
}

// The current item takes the row that the old one had, or else the last.
void ScrollToCurrentRow(LISTBOXDATA& list, int oldCurrent, int oldTop) {
  if (list.current >= list.top && list.current < list.top + list.Rows()) return;
  const int lastRow = list.Rows() - 1;
  // With 5 rows and oldTop 10, going from item 12 to 20 keeps row 2 and asks for top 18. Without
  // an old item the row is 4, and top 16 is asked for. LimitedTop has the last word.
  const int row = oldCurrent == kNoItem ? lastRow : std::clamp(oldCurrent - oldTop, 0, lastRow);
  list.top = list.LimitedTop(list.current - row);
}

void ScrollToCurrentColumn(LISTBOXDATA& list) {
  const int index = std::max(list.current, 0);
  // A column already in view doesn't move the list. Otherwise the item's column becomes the first:
  // item 17 with 5 rows gives column 3. An empty list has no item 0 and so goes back to column 0.
  if (!CellOfItem(list, index)) list.firstColumn = index / list.Rows();
}

void Redraw(WINDOW& window) {
  // The background comes first, since everything after it is drawn on top. LBS_NOREDRAW holds back
  // only the items, not the frame and the bars.
  WinEraseBackground(window.hwnd);
  DrawFrameByFocus(window);
  WinDrawShadow(window.hwnd);
  if (auto* list = window.State<LISTBOXDATA>()) ListBoxPaint(*list);
  RedrawScrollBars(window.hwnd);
}

// The range never empties, so the bar stays even when everything fits.
void SyncVerticalBar(const LISTBOXDATA& list, WINDOW& bar) {
  // `now` refers to the bar's live data and `before` is a copy, so comparing them shows what the
  // two calls below changed.
  const auto& now = bar.Data<SCROLLDATA>();
  const SCROLLDATA before = now;
  // Positions count from 1, so they are `top` + 1, and OnRowScroll takes the 1 off again. For 20
  // items in 5 rows the range is 1 to 16; for 3 items it is 1 to 2.
  SetScrollRange(bar.hwnd, SB_CTL, 1, std::max(list.Count() - list.Rows() + 1, 2), FALSE);
  SetScrollPos(bar.hwnd, SB_CTL, list.top + 1, FALSE);
  // Both calls above were told not to redraw, so the bar is painted once at most, and not at all
  // when nothing moved.
  if (now.pos != before.pos || now.max != before.max) PaintNow(bar.hwnd);
}

void SyncHorizontalBar(const LISTBOXDATA& list, const WINDOW& bar) {
  // For 12 items in 5 rows the range is 1 to 3, one position for each column.
  SetScrollRange(bar.hwnd, SB_CTL, 1, list.Count() / list.Rows() + 1, FALSE);
  SetScrollPos(bar.hwnd, SB_CTL, list.firstColumn + 1, !ScreenBatchActive);
}

}  // namespace

int ListBoxRedraw(HWND hwnd, BOOL redraw) {
  // Turning redrawing off paints nothing here; the answer only tells whether the window exists.
  if (!redraw) return IsWindow(hwnd) ? 0 : kNoControl;
  return PaintIfVisible(hwnd, Redraw);
}

void ListBoxPaint(LISTBOXDATA& list) {
  if (!list.window.Has(LBS_NOREDRAW)) ListBoxPaintEvenUnredrawn(list);
}

void ListBoxPaintEvenUnredrawn(LISTBOXDATA& list) {
  // A list out of sight leaves its bars as they are too, until it is next painted.
  if (!IsVisible(list.window)) return;
  PaintPage(list);
  ListBoxSyncScrollBars(list);
}

void ListBoxRepaintSel(LISTBOXDATA& list, int oldCurrent, int oldTop) {
  // Taken before the scrolling below, which may change it. The caller must likewise have read
  // `oldTop` before it moved anything.
  const int oldFirstColumn = list.firstColumn;
  if (list.IsMultiColumn()) {
    ScrollToCurrentColumn(list);
  } else {
    ScrollToCurrentRow(list, oldCurrent, oldTop);
  }
  // Once the view has moved, every row shows another item, so repainting two of them wouldn't do.
  if (list.top != oldTop || list.firstColumn != oldFirstColumn) return ListBoxPaint(list);

  // With multiple selection, Space can toggle the current item without moving, so an unchanged
  // index doesn't prove that nothing changed.
  const bool changed = list.current != oldCurrent || (list.IsMultipleSel() && list.Count() > 0);
  if (!changed || !CanPaint(list)) return;
  PaintChangedItems(list, oldCurrent);
  ListBoxSyncScrollBars(list);
}

void ListBoxSyncScrollBars(const LISTBOXDATA& list) {
  if (const WindowRef bar{FrameBarOf(list.window, SB_VERT)}) SyncVerticalBar(list, *bar);
  if (const WindowRef bar{FrameBarOf(list.window, SB_HORZ)}) SyncHorizontalBar(list, *bar);
}

void ListBoxPlaceScrollBars(const LISTBOXDATA& list) {
  // Each bar keeps its own thickness and takes its length from the client area, so this has to run
  // again when the list changes size.
  const RECT& frame = list.window.rcWindow;
  const RECT& client = list.window.rcClient;
  if (const WindowRef bar{FrameBarOf(list.window, SB_VERT)}) {
    PlaceWindow(*bar, RectOfSize(frame.right, client.top, bar->rcWindow.Width(), client.Height()));
  }
  if (const WindowRef bar{FrameBarOf(list.window, SB_HORZ)}) {
    PlaceWindow(*bar,
                RectOfSize(client.left, frame.bottom, client.Width(), bar->rcWindow.Height()));
  }
}

}  // namespace orvex
