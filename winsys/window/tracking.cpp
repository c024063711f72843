// The user moves or sizes a window by its outline.

#include <optional>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/screen.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/screen/saved_screen.h"
#include "winsys/window/min_max.h"
#include "winsys/window/queue.h"
#include "winsys/window/repaint.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr int kSmallestSide = 3;

// The rectangle with the edges that a hit code names put on the pointer.
RECT PullEdges(RECT rect, int hitCode, POINT pointer) {
  const auto hit = [hitCode](int edge, int corner, int otherCorner) {
    return hitCode == edge || hitCode == corner || hitCode == otherCorner;
  };
  if (hit(HTLEFT, HTTOPLEFT, HTBOTTOMLEFT)) rect.left = pointer.x;
  if (hit(HTRIGHT, HTTOPRIGHT, HTBOTTOMRIGHT)) rect.right = pointer.x;
  if (hit(HTTOP, HTTOPLEFT, HTTOPRIGHT)) rect.top = pointer.y;
  if (hit(HTBOTTOM, HTBOTTOMLEFT, HTBOTTOMRIGHT)) rect.bottom = pointer.y;
  return rect;
}

POINT ArrowStep(WORD key) {
  switch (key) {
    case kKeyUp: return {0, -1};
    case kKeyDown: return {0, 1};
    case kKeyLeft: return {-1, 0};
    case kKeyRight: return {1, 0};
    default: return {};
  }
}

bool FitsInto(const RECT& inner, const RECT& outer) {
  return inner.Width() <= outer.Width() && inner.Height() <= outer.Height();
}

class Tracker {
 public:
  Tracker(const WINDOW& window, bool sizing, int pressedCol, int hitCode)
      : window_(window),
        sizing_(sizing),
        hitCode_(hitCode),
        grab_(pressedCol - window.rcWindow.left),
        start_(window.rcWindow),
        current_(start_) {}

  // Asks the window for its limits and shows the outline. False when the screen cannot be saved.
  bool Begin() {
    const WINDOW* parent = WinFromHandle(GetParent(window_.hwnd));
    confined_ = parent != nullptr;
    area_ = parent ? parent->rcClient : ScreenRect();
    limits_ = {.rcMaximized = area_,
               .rcMinimized = RectOfSize(start_.left, start_.top, kSmallestSide, kSmallestSide),
               .rcMaxTrack = area_};
    SendMessage(window_.hwnd, WM_GETMINMAXINFO, 0, ToLParam(&limits_));
    background_ = SavedScreen::Take(area_);
    if (!background_ || window_.hwnd == 0) return false;
    DrawFirstOutline();
    return true;
  }

  // Takes every message until the user has done. Answers the rectangle, unless it was given up.
  std::optional<RECT> Run() {
    while (window_.hwnd != 0) {
      const MSG msg = QueueTakeHead().plain;
      const bool isKey = msg.message == WM_CHAR;
      if (msg.message == WM_LBUTTONUP || (isKey && msg.wParam == kKeyEnter)) return current_;
      if (isKey && msg.wParam == kKeyEscape) break;
      if (isKey) OnKey(msg.wParam);
      if (msg.message == WM_MOUSEMOVE) OnPointer(ToPoint(msg.lParam));
    }
    return std::nullopt;
  }

 private:
  void OnPointer(POINT pointer) {
    if (confined_ && !area_.Contains(pointer)) return;
    Propose(sizing_ ? PullEdges(start_, hitCode_, pointer)
                    : RectOfSize(pointer.x - grab_, pointer.y, start_.Width(), start_.Height()));
  }

  // The keys size at the bottom-right corner, whichever edge the mouse holds.
  void OnKey(WORD key) {
    const POINT step = ArrowStep(key);
    const RECT moved = current_.Moved(step.x, step.y);
    const RECT next =
        sizing_ ? RECT{current_.left, current_.top, moved.right, moved.bottom} : moved;
    if (!confined_ || RectsOverlap(&next, &area_)) Propose(next);
  }

  void Propose(const RECT& rect) {
    if (rect.IsEmpty()) return;
    if (sizing_ && !(FitsInto(limits_.rcMinimized, rect) && FitsInto(rect, limits_.rcMaxTrack))) {
      return;
    }
    current_ = rect;
    background_.Restore();
    DrawOutline(Intersection(rect, area_));
  }

  // A window of one row or column starts with the outline around it, where it can be seen.
  void DrawFirstOutline() const {
    const RECT rect = Intersection(start_, area_);
    if (!rect.IsEmpty()) DrawOutline(rect.Inflated(rect.Width() == 1, rect.Height() == 1));
  }

  void DrawOutline(const RECT& rect) const {
    const Attr attr =
        window_.Has(WS_SYSCOLOR) ? GetSysAttr(0, COLOR_ACTIVEBORDER) : PaintAttr(window_);
    ScrDrawFrame(rect.top, rect.left, rect.bottom, rect.right, attr, kPlainLines);
  }

  const WINDOW& window_;
  bool sizing_;
  int hitCode_;
  int grab_;  // the pointer's distance from the left edge
  RECT start_;
  RECT current_;
  RECT area_;
  bool confined_ = false;  // the area is a parent's, which the window must not leave
  MINMAXINFO limits_;
  SavedScreen background_;
};

}  // namespace

BOOL WinTrackMoveSize(HWND hwnd, WORD mode, int /*row*/, int col, int hitCode) {
  const WindowRef window(hwnd);
  const bool sizing = mode == WM_SIZE;
  if (!window || !window->Has(sizing ? WS_THICKFRAME : WS_DLGFRAME)) return FALSE;
  Tracker tracker(*window, sizing, col, hitCode);
  if (!tracker.Begin()) return FALSE;

  SetCapture(hwnd);
  const WindowRef focus(FocusWindow);
  if (focus) SendMessage(focus.handle(), WM_KILLFOCUS, 0, 0);
  const std::optional<RECT> chosen = tracker.Run();
  ReleaseCapture();

  if (chosen && !chosen->IsEmpty()) {
    WinSetPosition(window.handle(), chosen->top, chosen->left);
    if (sizing) WinSetSize(window.handle(), chosen->Height(), chosen->Width());
  }
  RedrawAfterMove(*window);
  ResumeFocus(focus);
  return TRUE;
}

}  // namespace orvex
