// Formatting, debugging output, and facts about the running program.
#pragma once

#include <cstdarg>

#include <orvex/types.h>

namespace orvex {

// The standard library's formatter, into a buffer that has the room. Both answer the length.
[[gnu::format(printf, 2, 3)]] int wsprintf(char* buffer, const char* format, ...);
[[gnu::format(printf, 2, 0)]] int wvsprintf(char* buffer, const char* format,
                                            std::va_list arguments);

// Writes a line to the auxiliary device, which is standard error: `prog 2>log` keeps the lines in
// a file. While the program's screen is on the terminal that standard error goes to as well, they
// are dropped. Control bytes other than tabs and line ends show as \xNN. Answers the bytes written,
// or -1.
int OutputDebugString(const char* text);

// The bytes in DOS's largest free block. The argument is ignored.
DWORD GlobalCompact(DWORD minimumFree);

// The segment of the program's prefix. The argument is ignored.
WORD GetPspSegment(WORD value);

// The size of a block of the memory layer; 0 for null and for memory that is no such block.
DWORD FarBlockSize(const void* block);

}  // namespace orvex
