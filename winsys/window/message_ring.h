// The ring that holds the queued messages.
#pragma once

#include <cstddef>

#include <orvex/messages.h>

#include "winsys/screen/owned.h"

namespace orvex {

struct QUEUE {
  Buffer<MSG> buffer;
  std::size_t read = 0;  // the index of the oldest message
  std::size_t count = 0;

  [[nodiscard]] std::size_t Room() const { return buffer.size() - count; }
};

inline void QueueInit(QUEUE& queue, std::size_t capacity) {
  queue = {Buffer<MSG>::OfSize(capacity)};
}

inline std::size_t QueueNextIndex(const QUEUE& queue, std::size_t index) {
  return (index + 1) % queue.buffer.size();
}

// Places count from the oldest message.
inline MSG& QueueSlot(const QUEUE& queue, std::size_t place) {
  return queue.buffer[(queue.read + place) % queue.buffer.size()];
}

// False when the ring is full.
inline bool QueuePut(QUEUE& queue, const MSG& msg) {
  if (queue.Room() == 0) return false;
  QueueSlot(queue, queue.count++) = msg;
  return true;
}

inline void QueueDropOldest(QUEUE& queue) {
  queue.read = QueueNextIndex(queue, queue.read);
  --queue.count;
}

// The oldest message that matches, or null.
template <typename Predicate>
MSG* QueueFind(const QUEUE& queue, Predicate matches) {
  for (std::size_t place = 0; place < queue.count; ++place) {
    if (MSG& msg = QueueSlot(queue, place); matches(msg)) return &msg;
  }
  return nullptr;
}

// The others close up, in their order.
template <typename Predicate>
void QueueDropAll(QUEUE& queue, Predicate matches) {
  std::size_t kept = 0;
  for (std::size_t place = 0; place < queue.count; ++place) {
    if (const MSG& msg = QueueSlot(queue, place); !matches(msg)) QueueSlot(queue, kept++) = msg;
  }
  queue.count = kept;
}

}  // namespace orvex
