// The drawing state that frames and controls set while they paint.
#pragma once

#include <orvex/cells.h>
#include <orvex/paint.h>

#include "winsys/screen/scoped_value.h"

namespace orvex {

// While it is not 0, text reaches the right border and the rows below the client area, and a
// window's visible rectangle takes in its frame.
inline int FrameDrawDepth = 0;

class [[nodiscard]] FrameDrawScope {
 private:
  ScopedValue<int> depth_{FrameDrawDepth, FrameDrawDepth + 1};
};

// Texts show their hot keys in `attr`. Afterwards the marker is an ordinary character.
class [[nodiscard]] HotKeyScope {
 public:
  explicit HotKeyScope(Attr attr) : attr_(HotKeyAttr, attr) { HotKeyPrefix = kHotKeyMarker; }
  ~HotKeyScope() { HotKeyPrefix = 0; }

 private:
  ScopedValue<Attr> attr_;
};

// Texts show the marker like any other character, as those that a user supplied must.
class [[nodiscard]] LiteralTextScope {
 private:
  ScopedValue<char> prefix_{HotKeyPrefix, '\0'};
};

}  // namespace orvex
