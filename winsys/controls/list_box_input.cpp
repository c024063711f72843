// How keys, the mouse and the scroll bars move a list box's current item and its view.
#include <algorithm>
#include <array>
#include <optional>

#include <orvex/keys.h>
#include <orvex/mouse.h>
#include <orvex/scroll_bars.h>

#include "winsys/controls/control.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

constexpr int kNoRow = -1;

// One of each serves all lists, since only one can hold the capture.
bool ListBoxTracking = false;
int ListBoxLastRow = 0;  // where the press, or the drag, last chose an item

// The item that a key leads to, which may be the current one or lie outside the list.
std::optional<int> TargetOfKey(const LISTBOXDATA& list, WORD key) {
  const int current = list.current;
  const int last = list.Count() - 1;
  const bool columns = list.IsMultiColumn();
  switch (key) {
    case kKeyUp: return current - 1;
    case kKeyDown: return current + 1;
    case kKeyHome: return 0;
    case kKeyEnd: return last;
    case kKeyPageUp: return columns || current <= 0 ? kNoItem : std::max(current - list.Rows(), 0);
    case kKeyPageDown: return columns ? kNoItem : std::min(current + list.Rows(), last);
    case kKeyRight:
    case kKeyTab: return columns ? current + list.Rows() : kNoItem;
    case kKeyLeft:
    case kKeyShiftTab: return columns ? current - list.Rows() : kNoItem;
    default: return std::nullopt;
  }
}

// In a sorted list, an initial that sorts before the current item's is sought from the top.
int FindInitial(const LISTBOXDATA& list, BYTE initial) {
  const char* text = ListBoxGetItemText(list, std::max(list.current, 0));
  if (!text || !list.HasStrings()) return LB_ERR;
  const bool passed = list.window.Has(LBS_SORT) && ToUpper(initial) < ToUpper<BYTE>(text[0]);
  const std::array<BYTE, 2> prefix{initial, 0};
  return ListBoxFindPrefix(list, ToLParam(prefix.data()), passed ? 0 : list.current + 1);
}

bool ActOnKey(LISTBOXDATA& list, WORD key) {
  if (const std::optional<int> target = TargetOfKey(list, key)) {
    if (!list.items.At(*target)) return false;
    list.current = *target;
    return true;
  }
  if (key == kKeySpace) {
    return ListBoxSetCurSel(list, std::max(list.current, 0), SelectMode::kToggle) != LB_ERR;
  }
  return IsPrintable(key) &&
         ListBoxSetCurSel(list, FindInitial(list, key), SelectMode::kSelect) != LB_ERR;
}

void ScrollColumns(LISTBOXDATA& list, int firstColumn) {
  list.firstColumn = std::clamp(firstColumn, 0, list.LastColumn());
  ListBoxPaint(list);
}

void OnColumnScroll(LISTBOXDATA& list, WORD code, int pos) {
  const int page = std::max(list.Width() / list.ColumnWidth(), 1);
  switch (code) {
    case SB_LINEUP: return ScrollColumns(list, list.firstColumn - 1);
    case SB_LINEDOWN: return ScrollColumns(list, list.firstColumn + 1);
    case SB_PAGEUP: return ScrollColumns(list, list.firstColumn - page);
    case SB_PAGEDOWN: return ScrollColumns(list, list.firstColumn + page);
    case SB_THUMBTRACK: return ScrollColumns(list, pos - 1);
    default: return;
  }
}

void OnRowScroll(LISTBOXDATA& list, WORD code, int pos) {
  switch (code) {
    case SB_LINEUP: ListBoxScrollKey(list, kKeyUp); break;
    case SB_LINEDOWN: ListBoxScrollKey(list, kKeyDown); break;
    case SB_PAGEUP: ListBoxScrollKey(list, kKeyPageUp); break;
    case SB_PAGEDOWN: ListBoxScrollKey(list, kKeyPageDown); break;
    case SB_THUMBTRACK:
      list.top = list.LimitedTop(pos - 1);
      ListBoxPaint(list);
      break;
    default: break;
  }
}

POINT ClientCell(const LISTBOXDATA& list, POINT point) {
  return {point.x - list.window.rcClient.left, point.y - list.window.rcClient.top};
}

