// Where a window lies, whether it shows, and the calls that change either.
//
// A window's two rectangles are kept in screen cells. Client cells count from the top-left cell of
// the client area, so negative ones lie on the menu bar and the frame.
#pragma once

#include <array>
#include <cstdint>

#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// Commands of ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_RESTORE = 4;

// Flags of SetWindowPos.
inline constexpr WORD SWP_NOSIZE = 0x0001;
inline constexpr WORD SWP_NOMOVE = 0x0002;
inline constexpr WORD SWP_NOZORDER = 0x0004;
inline constexpr WORD SWP_NOREDRAW = 0x0008;
inline constexpr WORD SWP_NOACTIVATE = 0x0010;  // accepted, to no effect
inline constexpr WORD SWP_DRAWFRAME = 0x0020;
inline constexpr WORD SWP_SHOWWINDOW = 0x0040;
inline constexpr WORD SWP_HIDEWINDOW = 0x0080;

// What WM_GETMINMAXINFO proposes, for the window to change. Each occasion fills its own fields.
struct MINMAXINFO {
  std::array<WORD, 4> reserved1{};
  RECT rcMaximized;  // maximising: where the window goes; tracking: the area, for information
  std::array<WORD, 4> reserved2{};
  RECT rcMinimized;  // minimising: where the icon goes; tracking: the smallest size
  RECT rcMaxTrack;   // tracking: the largest size
  std::int16_t iconHeight = 0;
  std::int16_t iconWidth = 0;
  std::int16_t iconRow = 0;
  std::int16_t iconCol = 0;
};

// The rectangles in screen cells; EmptyRect for a handle that names no window.
void GetWindowRect(HWND hwnd, RECT* rect);
RECT WinGetClientScreenRect(HWND hwnd);

// The client area in its own cells: {0, 0, width - 1, height - 1}.
void GetClientRect(HWND hwnd, RECT* rect);

void ClientToScreen(HWND hwnd, POINT* point);
void ScreenToClient(HWND hwnd, POINT* point);
void ClientRectToScreen(HWND hwnd, RECT* rect);
void ScreenRectToClient(HWND hwnd, RECT* rect);

// Grows a client rectangle into the rectangle of a window of that style.
void AdjustWindowRect(RECT* rect, DWORD style, BOOL hasMenu);

// Shrinks a copy of the window's rectangle by its border, its frame bars and its menu bar.
void WinDefNcCalcSize(HWND hwnd, RECT* rect);

// Brings the client rectangle up to date after a change of the rectangle, style or menu bar.
BOOL WinRecalcClientRect(HWND hwnd);

// Stores the rectangle as it is: no child moves, and the window hears nothing of it.
BOOL WinSetRect(HWND hwnd, RECT rect);

// Move the top-left cell to a screen cell, with all that belongs to the window, and send WM_MOVE.
// Neither repaints, and WinMoveTree leaves the owner map to its caller too.
BOOL WinMoveTree(HWND hwnd, int row, int col);
BOOL WinSetPosition(HWND hwnd, int row, int col);

// Size the window from its top-left cell, and answer its reply to WM_SIZE. Neither repaints, and
// WinResize leaves the owner map to its caller too.
LRESULT WinResize(HWND hwnd, int height, int width);
LRESULT WinSetSize(HWND hwnd, int height, int width);

// Moves and sizes. A WS_CHILD window is placed in its parent's client cells, any other in screen
// cells.
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

// Raises (for `insertAfter` 0), moves, sizes, hides or shows, and repaints, as the flags say.
void SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int width, int height, WORD flags);

// Shows or hides the window with its tree, repaints what that shows or uncovers, and gives it the
// focus if no window has it. FALSE for hiding a hidden window.
BOOL ShowWindow(HWND hwnd, int command);

// Maximises the window or restores it. While one window is maximised no other can be. FALSE for a
// window with neither a minimise nor a maximise box.
BOOL WinZoomToggle(HWND hwnd);
BOOL IsZoomed(HWND hwnd);

// Minimises the window or restores it. FALSE when it answers 0 to WM_QUERYOPEN.
BOOL WinIconizeToggle(HWND hwnd);
BOOL IsIconic(HWND hwnd);

// The same by way of WM_SYSCOMMAND, and only for a window that is neither popup nor child.
void WinMinimizeCmd(HWND hwnd);
void WinRestoreIfIconic(HWND hwnd);

// Lets the user move (`mode` WM_MOVE) or size (WM_SIZE) an outline by mouse and arrow keys, then
// puts the window there. The cell is where the mouse pressed, and the hit code names the edges
// that follow it. FALSE when the window's style does not allow it.
BOOL WinTrackMoveSize(HWND hwnd, WORD mode, int row, int col, int hitCode);

// Whether neither the window nor an ancestor is hidden.
BOOL IsWindowVisible(HWND hwnd);

// The screen cells of the client area, or of the whole window, that the screen's edges and the
// ancestors leave. Windows in front are not counted. FALSE, with EmptyRect, when there are none.
BOOL WinGetVisibleRect(HWND hwnd, BOOL wholeWindow, RECT* out);

// Whether the client cell is on the screen and the window's own.
BOOL WinCellVisible(HWND hwnd, int row, int col);

// The window, or the descendant, that owns a screen cell. The desktop counts as none.
HWND WindowFromPoint(POINT point);
HWND ChildWindowFromPoint(HWND hwnd, POINT point);

}  // namespace orvex
