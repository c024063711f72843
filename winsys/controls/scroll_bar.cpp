// Making scroll bars, and turning keys and the mouse into scroll codes for their owners.
#include "winsys/controls/scroll_bar.h"

#include <optional>

#include <orvex/colors.h>
#include <orvex/keys.h>
#include <orvex/scroll_bars.h>

#include "winsys/controls/control.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

constexpr int kInitialMax = 100;

// The last action on any bar, by which a release knows whether it ends a drag.
WORD ScrollBarCode = 0;

// The bar only reports: its own position stays put until someone sets it, as a list box does after
// scrolling. The position travels in the low word and the bar's handle in the high word.
void Notify(WINDOW& bar, WORD code, int pos) {
  const WORD message = bar.Data<SCROLLDATA>().IsVertical() ? WM_VSCROLL : WM_HSCROLL;
  SendMessage(bar.ParentHandle(), message, code, MAKELONG(pos, bar.hwnd));
}

void Step(WINDOW& bar, std::optional<WORD> code) {
  // A press on the thumb has no code, so it tells the owner nothing and leaves ScrollBarCode
  // alone.
  if (!code) return;
  ScrollBarCode = *code;
  Notify(bar, *code, 0);
}

// The owner hears of the thumb only while the pointer is in line with the bar.
void TrackThumb(WINDOW& bar, WORD code, POINT point) {
  // Recorded even when the pointer has strayed out of line, so that the release still counts as
  // the end of a drag.
  ScrollBarCode = code;
  const BarLayout layout(bar);
  const int across = layout.CellAt(point).across;
  if (across >= 0 && across < layout.Breadth()) Notify(bar, code, ScrollPosFromPoint(bar, point));
}

// An arrow is a single cell in the middle of the breadth: on a bar 3 cells wide, only the cell
// with `across` 1 answers.
std::optional<WORD> ArrowCode(WINDOW& bar, POINT point) {
  const BarLayout layout(bar);
  if (layout.CellAt(point) == layout.FirstArrow()) return SB_LINEUP;
  if (layout.CellAt(point) == layout.LastArrow()) return SB_LINEDOWN;
  return std::nullopt;
}

std::optional<WORD> PressCode(WINDOW& bar, POINT point) {
  const BarLayout layout(bar);
  const int along = layout.CellAt(point).along;
  if (along < BarLayout::kFirstTrackCell || along > layout.LastTrackCell()) {
    return ArrowCode(bar, point);
  }
  // This is where the thumb was last painted, hence what the user aimed at. With it at cell 4 of a
  // bar 10 long, a press at 2 pages up, one at 7 pages down, and one at 4 waits for a drag.
  const int thumb = bar.Data<SCROLLDATA>().thumb;
  if (along == thumb) return std::nullopt;
  return along < thumb ? SB_PAGEUP : SB_PAGEDOWN;
}

std::optional<WORD> KeyCode(WORD key) {
  switch (key) {
    case kKeyUp:
    case kKeyLeft: return SB_LINEUP;
    case kKeyDown:
    case kKeyRight: return SB_LINEDOWN;
    case kKeyPageUp: return SB_PAGEUP;
    case kKeyPageDown: return SB_PAGEDOWN;
    case kKeyHome: return SB_TOP;
    case kKeyEnd: return SB_BOTTOM;
    default: return std::nullopt;
  }
}

LRESULT OnKey(WINDOW& bar, WORD message, WORD key, LPARAM shiftState) {
  const std::optional<WORD> code = KeyCode(key);
  if (!code) return NormalProc(bar.hwnd, message, key, shiftState);
  const bool toEnd = key == kKeyHome || key == kKeyEnd;
  // Home and End on a frame's bar are swallowed: the owner isn't told, yet the key counts as
  // handled.
  if (!toEnd || bar.Data<SCROLLDATA>().IsControl()) Step(bar, code);
  return 1;
}

void OnPress(WINDOW& bar, POINT point) {
  // Captured before the owner is told, so that moves and the release reach this bar even when the
  // pointer leaves it. OnDrag relies on this.
  SetCapture(bar.hwnd);
  Step(bar, PressCode(bar, point));
}

void OnDrag(WINDOW& bar, POINT point) {
  if (CaptureWindow == bar.hwnd) TrackThumb(bar, SB_THUMBTRACK, point);
}

