/*
 * Keeps a list box's items as owned pointers in one block, in the order shown. MakeRoom gets the
 * memory beforehand, so that Insert can't fail halfway. Insert and Remove keep a count of
 * neighbours in the wrong order, and SortedPlace may halve only while it is zero. An item is
 * selected when it carries the current round, so raising the round deselects all without visiting
 * them.
 */
#include "winsys/controls/list_items.h"

#include <algorithm>
#include <utility>

#include <orvex/list_boxes.h>

namespace orvex {

bool ListItems::MakeRoom() { return count_ < kMaxCount && slots_.MakeRoomBeyond(count_); }

int ListItems::Insert(int index, Owned<LBITEM> item) {
  if (count_ == kMaxCount || std::cmp_greater_equal(count_, slots_.size())) return LB_ERRSPACE;
  if (!At(index)) index = count_;
  ++count_;
  std::shift_right(Used().begin() + index, Used().end(), 1);
  slots_[index] = item.release();
  descents_ += DescentsDueTo(index);
  return index;
}

void ListItems::Remove(int index) {
  const Owned<LBITEM> item(At(index));
  if (!item) return;
  // Must come before the shift, while the item still stands between its neighbours.
  descents_ -= DescentsDueTo(index);
  std::shift_left(Used().begin() + index, Used().end(), 1);
  --count_;
}

void ListItems::Clear() {
  std::for_each(Used().begin(), Used().end(), RecordDeleter());
  slots_ = {};
  count_ = 0;
  descents_ = 0;
}

int ListItems::SortedPlace(std::string_view text) const {
  const auto sortsBefore = [text](const LBITEM* item) { return item->text.view() < text; };
  const std::span<LBITEM*> items = Used();
  const auto place = descents_ == 0 ? std::partition_point(items.begin(), items.end(), sortsBefore)
                                    : std::find_if_not(items.begin(), items.end(), sortsBefore);
  return place - items.begin();
}

bool ListItems::IsSelected(int index) const {
  const LBITEM* item = At(index);
  return item && item->selectedIn == round_;
}

void ListItems::Select(int index, bool selected) {
  // Rounds start at 1, so 0 never matches.
  if (LBITEM* item = At(index)) item->selectedIn = selected ? round_ : 0;
}

void ListItems::SelectAll(bool selected) {
  ++round_;
  if (!selected) return;
  for (LBITEM* item : Used()) item->selectedIn = round_;
}

bool ListItems::OutOfOrder(int first, int second) const {
  return At(first) && At(second) && At(second)->text.view() < At(first)->text.view();
}

// How many more descents there are with this item than without it.
int ListItems::DescentsDueTo(int index) const {
  // Putting "a" between "b" and "d" gives 1 + 0 - 0, one more descent. A missing neighbour counts
  // as in order.
  return OutOfOrder(index - 1, index) + OutOfOrder(index, index + 1) -
         OutOfOrder(index - 1, index + 1);
}

}  // namespace orvex
