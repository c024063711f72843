#include <algorithm>
#include <array>

#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/screen.h>

#include "winsys/screen/above.h"
#include "winsys/window/covered_screen.h"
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

// The row that the cast puts beyond the window's top or bottom, and the two columns beside the
// window, however narrow it is, over the rows that the cast and the window share.
std::array<RECT, 2> ShadowStrips(const WINDOW& window) {
  const RECT& frame = window.rcWindow;
  const RECT cast = CastRect(window);
  const int row = cast.top < frame.top ? cast.top : cast.bottom;
  const int firstCol = cast.left < frame.left ? frame.left - kShadowCols : frame.right + 1;
  return {RECT{cast.left, row, cast.right, row},
          RECT{firstCol, std::max(cast.top, frame.top), firstCol + kShadowCols - 1,
               std::min(cast.bottom, frame.bottom)}};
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

  const Attr attr = GetSysAttr(0, COLOR_SHADOW);
  for (const RECT& strip : ShadowStrips(*window)) {
    if (AnyScreenCovered()) {
      NoteRecolor(*window, Intersection(strip, WinShadowBounds(window.handle())), attr);
    }
    VidSetRectAttr(window.handle(), &strip, kGlyphShadow, attr);
  }
  return TRUE;
}

}  // namespace orvex
