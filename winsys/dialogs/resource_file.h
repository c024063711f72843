// Reading from the files that hold resources. Nothing in them is trusted.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include <orvex/types.h>

#include "winsys/screen/owned.h"

namespace orvex {

// Fills all of the buffer from a place in a DOS file, or answers false.
bool ReadAt(int file, long position, std::span<BYTE> buffer);

// The same into a new block; none when the file is too short or the size too large for one.
Buffer<BYTE> ReadBlock(int file, long position, std::size_t size);

// Where the block behind the program's load image starts; 0 for none. It is searched only once.
long ResFindInExe(int file);

// The DOS file behind an instance handle from ResOpenFile.
constexpr int FileOf(HINSTANCE instance) { return LOBYTE(instance); }

// ResOpenFile for the loaders' own use, which leaves ResIdFromName with the file that the program
// opened last.
HINSTANCE OpenResourceFile(const char* name);

// Closes a file from ResOpenFile, and lets its names go; nothing for 0.
void CloseResourceFile(HINSTANCE instance);

// The data of a resource; none when it is missing or damaged.
Buffer<BYTE> LoadResource(HINSTANCE instance, const char* name, WORD type);

// Lets go of the file that the cached strings came from.
void ForgetStringFile();

}  // namespace orvex
