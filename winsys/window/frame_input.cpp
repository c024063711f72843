// What the mouse does on a window's frame, and the system commands.
#include <orvex/accelerators.h>
#include <orvex/geometry.h>
#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/mouse.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/window/class_record.h"
#include "winsys/window/normal_proc.h"

namespace orvex {
namespace {

constexpr HCURSOR kPointerLeftRight = 0x1D;
constexpr HCURSOR kPointerUpDown = 0x12;
constexpr HCURSOR kPointerDiamond = 0x04;

bool IsSizingBorder(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }

HCURSOR BorderPointer(int hit) {
  if (hit == HTLEFT || hit == HTRIGHT) return kPointerLeftRight;
  if (hit == HTTOP || hit == HTBOTTOM) return kPointerUpDown;
  return kPointerDiamond;
}

// Where the top row has a glyph or a caption, it is no sizing border.
int HitTestTopRow(const WINDOW& window, int col) {
  if (col == window.rcWindow.left) return HasSysMenuStyle(window) ? HTCLIENT : HTTOPLEFT;
  if (col == window.rcWindow.right) return window.Has(WS_MAXIMIZEBOX) ? HTCLIENT : HTTOPRIGHT;
  return window.Has(WS_CAPTION) ? HTCLIENT : HTTOP;
}

WORD ZoomCommand(const WINDOW& window) {
  return window.Has(WS_MAXIMIZE | WS_MINIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
}

LRESULT OnTopRowPress(const WINDOW& window, POINT point) {
  BringChainToTop(window.hwnd);
  const RECT& rect = window.rcWindow;
  if (HasSysMenuStyle(window) && point.x == rect.left) return WinTrackSysMenu(window.hwnd);
  if (window.Has(WS_MAXIMIZEBOX) && point.x == rect.right && RootClass(window) != kClassListBox) {
    return SendMessage(window.hwnd, WM_SYSCOMMAND, ZoomCommand(window), 0);
  }
  if (window.Has(WS_MINIMIZEBOX) && point.x == rect.right - 1 && !window.Has(WS_MINIMIZE)) {
    return SendMessage(window.hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  }
  if (!window.Has(WS_DLGFRAME) || window.Has(WS_MAXIMIZE) || !MouseLeftButtonDown()) return 1;
  return WinTrackMoveSize(window.hwnd, WM_MOVE, point.y, point.x, 0);
}

// Closing a top-level window ends the program.
LRESULT Close(const WINDOW& window) {
  if (window.ParentHandle() != DesktopWindow || window.IsDialog()) {
    return SendMessage(window.hwnd, WM_CLOSE, 0, 0);
  }
  if (SendMessage(window.hwnd, WM_QUERYENDSESSION, 0, 0) == 1 &&
      SendMessage(window.hwnd, WM_CLOSE, 0, 0) == 1) {
    PostMessage(0, WM_QUIT, 0, 0);
    PostQuitMessage(0);
  }
  return 1;
}

void Restore(const WINDOW& window) {
  if (window.Has(WS_MAXIMIZE)) {
    WinZoomToggle(window.hwnd);
  } else if (window.Has(WS_MINIMIZE)) {
    WinIconizeToggle(window.hwnd);
  }
}

void TrackByKeys(const WINDOW& window, WORD mode) {
  WinTrackMoveSize(window.hwnd, mode, 0, window.rcWindow.left, HTBOTTOMRIGHT);
}

LRESULT OpenMenuByKey(const WINDOW& window, WORD character) {
  if (character == kKeySpace) return WinOpenSysMenu(window.hwnd);
  if (const WORD key = CharToAltKey(character)) PostMessage(window.hwnd, WM_CHAR, key, 0);
  return 1;
}

}  // namespace

int HitTestFrame(const WINDOW& window, POINT point) {
  if (window.IsDisabled()) return HTTRANSPARENT;
  if (!window.Has(WS_BORDER) || !window.Has(WS_THICKFRAME)) return HTCLIENT;

  const RECT& rect = window.rcWindow;
  if (point.y == rect.top) return HitTestTopRow(window, point.x);
  if (point.y == rect.bottom) {
    if (point.x == rect.right) return HTBOTTOMRIGHT;
    return point.x == rect.left ? HTBOTTOMLEFT : HTBOTTOM;
  }
  if (point.x == rect.left) return HTLEFT;
  return point.x == rect.right ? HTRIGHT : HTCLIENT;
}

LRESULT OnFramePress(WINDOW& window, POINT point) {
  if (point.y == window.rcWindow.top) return OnTopRowPress(window, point);
  if (!window.Has(WS_THICKFRAME) || window.Has(WS_MAXIMIZE | WS_MINIMIZE)) return 1;
  const int hit = Signed(SendMessage(window.hwnd, WM_NCHITTEST, 0, ToLParam(point)));
  return IsSizingBorder(hit) ? WinTrackMoveSize(window.hwnd, WM_SIZE, point.y, point.x, hit) : 1;
}

LRESULT OnFrameDoubleClick(const WINDOW& window, POINT point) {
  if (HasSysMenuStyle(window) && point == window.rcWindow.TopLeft()) {
    PostMessage(window.hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  if (window.Has(WS_CAPTION) && point.y == window.rcWindow.top) {
    PostMessage(window.hwnd, WM_SYSCOMMAND, ZoomCommand(window), 0);
  }
  return 1;
}

LRESULT ChoosePointer(const WINDOW& window, WPARAM wParam, LPARAM lParam) {
  if (SysStateFlags & kStateFixedPointer) return 1;
  const int hit = Signed(LOWORD(lParam));
  if (IsSizingBorder(hit)) {
    SetCursor(BorderPointer(hit));
    return 1;
  }
  if (SendMessage(window.ParentHandle(), WM_SETCURSOR, wParam, lParam) == 1) return 1;
  SetCursor(hit == HTCLIENT ? ClassOf(window).wc.hCursor : 0);
  return hit == HTCLIENT;
}

LRESULT RunSystemCommand(const WINDOW& window, WORD command, LPARAM lParam) {
  switch (command) {
    case SC_CLOSE: return Close(window);
    case SC_KEYMENU: return OpenMenuByKey(window, LOWORD(lParam));
    case SC_RESTORE: Restore(window); break;
    case SC_MINIMIZE: WinIconizeToggle(window.hwnd); break;
    case SC_MAXIMIZE:
      if (!window.Has(WS_MAXIMIZE)) WinZoomToggle(window.hwnd);
      break;
    case SC_MOVE: TrackByKeys(window, WM_MOVE); break;
    case SC_SIZE: TrackByKeys(window, WM_SIZE); break;
    default: break;
  }
  return 1;
}

}  // namespace orvex
