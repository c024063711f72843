// The capture that a press takes, which lasts while a mouse button is down.
#pragma once

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

// The release of the button whose press is being delivered, or 0. A capture taken meanwhile is
// that press's.
inline WORD PressBeingDelivered = 0;

// The release of the button whose press took the capture; 0 for a capture taken otherwise, which
// lasts until it is released.
inline WORD PressCaptureRelease = 0;

// The plain release, for a press in either form; 0 for a message that is no press.
constexpr WORD ReleaseOfPress(WORD message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_NCLBUTTONDOWN: return WM_LBUTTONUP;
    case WM_RBUTTONDOWN:
    case WM_NCRBUTTONDOWN: return WM_RBUTTONUP;
    default: return 0;
  }
}

// Under a capture that a press took, the release after which no button is down reaches the
// capturing window as the release of that press's button, whatever order the buttons were let go
// in: while the other one is held, a button's release comes as WM_MBUTTONUP, which has no window.
// The capture is no longer a press's after that.
void EndPressCapture(MSG& msg);

}  // namespace orvex
