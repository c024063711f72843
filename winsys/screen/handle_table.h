// The table behind window, device-context and drawing-object handles.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

#include <orvex/types.h>

#include "winsys/screen/owned.h"

namespace orvex {

// A handle is the number of its slot, from 1. The lowest free slot is used first, and a full table
// doubles. `Holder` is an owning pointer whose get() is null in a free slot.
template <typename Holder, std::size_t kFirstCapacity>
class HandleTable {
 public:
  // The new handle; 0, with the record let go, when there is none or the table cannot grow.
  WORD Add(Holder record) {
    if (!record.get()) return 0;
    Holder* slot = FreeSlot();
    if (slot == slots_.end()) {
      if (!Grow()) return 0;
      slot = FreeSlot();
      if (slot == slots_.end()) return 0;
    }
    *slot = std::move(record);
    return slot - slots_.begin() + 1;
  }

  // Null for a handle that names nothing.
  [[nodiscard]] auto* Find(WORD handle) const {
    return handle >= 1 && handle <= slots_.size() ? slots_[handle - 1].get() : nullptr;
  }

  void Remove(WORD handle) {
    if (Find(handle)) slots_[handle - 1] = Holder();
  }

  [[nodiscard]] std::size_t capacity() const { return slots_.size(); }

 private:
  // A handle stays positive as a signed word, and so clear of the broadcast handle.
  static constexpr std::size_t kLargestCapacity = 0x7FFF;

  [[nodiscard]] Holder* FreeSlot() const {
    return std::find_if(slots_.begin(), slots_.end(), [](const Holder& h) { return !h.get(); });
  }

  bool Grow() {
    const std::size_t wanted = std::clamp(2 * capacity(), kFirstCapacity, kLargestCapacity);
    return wanted > capacity() && slots_.Grow(wanted);
  }

  Buffer<Holder> slots_;
};

}  // namespace orvex
