#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/screen.h>

#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

// Two columns look as wide as one row is high.
constexpr int kShadowCols = 2;
constexpr int kShadowRows = 1;

// Where the whole shadow would lie if the window did not stand on it.
RECT CastRect(const WINDOW& window) {
  const RECT& frame = window.rcWindow;
  if (window.flags & WF_SHADOWTOPLEFT) return frame.Moved(-kShadowCols, -kShadowRows);
  if (window.flags & WF_SHADOWBOTTOMLEFT) return frame.Moved(-kShadowCols, kShadowRows);
  if (window.flags & WF_SHADOWTOPRIGHT) return frame.Moved(kShadowCols, -kShadowRows);
  return frame.Moved(kShadowCols, kShadowRows);
}

}  // namespace

RECT RectWithShadow(const WINDOW& window) {
  return window.Has(WS_SHADOW) ? Union(window.rcWindow, CastRect(window)) : window.rcWindow;
}

BOOL WinDrawShadow(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window || !window->Has(WS_SHADOW) || window->Has(WS_MINIMIZE) || !IsVisible(*window))
    return FALSE;
  if (SendMessage(hwnd, WM_DRAWSHADOW, 0, 0) != 0) return TRUE;

  const auto [left, above, covered, below, right] =
      SplitRectAroundHole(CastRect(*window), window->rcWindow);
  for (const RECT& strip : {left, above, below, right}) {
    VidSetRectAttr(window.handle(), &strip, kGlyphShadow, GetSysAttr(0, COLOR_SHADOW));
  }
  return TRUE;
}

}  // namespace orvex
