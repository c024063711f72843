// The characters that box outlines are drawn with.
#pragma once

#include <orvex/types.h>

namespace orvex {

struct LineSet {
  BYTE horizontal;
  BYTE vertical;
  BYTE topLeft;
  BYTE bottomLeft;
  BYTE topRight;
  BYTE bottomRight;
};

// kSingleLines, kDoubleLines or kPlainLines, as SetFrameChars last left them. An unknown set
// counts as kSingleLines.
const LineSet& FrameLines(int lineSet);

}  // namespace orvex