int IndexAt(const LISTBOXDATA& list, POINT cell) {
  if (!list.IsMultiColumn()) return list.top + cell.y;
  return (list.firstColumn + cell.x / list.ColumnWidth()) * list.Rows() + cell.y;
}

void ChooseAt(LISTBOXDATA& list, POINT cell, SelectMode mode) {
  ListBoxLastRow = cell.y;
  ListBoxSetCurSel(list, IndexAt(list, cell), mode);
  ListBoxPaint(list);
}

// Beyond an edge, the pointer works as the arrow key that points there.
void DragOutside(LISTBOXDATA& list, POINT cell) {
  if (cell.y < 0) {
    if (list.top > 0) ListBoxOnKey(list, kKeyUp);
  } else if (cell.y >= list.Rows()) {
    if (list.top + cell.y < list.Count()) ListBoxOnKey(list, kKeyDown);
  } else if (cell.x < 0) {
    if (list.firstColumn > 0) ListBoxOnKey(list, kKeyLeft);
  } else {
    ListBoxOnKey(list, kKeyRight);
  }
}

}  // namespace

bool ListBoxOnKey(LISTBOXDATA& list, WORD key) {
  const int oldCurrent = list.current;
  const int oldTop = list.top;
  if (!ActOnKey(list, key)) return false;
  ListBoxRepaintSel(list, oldCurrent, oldTop);
  return true;
}

bool ListBoxScrollKey(LISTBOXDATA& list, WORD key) {
  if (list.IsMultiColumn()) return false;
  const int distance = key == kKeyPageUp || key == kKeyPageDown ? list.Rows() : 1;
  int top = list.top;
  if (key == kKeyUp || key == kKeyPageUp) top = std::max(top - distance, 0);
  if (key == kKeyDown || key == kKeyPageDown) top = std::max(list.LimitedTop(top + distance), top);
  if (top == list.top) return false;
  list.top = top;
  ListBoxPaint(list);
  return true;
}

void ListBoxOnScroll(LISTBOXDATA& list, WORD message, WORD code, int pos) {
  if (message == WM_HSCROLL && list.IsMultiColumn()) {
    OnColumnScroll(list, code, pos);
  } else if (message == WM_VSCROLL || code == SB_THUMBTRACK) {
    OnRowScroll(list, code, pos);
  }
}

// The row just below the last item takes the press too, so that even an empty list follows the
// mouse.
void ListBoxOnPress(LISTBOXDATA& list, POINT point) {
  const POINT cell = ClientCell(list, point);
  if (!list.window.rcClient.Contains(point) || IndexAt(list, cell) > list.Count()) return;
  ChooseAt(list, cell, list.IsMultipleSel() ? SelectMode::kToggle : SelectMode::kSelect);
  SetCapture(list.window.hwnd);
  ListBoxTracking = true;
  ListBoxNotify(list, LBN_SELCHANGE);
}

void ListBoxOnDrag(LISTBOXDATA& list, WORD message, POINT point) {
  if (!ListBoxTracking || CaptureWindow != list.window.hwnd || !MouseLeftButtonDown()) return;
  const int oldCurrent = list.current;
  const POINT cell = ClientCell(list, point);
  if (!list.window.rcClient.Contains(point)) {
    DragOutside(list, cell);
  } else if (message == WM_MOUSEMOVE && cell.y != ListBoxLastRow) {
    ChooseAt(list, cell, SelectMode::kSelect);
  }
  if (list.current != oldCurrent) ListBoxNotify(list, LBN_SELCHANGE);
}

void ListBoxOnRelease() {
  ReleaseCapture();
  ListBoxTracking = false;
  ListBoxLastRow = kNoRow;
}

// A list that notifies nobody acts as if Enter were typed, which a dialog takes as its default.
void ListBoxOnDoubleClick(const LISTBOXDATA& list) {
  if (list.window.parent && list.window.Has(LBS_NOTIFY)) {
    ListBoxNotify(list, LBN_DBLCLK);
  } else {
    PostMessage(list.window.hwnd, WM_CHAR, kKeyEnter, 0);
  }
}

}  // namespace orvex
