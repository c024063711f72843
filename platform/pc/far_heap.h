// The C library's far heap. Its blocks stay valid when the machine is switched on again, and may be
// freed until the process ends.
#pragma once

#include <cstddef>

namespace orvex::pc {

// A zero-filled block, or null when it does not fit Settings::heapBytes.
void* FarAllocate(std::size_t size);

// Null, with the old block intact, when the new size does not fit.
void* FarReallocate(void* block, std::size_t size);

// Ignores null.
void FarFree(void* block);

std::size_t FarSize(const void* block);
std::size_t FarBytesLeft();

// Whether the block is one of the heap's, live; any other memory may be asked about.
bool FarHolds(const void* block);

inline constexpr int kHeapEmpty = -1;
inline constexpr int kHeapSound = -2;
inline constexpr int kHeapBadStart = -3;
inline constexpr int kHeapBadNode = -4;
inline constexpr int kHeapBadPointer = -6;

int CheckFarHeap();

// For tests: how many blocks are live, and ways to run out of memory. `nth` counts the allocations
// from now on, and 1 is the next.
std::size_t LiveBlocks();
void FailAllocation(int nth);
void FailAllocationsFrom(int nth);
void StopFailingAllocations();

// How many allocations have been refused since a failure was last planned.
int RefusedAllocations();

}  // namespace orvex::pc
