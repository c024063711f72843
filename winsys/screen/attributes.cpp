/*
 * Swaps an attribute's two colours and clears bit 7 of the result unless bright backgrounds are
 * on.
 */
#include <orvex/cells.h>
#include <orvex/state.h>

namespace orvex {

Attr WithoutBlink(Attr attr) {
  constexpr Attr kBlink = 0x80;
  return SysStateFlags & kStateBrightBackgrounds ? attr : attr & ~kBlink;
}

Attr ReversedAttr(Attr attr) { return WithoutBlink(MakeAttr(Foreground(attr), Background(attr))); }

}  // namespace orvex
