// The string writer, for callers that know the length of their text.
#pragma once

#include <string_view>

#include <orvex/cells.h>

namespace orvex {

// While FillToEnd is above 0, the writer fills the rest of its run with FillChar.
inline BYTE FillChar = ' ';
inline int FillToEnd = 0;

// The attribute that the string writer stores for `attr`.
Attr WrittenAttr(Attr attr);

// As VidWriteString, but a NUL is a character like any other.
void VidWriteText(int row, int col, int lastCol, Attr attr, std::string_view text);

}  // namespace orvex
