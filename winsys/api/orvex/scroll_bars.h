// Scroll bars, both those on a window's frame and those that stand alone as controls. A bar reports
// what the user does to its parent, and moves only when it is told to.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Which bar of a window is meant. A window that is a scroll bar always stands for itself.
inline constexpr int SB_CTL = 0x0080;
inline constexpr int SB_VERT = 0x1000;
inline constexpr int SB_HORZ = 0x2000;

// The wParam of WM_VSCROLL and WM_HSCROLL. The high word of lParam is the bar. Its low word is the
// position under the pointer for the thumb codes, the bar's own for SB_ENDSCROLL, and otherwise 0.
inline constexpr WORD SB_BOTTOM = 1;
inline constexpr WORD SB_ENDSCROLL = 2;
inline constexpr WORD SB_LINEDOWN = 3;
inline constexpr WORD SB_LINEUP = 4;
inline constexpr WORD SB_PAGEDOWN = 5;
inline constexpr WORD SB_PAGEUP = 6;
inline constexpr WORD SB_THUMBPOSITION = 7;
inline constexpr WORD SB_THUMBTRACK = 8;
inline constexpr WORD SB_TOP = 9;

// The position, or -1 when there is no such bar.
int GetScrollPos(HWND hwnd, int bar);

// Keeps the position within the range. Answers the one before, or -1 when there is no such bar.
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);

// Answers 1, or -1 when there is no such bar.
int GetScrollRange(HWND hwnd, int bar, int* min, int* max);

// An empty range (min equals max) hides the bar and any other shows it; the position stays as it
// is. Answers 1, or -1 when min is above max or there is no such bar.
int SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);

// As the `show` of ShowScrollBar: show the bar, and leave painting it to the caller.
inline constexpr int kShowUnpainted = -1;

// Shows or hides the scroll-bar window `hwndBar`; `bar` is not used. A bar that it shows is painted
// unless `show` is kShowUnpainted; over one that it hides, the owner's frame is drawn, or the owner
// of a control bar repainted. Answers 1, or -1 for no window.
int ShowScrollBar(HWND hwndBar, int bar, int show);

// The bars on a window's frame, 0 where it has none. FALSE for no window.
BOOL FindScrollBars(HWND hwnd, HWND* horizontal, HWND* vertical);

// Repaints the bars on a window's frame, as RepaintWindow does. The name is kept although it is no
// redraw of the screen.
void RedrawScrollBars(HWND hwnd);

// Paints the bar, erased, with its arrows and thumb, if it can be seen.
void ScrollBarPaint(HWND hwndBar);

// Answers the thumb's distance from the first cell of the bar, or -1 for no scroll bar.
int ScrollBarPaintThumb(HWND hwndBar);

}  // namespace orvex
