// Which window an input message belongs to.
#pragma once

#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

// The messages for both buttons together are never given a window, unless one of them ends the
// capture of a press and so takes the number of that press's release.
constexpr bool IsRoutedMouseMessage(WORD message) {
  return (message >= WM_MOUSEMOVE && message <= WM_RBUTTONDBLCLK) || message == WM_MOUSEREPEAT;
}

// The focus window, or without one the desktop.
HWND KeyTarget();

// Gives a key, help or mouse message without a window its window and its CompatFlags form, and the
// release that ends a press's capture the number that the capturing window waits for
// (EndPressCapture). It may send messages.
void RouteMessage(MSG& msg);

}  // namespace orvex
