// Adding, removing, finding and selecting the items of a list box.
#include <algorithm>
#include <utility>

#include "winsys/controls/control.h"
#include "winsys/controls/list_box.h"
#include "winsys/controls/list_box_data.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

std::string_view TextIn(LPARAM source) { return TextOrEmpty(FromLParam<const char>(source)); }

// Null when memory runs out.
Owned<LBITEM> MakeItem(const LISTBOXDATA& list, LPARAM source) {
  if (!list.HasStrings()) return New<LBITEM>(LBITEM{.data = source});
  Text text = Text::Copy(TextIn(source));
  return text ? New<LBITEM>(LBITEM{.text = std::move(text)}) : nullptr;
}

bool OwnerPutsBefore(const LISTBOXDATA& list, int index, LPARAM newValue) {
  COMPAREITEMSTRUCT request{
      .CtlType = list.OwnerDrawType(),
      .CtlID = list.window.id,
      .hwndItem = list.window.hwnd,
      .itemID1 = LOWORD(index),
      .itemData1 = list.items.At(index)->data,
      .itemID2 = LOWORD(kNoItem),
      .itemData2 = newValue,
  };
  const LONG reply = SendMessage(list.window.hwnd, WM_COMPAREITEM, 0, ToLParam(&request));
  return reply < 0;
}

int SortedPlace(const LISTBOXDATA& list, const LBITEM& item) {
  if (list.HasStrings()) return list.items.SortedPlace(item.text.view());
  int place = 0;
  while (place < list.Count() && OwnerPutsBefore(list, place, item.data)) ++place;
  return place;
}

// The owner may free what the value points to, so it hears of each item once, even if it answers by
// emptying or destroying the list.
void ListBoxNotifyDeleteItem(const LISTBOXDATA& list, int index) {
  LBITEM& item = *list.items.At(index);
  if (std::exchange(item.released, true) || list.HasStrings()) return;
  DELETEITEMSTRUCT notice{
      .CtlType = list.OwnerDrawType(),
      .CtlID = list.window.id,
      .itemID = LOWORD(index),
      .hwndItem = list.window.hwnd,
      .itemData = item.data,
  };
  SendMessage(list.window.hwnd, WM_DELETEITEM, 0, ToLParam(&notice));
}

}  // namespace

// Each allocation may have the owner change the list, or destroy it, while it gives memory back; so
// the place is found once there is room, and a list that was destroyed keeps nothing, since it
// would never release the value.
int ListBoxInsertString(LISTBOXDATA& list, LPARAM source, int index, WORD message) {
  int place = LB_ERRSPACE;
  Owned<LBITEM> item = MakeItem(list, source);
  if (item && list.window.hwnd && list.items.MakeRoom()) {
    const bool sorts = message == LB_ADDSTRING && list.window.Has(LBS_SORT);
    if (sorts && !list.items.At(index)) index = SortedPlace(list, *item);
    if (list.window.hwnd) place = list.items.Insert(index, std::move(item));
  }
  if (place == LB_ERRSPACE) {
    ListBoxNotify(list, LBN_ERRSPACE);
    return place;
  }
  if (list.current >= place) ++list.current;  // the same item stays current
  ListBoxPaint(list);
  return place;
}

bool ListBoxDeleteString(LISTBOXDATA& list, int index) {
  if (!list.items.At(index)) return false;
  ListBoxNotifyDeleteItem(list, index);
  const LBITEM* item = list.items.At(index);
  if (!item || !item->released) return true;  // the owner has seen to it

  list.items.Remove(index);
  if (list.current > index || list.current == list.Count()) --list.current;
  // The view shows items while there are any.
  list.top = list.LimitedTop(list.top);
  list.firstColumn = std::min(list.firstColumn, list.LastColumn());
  ListBoxPaint(list);
  return true;
}

void ListBoxResetContent(LISTBOXDATA& list) {
  for (int index = 0; index < list.Count(); ++index) ListBoxNotifyDeleteItem(list, index);
  list.items.Clear();
}

const char* ListBoxGetItemText(const LISTBOXDATA& list, int index) {
  const LBITEM* item = list.items.At(index);
  return item ? item->text.data() : nullptr;
}

int ListBoxFindPrefix(const LISTBOXDATA& list, LPARAM prefix, int start) {
  for (int index = start; const LBITEM* item = list.items.At(index); ++index) {
    const bool matches = list.HasStrings()
                             ? StartsWithIgnoringCase(item->text.view(), TextIn(prefix))
                             : item->data == prefix;
    if (matches) return index;
  }
  return LB_ERR;
}

void ListBoxClearSel(WINDOW& list) {
  auto* data = list.State<LISTBOXDATA>();
  if (!data) return;
  data->current = kNoItem;
  data->top = 0;
  if (data->IsMultipleSel()) SendMessage(list.hwnd, LB_SETSEL, FALSE, kNoItem);
}

int ListBoxSetCurSel(LISTBOXDATA& list, int index, SelectMode mode) {
  if (index == kNoItem) {
    list.current = kNoItem;
    return 1;
  }
  if (!list.items.At(index)) return LB_ERR;

  if (mode != SelectMode::kDeselect) list.current = index;
  if (list.IsMultipleSel()) {
    const bool selected = mode == SelectMode::kToggle
                              ? SendMessage(list.window.hwnd, LB_GETSEL, index, 0) == 0
                              : mode == SelectMode::kSelect;
    SendMessage(list.window.hwnd, LB_SETSEL, selected, index);
  }
  return index;
}

int ListBoxGetSelItems(const LISTBOXDATA& list, int maximum, int* indexes) {
  if (!list.IsMultipleSel()) return LB_ERR;
  int found = 0;
  for (int index = 0; index < list.Count() && (!indexes || found < maximum); ++index) {
    if (!list.items.IsSelected(index)) continue;
    if (indexes) indexes[found] = index;
    ++found;
  }
  return found;
}

}  // namespace orvex
