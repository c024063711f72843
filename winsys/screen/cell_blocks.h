// Searching, moving and filling blocks of bytes and cells.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

#include <orvex/cells.h>

namespace orvex {

// Where the byte first occurs among the first `count`, or `count`. Nothing beyond it is read.
inline int MemIndex(const char* bytes, char byte, int count) {
  int index = 0;
  while (index < count && bytes[index] != byte) ++index;
  return index;
}

inline void FarMoveOverlap(void* destination, const void* source, std::size_t bytes) {
  if (bytes != 0) std::memmove(destination, source, bytes);
}

inline void FillCells(std::span<Cell> cells, Cell cell) { std::ranges::fill(cells, cell); }

// Gives each character a cell, but kMaskChar leaves its cell as it is.
inline void StringToCells(Cell* cells, std::string_view text, Attr attr) {
  for (const BYTE ch : text) {
    if (ch != kMaskChar) *cells = {ch, attr};
    ++cells;
  }
}

}  // namespace orvex
