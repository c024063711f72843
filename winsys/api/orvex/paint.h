// Repainting, update rectangles, text in windows, and frames.
//
// Each verb keeps one sense (docs/architecture.md has them side by side). Repaint: a window anew,
// its frame, its erased client area and then its children, hidden ones skipped. Redraw: the whole
// screen so. Paint: what a procedure does for a paint message, from the state as it stands. Draw:
// one piece of the look, straight with the writers. Update: what the update rectangle holds, now.
//
// Rows and columns are client cells, and kDefaultAttr stands for the window's default colours. A
// window writes only the cells that it owns, so it can paint as if it were alone on the screen.
#pragma once

#include <array>

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// While it is not 0, this character is left out of a text and the one after it is highlighted: in
// HotKeyAttr or, while that is 0, by toggling the brightness.
inline char HotKeyPrefix = kHotKeyMarker;
inline Attr HotKeyAttr = 0;

inline constexpr int TabWidth = 8;

// As the wParam of WM_ERASEBKGND: lParam points to the client rectangle to erase.
inline constexpr WPARAM kEraseGivenRect = 0xFFFF;

// Clears the screen and repaints the desktop with every window on it, then the open modal dialogs
// and popup menus on top, in one batch.
BOOL RedrawScreen();

// Repaints the frame, the whole client area, erased, and then the children, the frame's scroll bars
// among them, at once. A hidden window is skipped with its tree; inside another repaint the
// children are left to that one. Answers the reply to WM_PAINT, or 1 when there is nothing to
// paint.
LRESULT RepaintWindow(HWND hwnd);

// Has the window erase its whole client area, and answers its reply.
LRESULT WinEraseBackground(HWND hwnd);

// Adds to, or takes from, the one rectangle that waits to be painted. Null is the whole client
// area.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);

// Copies that rectangle and says whether it holds any cell. With `erase` the window erases it now.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);

// Replaces that rectangle; null empties it.
void WinSetUpdateRect(HWND hwnd, const RECT* rect);

// Paints now what the update rectangle holds, with the WM_PAINT that would otherwise wait for an
// empty queue: the window alone, without its frame or children, and only if the rectangle holds a
// cell. An erase asked for is left to BeginPaint.
void UpdateWindow(HWND hwnd);

// Writes one row of text, with tabs expanded, up to the client area's right edge. FALSE for a
// hidden window and for a row that is not the window's to write.
BOOL WinPutString(HWND hwnd, int row, int col, const char* text, Attr attr);
BOOL WinPutStringCentered(HWND hwnd, int row, const char* text, Attr attr);
BOOL WinPutStringRight(HWND hwnd, int row, const char* text, Attr attr);

// Writes any one cell that the window owns, those of its frame included.
BOOL WinPutChar(HWND hwnd, int row, int col, BYTE ch, Attr attr);

// Fill with the window's fill character: the rest of a row, the rest of the client area, and a
// rectangle.
BOOL WinClearToEOL(HWND hwnd, int row, int col, Attr attr);
BOOL WinClearToEnd(HWND hwnd, int row, int col, Attr attr);
BOOL WinFillRect(HWND hwnd, const RECT* rect, Attr attr);

struct FrameChars {
  BYTE top, bottom, left, right, topLeft, bottomLeft, topRight, bottomRight;
};

// A frame style is an index of FrameCharSets. Every style but the first counts as active.
inline constexpr int kFrameInactive = 0;
inline constexpr int kFrameActive = 1;
inline constexpr int kFramePlain = 2;
inline constexpr int kFrameButton = 3;
inline constexpr int kFrameDefaultButton = 4;

inline constexpr std::array<FrameChars, 5> FrameCharSets{{
    {0xC4, 0xC4, 0xB3, 0xB3, 0xDA, 0xC0, 0xBF, 0xD9},
    {0xCD, 0xCD, 0xBA, 0xBA, 0xC9, 0xC8, 0xBB, 0xBC},
    {0x2D, 0x2D, 0x7C, 0xB3, 0x2D, 0x2D, 0x2D, 0x2D},
    {0xC4, 0xCD, 0xB3, 0xBA, 0xDA, 0xD4, 0xB7, 0xBC},
    {0xCD, 0xC4, 0xBA, 0xB3, 0xC9, 0xD3, 0xB8, 0xD9},
}};

// Draws the border in the colours of the window's state, unless the window answers WM_DRAWFRAME
// itself, and paints the frame's scroll bars, unless it is minimised or a repaint, which reaches
// them as children, is under way. Nothing for a window that cannot be seen.
BOOL WinDrawFrame(HWND hwnd, int frameStyle);

// The box and its top row. FALSE for a window without a border or smaller than 3 by 3.
BOOL WinDrawBorder(HWND hwnd, Attr attr, int frameStyle);

// The top row: caption bar or frame line, title and glyphs.
BOOL WinDrawCaption(HWND hwnd, BOOL active);

// Darkens the cells beside a WS_SHADOW window, unless it answers WM_DRAWSHADOW itself.
BOOL WinDrawShadow(HWND hwnd);

}  // namespace orvex
