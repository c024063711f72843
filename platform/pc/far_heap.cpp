// Every block is a host block of its own, so that the host's checkers see each overrun.
#include "platform/pc/far_heap.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/pc/device.h"
#include "platform/pc/machine.h"

namespace orvex::pc {
namespace {

// Stands in front of each block. The seal comes last, where an underrun strikes first.
struct alignas(std::max_align_t) Header {
  Header* previous = nullptr;
  Header* next = nullptr;
  std::size_t size = 0;
  // SealOf derives this from the header's address and size. The links are not covered by it;
  // CheckFarHeap tests `previous` on its own.
  std::uintptr_t seal = 0;
};

// Requests numbered from `first` to `last`, both included, are refused. Numbering starts at 1, so
// the default range of 0 to 0 refuses none.
struct PlannedFailure {
  long allocations = 0;  // since it was planned
  long first = 0;
  long last = 0;
  int refused = 0;
};

struct Heap {
  Header* first = nullptr;
  std::size_t blocks = 0;
  std::size_t bytes = 0;
  // Holds until ResetFarHeap takes the limit from the settings. With this default, a granted size
  // plus its header cannot wrap around in NewBlock.
  std::size_t limit = SIZE_MAX / 2;
  PlannedFailure failure;
};

// The destructors of other globals free their blocks, whichever of them runs last.
static_assert(std::is_trivially_destructible_v<Heap>);
constinit Heap heap;

Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

std::uintptr_t SealOf(const Header& header) {
  return ~(reinterpret_cast<std::uintptr_t>(&header) ^ header.size);
}

// Counts the request even when it is refused. After FailAllocation(2) the first request is judged
// by size alone, the second is refused, and the third is judged by size again.
bool MayGrowBy(std::size_t bytes) {
  PlannedFailure& failure = heap.failure;
  const long nth = ++failure.allocations;
  const bool granted = (nth < failure.first || nth > failure.last) && bytes <= FarBytesLeft();
  if (!granted) ++failure.refused;
  return granted;
}

void* NewBlock(std::size_t size) {
  void* memory = std::calloc(1, sizeof(Header) + size);
  if (!memory) return nullptr;
  auto* header = new (memory) Header{.next = heap.first, .size = size};
  // The seal is computed from the size, so the header must be filled in first.
  header->seal = SealOf(*header);
  if (heap.first) heap.first->previous = header;
  heap.first = header;
  ++heap.blocks;
  heap.bytes += size;
  return header + 1;
}

}  // namespace

void* FarAllocate(std::size_t size) { return MayGrowBy(size) ? NewBlock(size) : nullptr; }

void* FarReallocate(void* block, std::size_t size) {
  if (!block) return FarAllocate(size);
  const std::size_t kept = std::min(size, FarSize(block));
  // Only the growth is charged: going from 100 to 150 bytes asks for 50, and shrinking asks for 0.
  // Even shrinking counts as an allocation that a planned failure can refuse. The block moves on
  // every success, so old pointers into it become invalid.
  void* resized = MayGrowBy(size - kept) ? NewBlock(size) : nullptr;
  if (!resized) return nullptr;
  std::memcpy(resized, block, kept);
  FarFree(block);
  return resized;
}

void FarFree(void* block) {
  if (!block) return;
  Header* header = HeaderOf(block);
  (header->previous ? header->previous->next : heap.first) = header->next;
  if (header->next) header->next->previous = header->previous;
  --heap.blocks;
  heap.bytes -= header->size;
  std::free(header);
}

std::size_t FarSize(const void* block) { return (static_cast<const Header*>(block) - 1)->size; }
// Live bytes can exceed the limit, briefly in FarReallocate or after a reset to a smaller one. The
// minimum then makes this 0 instead of letting the subtraction wrap.
std::size_t FarBytesLeft() { return heap.limit - std::min(heap.bytes, heap.limit); }

bool FarHolds(const void* block) {
  for (const Header* header = heap.first; header; header = header->next) {
    // Compares addresses and never reads through `block`, which may therefore point anywhere.
    if (header + 1 == block) return true;
  }
  return false;
}

int CheckFarHeap() {
  if (!heap.first) return kHeapEmpty;
  const Header* previous = nullptr;
  for (const Header* header = heap.first; header; header = header->next) {
    if (header->seal != SealOf(*header)) return kHeapBadNode;
    if (header->previous != previous) return previous ? kHeapBadPointer : kHeapBadStart;
    previous = header;
  }
  return kHeapSound;
}

std::size_t LiveBlocks() { return heap.blocks; }
void FailAllocation(int nth) { heap.failure = {.first = nth, .last = nth}; }
void FailAllocationsFrom(int nth) { heap.failure = {.first = nth, .last = LONG_MAX}; }
// Every request number is above 0, so the range is empty again. The refusal count stays readable.
void StopFailingAllocations() { heap.failure.last = 0; }
int RefusedAllocations() { return heap.failure.refused; }

// Live blocks stay listed and count against the new limit.
void ResetFarHeap() {
  heap.limit = CurrentSettings().heapBytes;
  heap.failure = {};
}

}  // namespace orvex::pc