void OnRelease(WINDOW& bar, POINT point) {
  ReleaseCapture();
  // After a drag the owner gets the final position, and ScrollBarCode becomes SB_THUMBPOSITION, so
  // the next plain click isn't taken for a drag. Any other release ends with SB_ENDSCROLL and the
  // position the bar already has.
  if (ScrollBarCode == SB_THUMBTRACK) {
    TrackThumb(bar, SB_THUMBPOSITION, point);
  } else {
    Notify(bar, SB_ENDSCROLL, bar.Data<SCROLLDATA>().pos);
  }
}

// A bar whose range is a single position has nothing to scroll, and a minimized parent has no
// place for one.
bool CanShow(WINDOW& bar) {
  return !bar.Data<SCROLLDATA>().IsEmpty() && !(bar.parent && bar.parent->Has(WS_MINIMIZE));
}

void OnPaint(WINDOW& bar) {
  // Going through ShowScrollBar also brings back a bar that was hidden, which painting alone
  // wouldn't do.
  if (CanShow(bar)) ShowScrollBar(bar.hwnd, SB_CTL, TRUE);
}

void ShowFocus(WINDOW& bar, bool gaining) {
  auto& data = bar.Data<SCROLLDATA>();
  // Only a bar that is a control can show the focus; losing it clears the bit in any case. The
  // repaint after it changes the thumb's glyph.
  SetBits(data.flags, kBarFocused, gaining && data.IsControl() && CanShow(bar));
  OnPaint(bar);
}

void OnSysColorChange(const WINDOW& bar, int index) {
  if (index >= COLOR_SCROLLBAR && index <= COLOR_SCROLLBARTHUMB) PaintNow(bar.hwnd);
}

void OnDestroy(WINDOW& bar) {
  const auto& data = bar.Data<SCROLLDATA>();
  if (data.IsControl() || !bar.parent) return;
  // The parent's style must stop claiming a frame bar that is going away. A control never set that
  // style, so it returns above.
  bar.parent->style &= ~(data.IsVertical() ? WS_VSCROLL : WS_HSCROLL);
}

}  // namespace

HWND ScrollBarCreate(HWND parent, const RECT& rect, Attr attr, DWORD style, WORD id) {
  if (!IsWindow(parent)) return 0;
  // A child window is a control; without SBS_CTL, the bar belongs to its parent's frame.
  if (style & WS_CHILD) style |= SBS_CTL;
  const WindowRef bar(
      WinCreateBase(parent, rect, nullptr, attr, style | WS_CLIPSIBLINGS, kClassScrollBar, id));
  if (!bar) return 0;

  bar->fillChar = kGlyphTrack;
  const DWORD flags = (bar->Has(SBS_VERT) ? SB_VERT : SB_HORZ) | (bar->Has(SBS_CTL) ? SB_CTL : 0);
  // The fields left out become 0, so a new bar runs from 0 to 100 and stands at 0.
  bar->Data<SCROLLDATA>() = {.max = kInitialMax, .flags = flags};
  return bar.handle();
}

LRESULT ScrollBarWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef window(hwnd);
  if (!window) return 0;
  WINDOW& bar = *window;
  const POINT point = ToPoint(lParam);

  switch (message) {
    case WM_PAINT: OnPaint(bar); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(bar, wParam); break;
    case WM_SETFOCUS: ShowFocus(bar, true); break;
    case WM_KILLFOCUS: ShowFocus(bar, false); break;
    case WM_CHAR: return OnKey(bar, message, wParam, lParam);
    case WM_LBUTTONDOWN: OnPress(bar, point); break;
    case WM_MOUSEMOVE: OnDrag(bar, point); break;
    // While the button is held, only the arrows repeat; a press on the track pages once.
    case WM_MOUSEREPEAT: Step(bar, ArrowCode(bar, point)); break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: OnRelease(bar, point); break;
    case WM_NCHITTEST: return bar.Data<SCROLLDATA>().IsControl() ? HTCLIENT : HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    case WM_DESTROY: OnDestroy(bar); break;
    default: return NormalProc(hwnd, message, wParam, lParam);
  }
  return 1;
}

}  // namespace orvex
