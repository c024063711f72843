#include "winsys/window/normal_proc.h"

#include <algorithm>

#include <orvex/geometry.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/sound.h>
#include <orvex/windows.h>

#include "winsys/screen/ascii.h"
#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/repaint.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

bool HasRootAmong(const WINDOW& window, std::initializer_list<int> roots) {
  return std::find(roots.begin(), roots.end(), RootClass(window)) != roots.end();
}

LRESULT ActivateFrame(WINDOW& window, bool active) {
  if (!active) {
    window.flags &= ~WF_ALWAYSACTIVE;
  } else if (window.Has(WS_CAPTION) &&
             !HasRootAmong(window, {kClassListBox, kClassEdit, kClassPushButton})) {
    window.flags |= WF_ALWAYSACTIVE;
  }
  if (!window.Has(WS_HIDDEN)) DrawFrame(window, active);
  return 1;
}

LRESULT Activate(WINDOW& window, WORD state) {
  if (state == kDeactivated) return 1;
  SetFocus(window.hwnd);
  const WINDOW* captioned = window.hwnd != 0 ? CaptionedAncestor(window) : nullptr;
  if (state != kActivated || !captioned) return 1;
  ActiveWindow = captioned->hwnd;
  return ActivateFrame(window, true);
}

LRESULT OnMouseActivate(const WINDOW& window, WPARAM wParam, LPARAM lParam) {
  if (window.IsDisabled()) return kMouseNoActivate;
  if (window.Has(WS_CAPTION)) {
    ActiveWindow = window.hwnd;
    return kMouseActivateCaption;
  }
  if (IsTopLevel(window)) return kMouseActivate;

  const WindowRef parent(window.parent);
  const LRESULT reply = SendMessage(parent.handle(), WM_MOUSEACTIVATE, wParam, lParam);
  if (reply == kMouseActivateCaption && parent->Has(WS_CAPTION)) ActiveWindow = parent.handle();
  return reply;
}

// A plain window without a caption shows the focus in its frame.
LRESULT ShowFocus(const WINDOW& window, bool focused) {
  if (!window.IsDialog() && RootClass(window) == kClassNormal && !window.Has(WS_CAPTION)) {
    DrawFrame(window, focused);
  }
  return 1;
}

LRESULT OnKillFocus(const WINDOW& window, HWND newFocus) {
  const bool toOwnMenu = (window.hMenu != 0 || window.hSysMenu != 0) &&
                         (newFocus == window.hMenu || newFocus == window.hSysMenu);
  return toOwnMenu ? 1 : ShowFocus(window, false);
}

LRESULT Paint(WINDOW& window, int count, const RECT* rects) {
  if (window.Has(WS_HIDDEN)) return 1;
  if (count == 0) WinEraseBackground(window.hwnd);
  while (rects && count-- > 0) WinFillRect(window.hwnd, &rects[count], window.attr);
  window.rcUpdate = EmptyRect;
  return 1;
}

// The other classes draw their frames themselves.
LRESULT PaintFrame(const WINDOW& window) {
  if (IsVisible(window) && HasRootAmong(window, {kClassNormal, kClassEdit, kClassIcon,
                                                 kClassComboBox, kClassDialog, kClassMenu})) {
    DrawFrame(window, LooksActive(window));
    WinDrawShadow(window.hwnd);
    if (window.hMenu != 0) DrawMenuBar(window.hwnd);
  }
  return 1;
}

LRESULT SetText(WINDOW& window, const char* text) {
  if (!StoreWindowText(window, text)) return 0;

  if (!IsVisible(window)) return 1;
  if (RootClass(window) == kClassNormal) {
    DrawFrame(window, LooksActive(window));
  } else {
    PaintFrameNow(window.hwnd);
    PaintNow(window.hwnd);
  }
  return 1;
}

LRESULT OnCommand(WORD notification) {
  if (notification == WN_FOCUSREFUSED) MessageBeep(0);
  return 0;
}

}  // namespace

bool StoreWindowText(WINDOW& window, const char* text) {
  Text copy = text ? Text::Copy(text) : Text();
  if (text && !copy) return false;
  AmpersandToTilde(copy.data());
  window.text = std::move(copy);
  return true;
}

LRESULT NormalWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  return WithPlainForm<NormalProc>(hwnd, message, wParam, lParam);
}

LRESULT NormalProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef window(hwnd);
  if (!window) return 1;

  switch (message) {
    case WM_ACTIVATE: return Activate(*window, wParam);
    case WM_NCACTIVATE: return ActivateFrame(*window, wParam != 0);
    case WM_MOUSEACTIVATE: return OnMouseActivate(*window, wParam, lParam);
    case WM_SETFOCUS: return ShowFocus(*window, true);
    case WM_KILLFOCUS: return OnKillFocus(*window, wParam);

    case WM_PAINT: return Paint(*window, wParam, FromLParam<const RECT>(lParam));
    case WM_NCPAINT: return PaintFrame(*window);
    case WM_ERASEBKGND: return EraseBackground(*window, wParam, lParam);
    case WM_SYSCOLORCHANGE:
    case WM_ENABLE: RepaintWindow(hwnd); return 1;
    case WM_NCCALCSIZE: WinDefNcCalcSize(hwnd, FromLParam<RECT>(lParam)); return 1;

    case WM_GETTEXT: return CopyOut(window->text.view(), FromLParam<char>(lParam), wParam);
    case WM_SETTEXT: return SetText(*window, FromLParam<const char>(lParam));
    case WM_GETTEXTLENGTH: return window->text.view().size();
    case WM_GETID: return window->id;
    case WM_SETID: return window->id = wParam;
    case WM_GETSTYLE: return window->style;
    case WM_SETSTYLE: return window->style = lParam;

    case WM_NCHITTEST: return HitTestFrame(*window, ToPoint(lParam));
    case WM_SETCURSOR: return ChoosePointer(*window, wParam, lParam);
    case WM_LBUTTONDOWN: return OnFramePress(*window, ToPoint(lParam));
    case WM_LBUTTONDBLCLK: return OnFrameDoubleClick(*window, ToPoint(lParam));

    case WM_SYSCOMMAND: return RunSystemCommand(*window, wParam, lParam);
    case WM_COMMAND: return OnCommand(HIWORD(lParam));
    case WM_CLOSE: DestroyWindow(hwnd); return 1;
    case WM_HELP:
      if (window->parent) PostMessage(window->ParentHandle(), message, wParam, lParam);
      return 1;

    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
    case WM_QUERYFOCUSCHANGE: return 1;
    default: return 0;
  }
}

}  // namespace orvex
