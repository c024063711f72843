// The state of a list box, and the operations on it that its files share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include <orvex/buttons.h>
#include <orvex/list_boxes.h>

#include "winsys/controls/list_items.h"
#include "winsys/window/class_record.h"
#include "winsys/window/window_record.h"

namespace orvex {

inline constexpr int kNoItem = -1;

struct LISTBOXDATA : ControlState {
  explicit LISTBOXDATA(WINDOW& list) : window(list) {}

  WINDOW& window;
  WindowRef combo;  // the combo box that it belongs to, even while it is not that one's child
  ListItems items;
  int current = kNoItem;
  int top = 0;          // the item on the first row of a single column
  int firstColumn = 0;  // the first in view of several columns
  int columnWidth = 0;
  Buffer<WORD> tabStops;

  [[nodiscard]] int Count() const { return items.count(); }
  [[nodiscard]] bool IsMultiColumn() const { return window.Has(LBS_MULTICOLUMN); }
  [[nodiscard]] bool IsMultipleSel() const { return window.Has(LBS_MULTIPLESEL); }
  [[nodiscard]] bool HasStrings() const {
    return !window.Has(LBS_OWNERDRAW) || window.Has(LBS_HASSTRINGS);
  }

  [[nodiscard]] bool IsHighlighted(int index) const {
    return IsMultipleSel() ? items.IsSelected(index) : items.At(index) && index == current;
  }

  // Never 0, however small the list is. Until a width is set, one column fills the list.
  [[nodiscard]] int Rows() const { return std::max(window.rcClient.Height(), 1); }
  [[nodiscard]] int Width() const { return std::max(window.rcClient.Width(), 1); }
  [[nodiscard]] int ColumnWidth() const { return columnWidth > 0 ? columnWidth : Width(); }

  // The nearest top that leaves no row empty while an item is out of view.
  [[nodiscard]] int LimitedTop(int wanted) const {
    return std::max(std::min(wanted, Count() - Rows()), 0);
  }

  // The column of the last item, of several.
  [[nodiscard]] int LastColumn() const { return std::max(Count() - 1, 0) / Rows(); }

  // The CtlType of its requests to its owner.
  [[nodiscard]] WORD OwnerDrawType() const {
    return window.classId == kClassListBox ? ODT_LISTBOX : kOwnerDrawnDerivedList;
  }
};

// Posts the code to the parent of a list with LBS_NOTIFY.
void ListBoxNotify(const LISTBOXDATA& list, WORD code);

// The contents. A `source` or a `prefix` is a text, or the value itself for a list without strings.

// Before the item at `index`. When there is none: in sorted order for LB_ADDSTRING in a list with
// LBS_SORT, and otherwise last. Answers the new item's index, or LB_ERRSPACE with nothing kept. The
// current item stays the same item.
int ListBoxInsertString(LISTBOXDATA& list, LPARAM source, int index, WORD message);

// False when there is no such item. The current item stays the same item, or the next one takes its
// place (the one before at the end), and the view still shows items while there are any.
bool ListBoxDeleteString(LISTBOXDATA& list, int index);

// Drops all items, and leaves the current item and the view to the caller.
void ListBoxResetContent(LISTBOXDATA& list);

// Null for a list without strings and when there is no such item.
const char* ListBoxGetItemText(const LISTBOXDATA& list, int index);

// The first match from `start` on, without regard to case and without wrapping round; or LB_ERR.
int ListBoxFindPrefix(const LISTBOXDATA& list, LPARAM prefix, int start);

// The selection.

// What happens to an item of a multiple-selection list. Deselecting does not make it current.
enum class SelectMode : BYTE { kDeselect, kSelect, kToggle };

// Answers the index, 1 for kNoItem, or LB_ERR with nothing changed. Paints nothing.
int ListBoxSetCurSel(LISTBOXDATA& list, int index, SelectMode mode);

// Stores at most `maximum` indexes and answers how many, or without an array counts them all.
// LB_ERR for a single-selection list.
int ListBoxGetSelItems(const LISTBOXDATA& list, int maximum, int* indexes);

// The display. Nothing is painted while the list is hidden or has LBS_NOREDRAW.

// Paints the items in view, and brings the scroll bars in step. The frame is left alone.
void ListBoxPaint(LISTBOXDATA& list);

// The same while the list has LBS_NOREDRAW, for a change that must show at once.
void ListBoxPaintEvenUnredrawn(LISTBOXDATA& list);

// Brings the current item into view, and paints no more than has changed since the caller saw that
// current item and that top: the page when it scrolled, else the items whose marks changed. The
// name is kept although it is no repaint: nothing is erased, and the frame is left alone.
void ListBoxRepaintSel(LISTBOXDATA& list, int oldCurrent, int oldTop);

void ListBoxSyncScrollBars(const LISTBOXDATA& list);

// Puts the frame's scroll bars where the list's size has them.
void ListBoxPlaceScrollBars(const LISTBOXDATA& list);

// The input. Points are screen cells.

// Whether the key counts as a change of the selection.
bool ListBoxOnKey(LISTBOXDATA& list, WORD key);

// Moves the view of a single column as an arrow or page key says. False when it stays.
bool ListBoxScrollKey(LISTBOXDATA& list, WORD key);

void ListBoxOnScroll(LISTBOXDATA& list, WORD message, WORD code, int pos);
void ListBoxOnPress(LISTBOXDATA& list, POINT point);
void ListBoxOnDrag(LISTBOXDATA& list, WORD message, POINT point);
void ListBoxOnRelease();
void ListBoxOnDoubleClick(const LISTBOXDATA& list);

}  // namespace orvex
