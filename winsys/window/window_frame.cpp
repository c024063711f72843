#include "winsys/window/window_frame.h"

#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/screen.h>
#include <orvex/scroll_bars.h>
#include <orvex/windows.h>

#include "winsys/window/class_record.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/repaint.h"
#include "winsys/window/text_output.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

constexpr int kSmallestBox = 3;

bool IsPushButton(const WINDOW& window) {
  return RootClass(window) == kClassButton || RootClass(window) == kClassPushButton;
}

const FrameChars& CharsOf(const WINDOW& window, int frameStyle) {
  if (frameStyle < 0 || frameStyle >= std::ssize(FrameCharSets)) frameStyle = kFrameActive;
  if (frameStyle == kFrameActive && IsPushButton(window)) frameStyle = kFrameButton;
  return FrameCharSets[frameStyle];
}

Attr LineAttr(const WINDOW& window, bool active) {
  if (!window.Has(WS_SYSCOLOR)) return window.attr;
  if (window.IsDisabled()) return GetSysAttr(0, COLOR_DISABLEDBORDER);
  return GetSysAttr(0, active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
}

// A button's outline and a group frame are the control itself, and take its colours.
Attr BorderAttr(const WINDOW& window, bool active) {
  const bool isOutline = RootClass(window) == kClassPushButton || IsFrameOnly(window);
  return isOutline && window.Has(WS_SYSCOLOR) ? kDefaultAttr : LineAttr(window, active);
}

int TitleColor(const WINDOW& window) {
  const bool disabled = window.IsDisabled();
  if (IsFrameOnly(window)) return disabled ? COLOR_DISABLED : COLOR_WINDOWTEXT;
  switch (RootClass(window)) {
    case kClassListBox: return disabled ? COLOR_LISTBOXDISABLED : COLOR_LISTBOX;
    case kClassEdit: return disabled ? COLOR_EDITDISABLED : COLOR_EDIT;
    default: return COLOR_CAPTIONTEXT;
  }
}

Attr TitleAttr(const WINDOW& window) {
  if (window.Has(WS_CAPTION)) return kPlainAttr;
  return window.Has(WS_SYSCOLOR) ? GetSysAttr(0, TitleColor(window)) : window.attr;
}

void PutCell(const WINDOW& window, int col, int row, BYTE ch, Attr attr) {
  WinFillOwnedCells(window, {col, row, col, row}, ch, attr);
}

// A row of the frame, between its corners.
RECT LineAt(const RECT& frame, int row) { return {frame.left + 1, row, frame.right - 1, row}; }
RECT SideAt(const RECT& frame, int col) { return {col, frame.top + 1, col, frame.bottom - 1}; }

void DrawCaptionBar(const WINDOW& window, bool active) {
  WinFillOwnedCells(window, RectTopPart(window.rcWindow, window.rcWindow.top),
                    active ? kGlyphActiveCaption : kGlyphInactiveCaption,
                    GetSysAttr(0, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
}

void DrawTitle(const WINDOW& window) {
  if (window.text.view().empty() || IsPushButton(window)) return;
  const FrameDrawScope inFrame;
  const HotKeyScope hotKeys(GetSysAttr(0, COLOR_CAPTIONHOTKEY));
  WinPutStringCentered(window.hwnd, window.rcWindow.top - window.rcClient.top, window.text.c_str(),
                       TitleAttr(window));
}

void DrawGlyphs(const WINDOW& window) {
  const auto put = [&](int col, BYTE glyph) {
    PutCell(window, col, window.rcWindow.top, glyph, GetSysAttr(0, COLOR_CAPTIONGLYPH));
  };
  // A list box has other uses for the style bits of the two boxes.
  if (RootClass(window) != kClassListBox) {
    if (window.Has(WS_MINIMIZEBOX) && !window.Has(WS_MINIMIZE)) {
      put(window.rcClient.right, kGlyphMinimize);
    }
    if (window.Has(WS_MAXIMIZEBOX)) {
      put(window.rcClient.right + 1, window.Has(WS_MAXIMIZE) ? kGlyphRestore : kGlyphMaximize);
    }
  }
  if (HasSysMenuStyle(window)) put(window.rcWindow.left, kGlyphSystemMenu);
}

void DrawTopRow(const WINDOW& window, int frameStyle, Attr attr) {
  if (window.Has(WS_CAPTION)) {
    WinDrawCaption(window.hwnd, frameStyle == kFramePlain || WinAlwaysActive(window.hwnd));
  } else if (IsPushButton(window)) {
    WinFillOwnedCells(window, LineAt(window.rcWindow, window.rcWindow.top),
                      CharsOf(window, frameStyle).top, attr);
  } else {
    // The window's state already says what the row is to show: SetFocus and activation set
    // FocusWindow and ActiveWindow before they send WM_SETFOCUS or WM_NCACTIVATE, and SetFocus
    // clears FocusWindow before it sends WM_KILLFOCUS. An inactive frame stays inactive even so,
    // for a window that is drawn so while it is still the active one; a menu's row never shows it.
    const bool active = frameStyle != kFrameInactive && !window.IsMenu() && LooksActive(window);
    WinDrawCaption(window.hwnd, active);
  }
}

bool IsShowing(const WindowRef& bar) { return bar && !bar->Has(WS_HIDDEN); }

void DrawBottomAndSides(const WINDOW& window, const FrameChars& chars, Attr attr) {
  const bool hasBars = window.Has(WS_VSCROLL | WS_HSCROLL) && !window.Has(WS_MINIMIZE);
  const FrameBars bars = hasBars ? FrameBarsOf(window) : FrameBars{};
  const RECT& frame = window.rcWindow;
  if (!IsShowing(bars.horizontal)) {
    WinFillOwnedCells(window, LineAt(frame, frame.bottom), chars.bottom, attr);
  }
  WinFillOwnedCells(window, SideAt(frame, frame.left), chars.left, attr);
  if (!IsShowing(bars.vertical)) {
    WinFillOwnedCells(window, SideAt(frame, frame.right), chars.right, attr);
  }
}

void DrawDefaultFrame(const WINDOW& window, int frameStyle) {
  const Attr attr = BorderAttr(window, frameStyle != kFrameInactive);
  const RECT& frame = window.rcWindow;
  if (RootClass(window) == kClassEdit && frame.Height() == 1) {
    PutCell(window, frame.left, frame.top, kGlyphFieldOpen, attr);
    PutCell(window, frame.right, frame.top, kGlyphFieldClose, attr);
  } else {
    WinDrawBorder(window.hwnd, attr, frameStyle);
  }
}

void PaintFrameBars(const WINDOW& window) {
  const FrameBars bars = FrameBarsOf(window);
  for (const WindowRef& bar : {bars.horizontal, bars.vertical}) {
    if (bar && IsVisible(*bar)) PaintNow(bar.handle());
  }
}

}  // namespace

FrameBars FrameBarsOf(const WINDOW& window) {
  HWND horizontal = 0;
  HWND vertical = 0;
  FindScrollBars(window.hwnd, &horizontal, &vertical);
  return {WindowRef(horizontal), WindowRef(vertical)};
}

bool LooksActive(const WINDOW& window) {
  return (window.flags & WF_ALWAYSACTIVE) || window.hwnd == FocusWindow ||
         window.hwnd == ActiveWindow;
}

BOOL WinDrawFrame(HWND hwnd, int frameStyle) {
  const WindowRef window(hwnd);
  if (!window || !IsVisible(*window)) return TRUE;
  const FrameDrawScope inFrame;
  if (window->Has(WS_BORDER) && SendMessage(hwnd, WM_DRAWFRAME, frameStyle, 0) == 0) {
    DrawDefaultFrame(*window, frameStyle);
  }
  // A batch means a repaint, which reaches the bars as children.
  if (!window->Has(WS_MINIMIZE) && !ScreenBatchActive) PaintFrameBars(*window);
  return TRUE;
}

BOOL WinDrawBorder(HWND hwnd, Attr attr, int frameStyle) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || !window->Has(WS_BORDER)) return FALSE;
  const RECT& frame = window->rcWindow;
  if (frame.Width() < kSmallestBox || frame.Height() < kSmallestBox) return FALSE;

  const FrameChars& chars = CharsOf(*window, frameStyle);
  PutCell(*window, frame.left, frame.top, chars.topLeft, attr);
  PutCell(*window, frame.right, frame.top, chars.topRight, attr);
  PutCell(*window, frame.left, frame.bottom, chars.bottomLeft, attr);
  PutCell(*window, frame.right, frame.bottom, chars.bottomRight, attr);
  DrawTopRow(*window, frameStyle, attr);
  DrawBottomAndSides(*window, chars, attr);
  return TRUE;
}

BOOL WinDrawCaption(HWND hwnd, BOOL active) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->Has(WS_HIDDEN) || window->rcWindow.Width() < 1) return FALSE;
  if (window->Has(WS_CAPTION)) {
    DrawCaptionBar(*window, active);
  } else {
    WinFillOwnedCells(*window, LineAt(window->rcWindow, window->rcWindow.top),
                      CharsOf(*window, active ? kFrameActive : kFrameInactive).top,
                      LineAttr(*window, active));
  }
  DrawTitle(*window);
  DrawGlyphs(*window);
  return TRUE;
}

}  // namespace orvex
