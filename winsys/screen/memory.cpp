#include <array>
#include <cstdio>

#include <orvex/keyboard.h>
#include <orvex/memory.h>
#include <orvex/message_queue.h>
#include <orvex/video.h>

#include "platform/pc/dos_kernel.h"
#include "platform/pc/far_heap.h"
#include "platform/pc/machine.h"
#include "winsys/screen/above.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/owned.h"
#include "winsys/screen/scoped_value.h"

namespace orvex {
namespace {

constexpr WPARAM kCompactingRatio = 8;
constexpr int kFailureExitCode = 1;

using TraceLine = std::array<char, 96>;

// While the windows are being asked for memory, or the program is ending for want of it, a request
// that fails just fails: asking again would never end.
bool memoryIsShort = false;

bool WindowsGaveMemoryBack() {
  const ScopedValue asking(memoryIsShort, true);
  return SendMessage(HWND_BROADCAST, WM_COMPACTING, kCompactingRatio, 0) != 0;
}

// Resizes a block, or makes one from null.
void* Obtain(void* block, std::size_t size) {
  void* obtained = pc::FarReallocate(block, size);
  if (obtained || memoryIsShort) return obtained;
  if (!WindowsGaveMemoryBack()) OutOfMemory();
  return pc::FarReallocate(block, size);
}

// The heap's own two words about a block are those of its size.
void TraceAllocation(void* block, std::size_t size) {
  TraceLine line{};
  std::snprintf(line.data(), line.size(), "EMALLOC s [%08lx]  s-2 [%x]  s-4 [%u]  n [%d]\r\n",
                ToLParam(block), HIWORD(size), LOWORD(size), static_cast<int>(size));
  HeapCheck(line.data());
}

void TraceRelease(void* block) {
  const std::size_t size = pc::FarSize(block);
  TraceLine line{};
  std::snprintf(line.data(), line.size(), "MYFREE s [%08lx]  s-2 [%x]  s-4 [%u]\r\n",
                ToLParam(block), HIWORD(size), LOWORD(size));
  HeapCheck(line.data());
}

char* Duplicate(std::string_view text, void* (*allocate)(std::size_t)) {
  auto* copy = static_cast<char*>(allocate(text.size() + 1));
  if (copy) text.copy(copy, text.size());
  return copy;
}

}  // namespace

void* AllocateBlock(std::size_t size) {
  void* block = Obtain(nullptr, size);
  if (HeapTrace && block) TraceAllocation(block, size);
  return block;
}

void* emalloc(std::size_t size) { return size <= kLargestBlock ? AllocateBlock(size) : nullptr; }
void* GlobalAlloc(std::size_t size) { return GlobalReAlloc(nullptr, size); }

void* GlobalReAlloc(void* block, std::size_t size) {
  return size <= kLargestBlock ? Obtain(block, size) : nullptr;
}

void MyFree(void* block) {
  if (HeapTrace && block) TraceRelease(block);
  pc::FarFree(block);
}

void GlobalFree(void* block) { pc::FarFree(block); }

char* EStrDup(const char* text) { return Duplicate(TextOrEmpty(text), emalloc); }
char* GStrDup(const char* text) { return Duplicate(TextOrEmpty(text), GlobalAlloc); }

int HeapCheck(const char* /*text*/) {
  const int code = pc::CheckFarHeap();
  if (code == pc::kHeapSound) return code;

  HeapTrace = false;  // the way out frees blocks too
  ClearScreen(kPlainAttr);
  SetHwCursorPos(0, 0);
  TraceLine line{};
  std::snprintf(line.data(), line.size(), "BAD HEAP rc = %d\n", code);
  pc::Print(line.data());
  pc::Exit(kFailureExitCode, line.data());
}

void OutOfMemory() {
  memoryIsShort = true;
  WinSysExit();
  pc::Print("\a\aOut of Memory!!!\n");
  KbdGetKey();
  pc::Exit(kFailureExitCode);
}

}  // namespace orvex
