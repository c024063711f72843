// The memory layer. Blocks come zero-filled and hold at most 65535 bytes; a larger request answers
// null. When the heap is full, WM_COMPACTING goes to the top-level windows: if the last of them
// answers non-zero the request is tried once more and may answer null, and otherwise the program
// ends with "Out of Memory!!!".
#pragma once

#include <cstddef>

#include <orvex/types.h>

namespace orvex {

inline constexpr std::size_t kLargestBlock = 0xFFFF;

// While it is set, emalloc and MyFree check the heap.
inline bool HeapTrace = false;

void* emalloc(std::size_t size);
void* GlobalAlloc(std::size_t size);

// Answers the block in its new size, or null with the old one intact. New bytes are undefined.
void* GlobalReAlloc(void* block, std::size_t size);

// Both give back any block of the memory layer, and ignore null.
void MyFree(void* block);
void GlobalFree(void* block);

// A copy of the text in a block from emalloc, or from GlobalAlloc.
char* EStrDup(const char* text);
char* GStrDup(const char* text);

// Ends the program with "BAD HEAP" if the heap is damaged; otherwise answers the check's code.
int HeapCheck(const char* text);

// Shuts the window system down, says "Out of Memory!!!", waits for a key and exits with code 1.
[[noreturn]] void OutOfMemory();

}  // namespace orvex
