// Painting, showing and hiding scroll bars.
#include <algorithm>
#include <cstdint>

#include <orvex/colors.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>

#include "winsys/controls/control.h"
#include "winsys/controls/scroll_bar.h"
#include "winsys/screen/above.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

constexpr BYTE kGlyphFocusedThumb = 0xFE;

struct PartColors {
  int enabled;
  int disabled;
};

constexpr PartColors kTrackColors{COLOR_SCROLLBAR, COLOR_SCROLLBARDISABLED};
constexpr PartColors kArrowColors{COLOR_SCROLLBARARROW, COLOR_SCROLLBARARROWDISABLED};
constexpr PartColors kThumbColors{COLOR_SCROLLBARTHUMB, COLOR_SCROLLBARTHUMBDISABLED};

Attr SystemAttr(const WINDOW& bar, PartColors colors) {
  return GetSysAttr(0, bar.IsDisabled() ? colors.disabled : colors.enabled);
}

void Put(WINDOW& bar, BarCell cell, BYTE ch, Attr attr) {
  const POINT at = BarLayout(bar).ClientPoint(cell);
  WinPutFrameChar(bar, at.y, at.x, ch, attr);
}

// On the track even when the position lies outside the range.
int ThumbOffset(const SCROLLDATA& data, const BarLayout& layout) {
  const std::int64_t last = layout.LastTrackCell();
  // With last track cell 8 and a range of 1 to 16, position 8 gives 7 * 8 / 15 = 3. Position 1
  // gives 0, which is the arrow's cell, so the next line raises it to 1. The divisor is at least 1
  // because the range may be a single position.
  const std::int64_t offset = (data.pos - data.min) * last / std::max(data.max - data.min, 1);
  // The lower bound is applied last, so on a bar with no track the result is 1, beyond the last
  // track cell. PaintThumb knows such a bar by that.
  return std::max<std::int64_t>(std::min(offset, last), BarLayout::kFirstTrackCell);
}

int PaintThumb(WINDOW& bar) {
  auto& data = bar.Data<SCROLLDATA>();
  const BarLayout layout(bar);
  // Stored even if nothing gets painted, since a press on the track is judged against it.
  data.thumb = ThumbOffset(data, layout);
  if (data.thumb > layout.LastTrackCell()) return data.thumb;  // too short for a track

  const Attr attr = SysColorMode ? SystemAttr(bar, kThumbColors) : ReversedAttr(PaintAttr(bar));
  const BYTE glyph = data.flags & kBarFocused ? kGlyphFocusedThumb : kGlyphThumb;
  for (int across = 0; across < layout.Breadth(); ++across) {
    Put(bar, {data.thumb, across}, glyph, attr);
  }
  return data.thumb;
}

void Paint(WINDOW& bar) {
  // Set before the background is erased, so that the track takes this colour.
  if (SysColorMode) bar.attr = SystemAttr(bar, kTrackColors);
  const FrameDrawScope onFrame;
  WinEraseBackground(bar.hwnd);

  const Attr attr = SysColorMode ? SystemAttr(bar, kArrowColors) : PaintAttr(bar);
  const bool vertical = bar.Data<SCROLLDATA>().IsVertical();
  const BarLayout layout(bar);
  Put(bar, layout.FirstArrow(), vertical ? kGlyphArrowUp : kGlyphArrowLeft, attr);
  Put(bar, layout.LastArrow(), vertical ? kGlyphArrowDown : kGlyphArrowRight, attr);
  // The thumb comes last, because erasing the background would cover it.
  PaintThumb(bar);
}

// Hands the bar's cells over between it and its owner.
void SetHidden(WINDOW& bar, bool hidden) {
  // Painting a bar passes through here each time, so an unchanged state must not rebuild the map
  // or redraw the owner.
  if (bar.Has(WS_HIDDEN) == hidden) return;
  SetBits(bar.style, WS_HIDDEN, hidden);
  const WindowRef owner(bar.parent);
  if (!owner) return;

  WinRebuildOwnerMap();
  // A frame's bar shares its cells with the frame, which is redrawn either way. A control uncovers
  // its owner only when it hides; when it is shown, its own painting fills the cells.
  if (!bar.Has(SBS_CTL)) {
    DrawFrameByFocus(*owner);
  } else if (hidden) {
    RepaintWindow(owner.handle());
  }
}

}  // namespace

void ScrollBarPaint(HWND hwndBar) { PaintIfVisible(hwndBar, Paint); }

int ScrollBarPaintThumb(HWND hwndBar) {
  WINDOW* bar = ResolveScrollBar(hwndBar, SB_CTL);
  return bar ? PaintThumb(*bar) : kNoControl;
}

int ShowScrollBar(HWND hwndBar, int /*bar*/, int show) {
  const WindowRef bar(hwndBar);
  if (!bar) return kNoControl;
  SetHidden(*bar, show == 0);
  // kShowUnpainted makes the bar visible but leaves the painting to the caller.
  if (show != 0 && show != kShowUnpainted) ScrollBarPaint(bar.handle());
  return 1;
}

void RedrawScrollBars(HWND hwnd) {
  const WindowRef owner(hwnd);
  for (const int which : {SB_HORZ, SB_VERT}) {
    // A frame without a bar on this side is passed over.
    if (const WINDOW* bar = owner ? FrameBarOf(*owner, which) : nullptr) RepaintWindow(bar->hwnd);
  }
}

}  // namespace orvex
