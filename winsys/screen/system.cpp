/*
 * Formats text with the C library, and answers requests for debug output, free memory, the program
 * prefix and block sizes through DOS and the far heap.
 */
#include <cstdio>
#include <span>
#include <string>

#include <orvex/system.h>

#include "platform/pc/dos_files.h"
#include "platform/pc/dos_kernel.h"
#include "platform/pc/far_heap.h"
#include "winsys/screen/ascii.h"

namespace orvex {

int wsprintf(char* buffer, const char* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const int length = wvsprintf(buffer, format, arguments);
  va_end(arguments);
  return length;
}

int wvsprintf(char* buffer, const char* format, std::va_list arguments) {
  // The buffer must have room for the whole result and its NUL, as vsprintf is told no size.
  return std::vsprintf(buffer, format, arguments);
}

int OutputDebugString(const char* text) {
  const std::string line = std::string(TextOrEmpty(text)) + '\n';
  return pc::Write(pc::kAuxiliaryDevice, std::as_bytes(std::span(line)));
}

// DOS refuses a request for all memory, and tells how much it has instead.
DWORD GlobalCompact(DWORD /*minimumFree*/) {
  // BX comes back as the largest single free block in paragraphs, not the sum of all free memory.
  constexpr WORD kAllParagraphs = 0xFFFF;
  return pc::CallDos(pc::kDosAllocate, {.bx = kAllParagraphs}).bx * pc::kParagraphBytes;
}

WORD GetPspSegment(WORD /*value*/) { return pc::CallDos(pc::kDosGetProgramPrefix).bx; }

DWORD FarBlockSize(const void* block) { return pc::FarHolds(block) ? pc::FarSize(block) : 0; }

}  // namespace orvex
