// The window procedure of every menu.
#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/dialogs/menu_lifetime.h"
#include "winsys/dialogs/menu_tracking.h"
#include "winsys/window/above.h"
#include "winsys/window/normal_proc.h"
#include "winsys/window/repaint.h"

namespace orvex {
namespace {

// As the lParam of WM_KILLFOCUS: a popup closes, and the menus that it hangs from stay open.
constexpr LPARAM kCloseAlone = 1;

void OnKillFocus(MENUINFO& menu, HWND nextFocus, LPARAM lParam) {
  const MenuRef parent = ParentMenu(menu);
  if (lParam == kCloseAlone && menu.open && parent) {
    MenuClosePopups(*parent);
  } else {
    MenuClose(menu, nextFocus);
  }
}

void OnPaint(MENUINFO& menu) {
  menu.window.rcUpdate = EmptyRect;
  MenuDraw(menu);
}

// An open menu cannot follow its owner: the cells that its popups cover were saved where it was.
void OnMove(MENUINFO& menu) {
  if (!menu.window.Has(WS_HIDDEN)) MenuClose(menu);
}

void OnColorChange(const MENUINFO& menu, int index) {
  if (index != COLOR_MENUTEXT && index != COLOR_MENU) return;
  MenuDefaultAttr = GetSysAttr(menu.handle(), COLOR_MENU);
  PaintNow(menu.handle());
}

void PostToParent(const MENUINFO& menu, WORD message, WPARAM wParam, LPARAM lParam) {
  if (menu.window.parent) PostMessage(menu.window.ParentHandle(), message, wParam, lParam);
}

// Alt with a hot key names a popup by its handle, which may well equal a command on the same bar.
void ChooseById(MENUINFO& bar, WORD id) {
  if (!bar.IsBar() || !MenuEnter(bar)) return;
  int position = MenuPosFromPopup(bar, id);
  if (position == kNoMenuItem) position = MenuPosFromId(bar, id);
  if (position == kNoMenuItem) {
    MenuClose(bar);
  } else {
    MenuChooseAt(bar, position);
  }
}

void OnExecute(MENUINFO& menu, int position) {
  if (!menu.ItemAt(position) || !MenuEnter(menu)) return;
  MenuSetSelection(menu, position);
  const bool drops = menu.IsBar() && !menu.altTapped && MenuOpenPopup(menu, position);
  if (drops || !menu.IsBar()) MenuMouseTracking = menu.open;
  if (drops) return;
  MenuDraw(menu);
  if (menu.IsBar()) MenuAnnounce(menu, position, menu.window.ParentHandle());
}

// A press of either button gives a bar the focus, but only the left one selects anything.
void OnRightRelease(MENUINFO& menu) {
  if (menu.IsBar() && !menu.altTapped && !menu.openPopup) MenuClose(menu);
}

// False for a message that is left to the default processing.
bool HandleMouse(MENUINFO& menu, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN: MenuPress(menu, wParam, ToPoint(lParam)); return true;
    case WM_MOUSEMOVE: MenuDrag(menu, ToPoint(lParam)); return true;
    case WM_LBUTTONUP: MenuRelease(menu, ToPoint(lParam)); return true;
    case WM_LBUTTONDBLCLK: MenuDoubleClick(menu, ToPoint(lParam)); return true;
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: OnRightRelease(menu); return true;
    default: return false;
  }
}

}  // namespace

LRESULT MenuWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const MenuRef menu = MenuFromHandle(hwnd);
  if (!menu) return 0;
  switch (message) {
    case WM_SETFOCUS: MenuOpen(*menu, wParam); break;
    case WM_KILLFOCUS: OnKillFocus(*menu, wParam, lParam); break;
    case WM_PAINT: OnPaint(*menu); break;
    case WM_MOVE: OnMove(*menu); break;
    case WM_SHOWWINDOW:
      if (wParam == 0) MenuClose(*menu);
      break;
    case WM_NCDESTROY: MenuDismantle(*menu); break;
    case WM_NCACTIVATE:
    case WM_NCHITTEST: break;
    case WM_SYSCOLORCHANGE: OnColorChange(*menu, wParam); break;
    case WM_HELP:
    case WM_SYSCOMMAND:
    case WM_COMMAND:
      if (HIWORD(lParam) != 0) {
        ChooseById(*menu, wParam);
        break;
      }
      [[fallthrough]];
    case WM_MENUSELECT:
    case WM_INITMENUPOPUP:
    case WM_INITMENU: PostToParent(*menu, message, wParam, lParam); break;
    case WM_CHAR: MenuKey(*menu, wParam); break;
    case WM_MENUEXECUTE: OnExecute(*menu, Signed(wParam)); break;
    default:
      if (HandleMouse(*menu, message, wParam, lParam)) break;
      return NormalProc(hwnd, message, wParam, lParam);
  }
  return 1;
}

}  // namespace orvex
