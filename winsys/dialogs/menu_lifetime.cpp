// Making a menu, attaching it to a window, and destroying it.
#include "winsys/dialogs/menu_lifetime.h"

#include <utility>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/menus.h>

#include "winsys/dialogs/menu_tracking.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/owner_map.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

void DetachBar(WINDOW& owner, MENUINFO& bar) {
  MenuClose(bar);
  bar.window.style |= WS_HIDDEN;
  // A bar that has another window as its parent by now keeps it.
  if (bar.window.parent == &owner) WinSetOwner(bar.window, nullptr);
}

void AttachBar(WINDOW& owner, MENUINFO& bar) {
  constexpr DWORD kClipStyles = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  MenuClose(bar);
  // The handles are tested after MenuClose, so an owner or a bar that has lost its handle by then
  // is not linked. On failure hMenu keeps the 0 that SetMenu gave it.
  if (!owner.hwnd || !bar.handle() || !WinSetOwner(bar.window, &owner)) return;
  owner.hMenu = bar.handle();
  if (bar.IsBar()) bar.window.style &= ~WS_HIDDEN;
  if (owner.Has(kClipStyles)) bar.window.style |= kClipStyles;
  WinPlaceInFrontOf(bar.window, owner);
  MenuLayout(owner.hwnd, bar.handle());
}

void TakeFromWindows(const MENUINFO& menu) {
  // A handle of 0 would match every window that has no menu.
  if (!menu.handle()) return;
  for (const WindowRef& window : AllWindows()) {
    if (window->hSysMenu == menu.handle()) window->hSysMenu = 0;
    if (window->hMenu == menu.handle()) {
      window->hMenu = 0;
      WinRecalcClientRect(window.handle());
    }
  }
}

}  // namespace

HMENU CreateMenu() {
  const Attr attr = SysColorMode ? kDefaultAttr : MenuDefaultAttr;
  // The menu starts hidden and with an empty rectangle. Its level is 0, so it counts as a bar
  // until PlacePopups finds it under another menu.
  const WindowRef window(WinCreateBase(0, RECT{}, nullptr, attr, WS_HIDDEN, kClassNormal, 0));
  if (!window) return 0;
  window->flags |= WF_MENU;
  window->wndProc = WithPlainForm<MenuWndProc>;
  window->rcUpdate = EmptyRect;
  window->control = New<MENUINFO>(*window);
  if (window && !window->control) WinFreeRecord(*window);
  return window.handle();
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  const WindowRef owner(hwnd);
  if (!owner || owner->IsMenu()) return TRUE;
  const MenuRef oldBar = MenuFromHandle(owner->hMenu);
  const MenuRef bar = MenuFromHandle(menu);

  if (oldBar) DetachBar(*owner, *oldBar);
  owner->hMenu = 0;
  if (bar) AttachBar(*owner, *bar);
  WinRebuildOwnerMap();
  WinRecalcClientRect(owner.handle());
  if (oldBar && bar) DrawMenuBar(bar->handle());
  return TRUE;
}

void MenuDismantle(MENUINFO& menu) {
  // Set before anything else, this makes a nested DestroyMenu for the same menu return FALSE.
  menu.window.destroying = true;
  MenuClose(menu);
  menu.previousFocus = {};
  while (menu.count > 0) {
    // The item leaves the list before its popup is destroyed, so the count never covers an item
    // that is being taken apart. Items go from last to first. One without a popup costs nothing,
    // as DestroyMenu finds no record and returns FALSE.
    const MENUITEM item = std::move(menu.slots[--menu.count]);
    DestroyMenu(item.popup.handle());
  }
  TakeFromWindows(menu);
}

BOOL DestroyMenu(HMENU menu) {
  MenuRef record = MenuFromHandle(menu);
  // A handle that is no menu is tried as a window, whose bar is then destroyed.
  if (!record) record = MenuFromHandle(GetMenu(menu));
  if (!record || record->window.destroying) return FALSE;

  const bool ownedCells = !record->window.Has(WS_HIDDEN);
  MenuDismantle(*record);
  // The record is tested again because the window may have gone while the menu was dismantled.
  if (record) WinFreeRecord(record->window);
  if (ownedCells) WinRebuildOwnerMap();
  return TRUE;
}

}  // namespace orvex
