// Windows: their life, their words and text, their tree, and who has the focus. A handle that names
// no window answers 0, FALSE or null and changes nothing.
#pragma once

#include <cstdint>

#include <orvex/cells.h>
#include <orvex/types.h>

namespace orvex {

// The parent of the top-level windows.
inline HWND DesktopWindow = 0;

// The windows that get the keys, that show an active caption, and that get all mouse messages.
inline HWND FocusWindow = 0;
inline HWND ActiveWindow = 0;
inline HWND CaptureWindow = 0;

// Creating and destroying.

// As x, the origin of the parent's client area (y is ignored); as cx, its size (cy is ignored).
inline constexpr int CW_USEDEFAULT = 0x7FFF;

// The lParam of WM_NCCREATE and WM_CREATE points to one for as long as the message lasts.
struct CREATESTRUCT {
  LPARAM lpCreateParams = 0;
  HINSTANCE hInstance = 0;
  HMENU hMenu = 0;  // the id of a WS_CHILD window
  HWND hwndParent = 0;
  std::int16_t cy = 0;
  std::int16_t cx = 0;
  std::int16_t y = 0;  // screen cells
  std::int16_t x = 0;
  DWORD style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};

// A WS_CHILD window is placed in its parent's client cells and takes `menu` as its id; any other is
// placed in screen cells. Answers 0 on failure, and for a window destroyed while it was created.
HWND CreateWindow(const char* className, const char* text, DWORD style, int x, int y, int cx,
                  int cy, HWND parent, HMENU menu, HINSTANCE instance, const void* param);

// The same with an attribute, and always in screen cells.
HWND WinCreate(const char* className, const char* text, DWORD style, int x, int y, int cx, int cy,
               Attr attr, WORD id, HWND parent, HMENU menu, HINSTANCE instance, const void* param);

// Destroys the window with its menus, timers and descendants, repaints what it covered and hands
// the focus on.
BOOL DestroyWindow(HWND hwnd);

// The same without the repaint and the focus; the caller rebuilds the ownership map.
BOOL WinDestroyTree(HWND hwnd);

BOOL IsWindow(HWND hwnd);

// Enables or disables the window with its menu bar and its descendants.
BOOL EnableWindow(HWND hwnd, BOOL enable);

// Default processing.

// Passes a message on to the base class of the window's class.
LRESULT DefWindowProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// The procedure of class NORMAL, in which every other procedure ends.
LRESULT NormalWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// Replies to WM_MOUSEACTIVATE.
inline constexpr LRESULT kMouseActivate = 1;
inline constexpr LRESULT kMouseActivateCaption = 2;  // a window with a caption became active
inline constexpr LRESULT kMouseNoActivate = 3;

// The kinds of window, in the high word of the lParam of WM_CTLCOLOR.
inline constexpr WORD CTLCOLOR_MSGBOX = 0;
inline constexpr WORD CTLCOLOR_EDIT = 1;
inline constexpr WORD CTLCOLOR_LISTBOX = 2;
inline constexpr WORD CTLCOLOR_BTN = 3;
inline constexpr WORD CTLCOLOR_DLG = 4;
inline constexpr WORD CTLCOLOR_SCROLLBAR = 5;
inline constexpr WORD CTLCOLOR_STATIC = 6;

// Window words and longs. An index from 0 up is an offset into the extra bytes.

inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWW_HINSTANCE = -6;   // of the whole class
inline constexpr int GWW_HWNDPARENT = -8;  // setting it is SetParent
inline constexpr int GWW_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int GWL_EXSTYLE = -20;

// The setters answer the old value. An index out of range answers 0 and changes nothing.
WORD GetWindowWord(HWND hwnd, int index);
WORD SetWindowWord(HWND hwnd, int index, WORD value);
LPARAM GetWindowLong(HWND hwnd, int index);
LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value);
BYTE WinGetExtraByte(HWND hwnd, int index);
BYTE WinSetExtraByte(HWND hwnd, int index, BYTE value);
DWORD WinGetExtraLong(HWND hwnd, int index);
DWORD WinSetExtraLong(HWND hwnd, int index, DWORD value);

// Gives the window new, zero-filled extra bytes. On failure it keeps the old ones.
BOOL WinAllocExtra(HWND hwnd, WORD size);

// The first extra byte, and the one at `index` if `width` bytes fit there.
BYTE* WinExtraPtr(HWND hwnd);
BYTE* WinExtraAt(HWND hwnd, int index, int width);

// Neither the style nor the flags repaint anything. SetWindowStyle answers the new style.
DWORD GetWindowStyle(HWND hwnd);
DWORD SetWindowStyle(HWND hwnd, DWORD style);
DWORD GetWindowFlags(HWND hwnd);
void SetWindowFlags(HWND hwnd, DWORD flags);
BOOL WinAlwaysActive(HWND hwnd);

// The two setters answer the old value.
Attr GetWindowAttr(HWND hwnd);
Attr SetWindowAttr(HWND hwnd, Attr attr, BOOL repaint);
WindowProc SetWindowProc(HWND hwnd, WindowProc proc);

// Text. These three send their message and answer its reply; `max` counts the NUL.

int SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* buffer, int max);
int GetWindowTextLength(HWND hwnd);

// Turns the first "&" into the hot-key marker, or a first "&&" into "&". A last "&" stays.
void AmpersandToTilde(char* text);

// The tree.

inline constexpr int GW_HWNDNEXT = 1;   // the window behind it, of all on the screen
inline constexpr int GW_HWNDPREV = 2;   // the one in front
inline constexpr int GW_OWNER = 3;      // always 0
inline constexpr int GW_CHILD = 4;      // the topmost child
inline constexpr int GW_HWNDFIRST = 5;  // the topmost sibling
inline constexpr int GW_HWNDLAST = 6;   // the bottom-most

HWND GetWindow(HWND hwnd, int relation);

// The children in the order of their creation: the first, and the one after (GW_HWNDNEXT) or before
// (GW_HWNDPREV) another.
HWND WinFirstChild(HWND hwnd);
HWND WinNextChild(HWND hwnd, int direction);

// The front-most window with that class and that text, without regard to case.
HWND FindWindow(const char* className, const char* text);

// Whether `hwnd` is a descendant of `parent`, at any depth. A menu bar is no child.
BOOL IsChild(HWND parent, HWND hwnd);

// For a dialog, its owner.
HWND GetParent(HWND hwnd);

// Answers the old parent. A parent within the window's own tree is refused with 0.
HWND SetParent(HWND hwnd, HWND newParent);

// Raises the window with all that it holds, and repaints nothing. FALSE when it is minimised or on
// top already.
BOOL BringWindowToTop(HWND hwnd);

// Raises the window together with its ancestors. FALSE for the desktop and a minimised window.
BOOL BringChainToTop(HWND hwnd);

// Focus, activation, mouse and caret.

HWND GetFocus();

// Moves the focus and activates the window's captioned ancestor. Answers the previous focus.
HWND SetFocus(HWND hwnd);

// Moves the focus without the focus messages, and raises the window.
void WinFocusAndRaise(HWND hwnd);

// Activates the nearest of the window and its ancestors that has a caption.
void WinActivateTopLevel(HWND hwnd);

void SetCapture(HWND hwnd);
void ReleaseCapture();

// Shows the mouse pointer as that cell, or for 0 as the default one. Answers the previous pointer.
HCURSOR SetCursor(HCURSOR cell);

// Puts the text cursor on a client cell, or hides it when the cell is covered. FALSE for a hidden
// window.
BOOL SetCaretPos(HWND hwnd, int row, int col);

}  // namespace orvex
