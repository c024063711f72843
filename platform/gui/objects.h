// The handles of brushes. The platform's start above the numbers that stand for system colours.
#pragma once

#include <orvex_gui/types.h>

namespace orvex::gui {

inline constexpr HANDLE kLastColorBrush = 0x20;

constexpr HANDLE PlatformObject(HANDLE object) { return object ? object + kLastColorBrush : 0; }

constexpr HANDLE NativeObject(HANDLE object) {
  return object > kLastColorBrush ? object - kLastColorBrush : 0;
}

}  // namespace orvex::gui
