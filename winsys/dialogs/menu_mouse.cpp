// The mouse in an open menu. Points are screen cells.
#include <utility>

#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/mouse.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/dialogs/menu_tracking.h"

namespace orvex {
namespace {

int ItemUnder(const MENUINFO& menu, POINT point) {
  const RECT& client = menu.window.rcClient;
  if (!client.Contains(point)) return kNoMenuItem;
  return menu.IsBar() ? MenuBarHitTest(menu, point.x - client.left) : point.y - client.top;
}

// Whether the point is in the client area of the menu's parent, or on the menu as its bar.
bool MenuBarPtInOwner(const MENUINFO& menu, POINT point) {
  const WINDOW* parent = menu.window.parent;
  if (!parent) return false;
  RECT area = parent->rcClient;
  if (parent->hMenu == menu.handle()) --area.top;
  return area.Contains(point);
}

// The press goes on if it is in a menu further out or in the owner; elsewhere it only closes.
void PressOutside(MENUINFO& menu, WPARAM shiftState, POINT point) {
  // Without the capture the press has found its window already, and the menu was merely told.
  const bool captured = CaptureWindow == menu.handle();
  MenuRef inner = MenuFromHandle(&menu.window);
  while (inner && !MenuBarPtInOwner(*inner, point)) inner = ParentMenu(*inner);
  const bool goesOn = captured && inner && !menu.window.rcWindow.Contains(point);

  const MenuRef outer = goesOn ? ParentMenu(*inner) : MenuRef();
  MenuClose(menu, outer ? outer->handle() : 0);
  if (goesOn) PostMessage(0, WM_LBUTTONDOWN, shiftState, ToLParam(point));
}

void PressBar(MENUINFO& bar, POINT point) {
  const int position = ItemUnder(bar, point);
  if (position == kNoMenuItem) return;
  SetCapture(bar.handle());
  MenuChooseAt(bar, position);

  // On a small screen the popup may come up under the pointer, and the release must not choose.
  const MenuRef popup = MenuFromHandle(bar.openPopup);
  MenuMouseTracking = popup && !popup->window.rcWindow.Contains(point);
}

void PressPopup(MENUINFO& popup, POINT point) {
  if (!MenuSetSelection(popup, ItemUnder(popup, point)) || !popup.open) return;
  MenuDraw(popup);
  SetCapture(popup.handle());
  MenuMouseTracking = true;
}

void DragWithin(MENUINFO& menu, POINT point) {
  const int position = ItemUnder(menu, point);
  if (position == kNoMenuItem || position == menu.current) return;
  if (menu.openPopup) MenuClosePopups(menu);
  if (!MenuSetSelection(menu, position)) return;
  if (!menu.IsBar() || !MenuOpenPopup(menu, position)) MenuDraw(menu);
}

}  // namespace

bool IsOnSystemMenuGlyph(const MENUINFO& menu, POINT point) {
  return menu.IsSystemMenu() && point == menu.window.parent->rcWindow.TopLeft();
}

void MenuPress(MENUINFO& menu, WPARAM shiftState, POINT point) {
  const bool inside = menu.window.rcClient.Contains(point);
  if (!(inside ? MenuEnter(menu) : menu.open)) return;
  menu.altTapped = false;
  MenuMouseTracking = false;
  if (!inside) {
    PressOutside(menu, shiftState, point);
  } else if (menu.IsBar()) {
    PressBar(menu, point);
  } else {
    PressPopup(menu, point);
  }
}

void MenuDrag(MENUINFO& menu, POINT point) {
  if (!menu.open || !MenuMouseTracking || !MouseLeftButtonDown()) return;
  const MenuRef parent = ParentMenu(menu);
  const bool toBar = parent && parent->IsBar() && !menu.window.rcWindow.Contains(point);
  DragWithin(toBar ? *parent : menu, point);
}

void MenuRelease(MENUINFO& menu, POINT point) {
  if (!menu.open) return;
  if (!std::exchange(MenuMouseTracking, false)) {
    // The press gave the bar the focus, but hit no item.
    if (menu.IsBar() && FocusWindow == menu.handle()) MenuClose(menu);
    return;
  }
  menu.altTapped = false;
  const bool onGlyph = IsOnSystemMenuGlyph(menu, point);
  if (!onGlyph && menu.window.rcClient.Contains(point)) {
    MenuChoose(menu);
  } else if (onGlyph || MenuBarPtInOwner(menu, point)) {
    ReleaseCapture();
  } else {
    MenuClose(menu);
  }
}

void MenuDoubleClick(MENUINFO& menu, POINT point) {
  if (!IsOnSystemMenuGlyph(menu, point)) return;
  ReleaseCapture();
  MenuMouseTracking = false;
  PostMessage(menu.window.ParentHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace orvex
