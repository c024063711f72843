// The items of a list box, and which of them are selected.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include <orvex/types.h>

#include "winsys/screen/owned.h"

namespace orvex {

struct LBITEM {
  Text text;  // none in a list without strings
  LPARAM data = 0;
  std::uint64_t selectedIn = 0;  // the round of selecting in which it was chosen
  bool released = false;         // its owner has been told that it goes
};

// Reaching an item, adding one at the end and deselecting all take constant time.
class ListItems {
 public:
  static constexpr int kMaxCount = INT16_MAX;

  ListItems() = default;
  ListItems(const ListItems&) = delete;
  ListItems& operator=(const ListItems&) = delete;
  ~ListItems() { Clear(); }

  [[nodiscard]] int count() const { return count_; }

  // Null when there is no such item. The pointer is good until the next message.
  [[nodiscard]] LBITEM* At(int index) const {
    return index >= 0 && index < count_ ? slots_[index] : nullptr;
  }

  // Room for one more item, which may broadcast WM_COMPACTING. False when memory runs out or the
  // list holds all that it can.
  [[nodiscard]] bool MakeRoom();

  // Puts the item before the one at `index`, or last when there is no such item, without asking for
  // memory. Answers where it went, or LB_ERRSPACE, keeping nothing, when there is no room for it.
  int Insert(int index, Owned<LBITEM> item);

  void Remove(int index);
  void Clear();

  // The index of the first item whose text does not sort before this one, or else the count. While
  // the items are in order it is found by halving.
  [[nodiscard]] int SortedPlace(std::string_view text) const;

  // An index without an item is never selected.
  [[nodiscard]] bool IsSelected(int index) const;
  void Select(int index, bool selected);
  void SelectAll(bool selected);

 private:
  [[nodiscard]] std::span<LBITEM*> Used() const { return slots_.span().first(count_); }
  [[nodiscard]] bool OutOfOrder(int first, int second) const;
  [[nodiscard]] int DescentsDueTo(int index) const;

  Buffer<LBITEM*> slots_;  // bare pointers, so that making a gap is one block move
  int count_ = 0;
  int descents_ = 0;  // the neighbours that stand in the wrong order
  std::uint64_t round_ = 1;
};

}  // namespace orvex
