// The menu under a window's top-left corner, and the loop that it runs in.
#include <array>
#include <span>

#include <orvex/keys.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/dialogs/menu_layout.h"
#include "winsys/dialogs/menu_tracking.h"
#include "winsys/window/class_record.h"
#include "winsys/window/message_forms.h"
#include "winsys/window/queue.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

struct SystemItem {
  const char* text = nullptr;
  WORD command = 0;
  WORD flags = 0;
};

constexpr SystemItem kMove{"~Move", SC_MOVE};
constexpr SystemItem kClose{"~Close", SC_CLOSE};

constexpr std::array<SystemItem, 7> kWindowItems{{
    {"~Restore", SC_RESTORE, MF_GRAYED},
    kMove,
    {"~Size", SC_SIZE},
    {"Mi~nimize", SC_MINIMIZE},
    {"Ma~ximize", SC_MAXIMIZE},
    {nullptr, 0, MF_SEPARATOR},
    kClose,
}};
constexpr std::array kMovableDialogItems{kMove, kClose};
constexpr std::array kFixedDialogItems{kClose};

// None at all when memory runs out.
HMENU CreatePopupOf(std::span<const SystemItem> items) {
  const MenuRef menu = MenuFromHandle(CreateMenu());
  if (!menu) return 0;
  for (const SystemItem& item : items) {
    if (!AppendMenu(menu->handle(), item.flags, item.command, item.text)) {
      DestroyMenu(menu->handle());
      return 0;
    }
  }
  ChangeMenu(menu->handle(), 0, nullptr, menu->handle(), MF_POPUP);
  return menu->handle();
}

HMENU GiveSystemMenu(WINDOW& owner, std::span<const SystemItem> items) {
  const MenuRef menu = MenuFromHandle(CreatePopupOf(items));
  if (menu && !owner.hwnd) DestroyMenu(menu->handle());
  owner.style |= WS_SYSMENU;
  owner.hSysMenu = menu ? menu->handle() : 0;
  if (menu) {
    WinSetOwner(menu->window, &owner);
    MenuPlacePopup(*menu);
  }
  return owner.hSysMenu;
}

bool IsUnderOpenMenus(const MENUINFO& menu, POINT point) {
  const MenuRef popup = MenuFromHandle(menu.openPopup);
  return menu.window.rcWindow.Contains(point) || (popup && IsUnderOpenMenus(*popup, point));
}

void SendMouse(const MENUINFO& menu, WORD message, WPARAM shiftState, POINT point) {
  SendMessage(menu.handle(), message, shiftState, ToMouseLParam(menu.handle(), ToLParam(point)));
}

// Takes a click on the glyph, which is the menu's, and one outside, which closes the menu and goes
// back into the queue to find its window. False for any other message.
bool TakeClick(MENUINFO& menu, const MSG& msg) {
  if (msg.message != WM_LBUTTONDOWN && msg.message != WM_LBUTTONDBLCLK) return false;
  const POINT point = ToPoint(msg.lParam);
  if (IsUnderOpenMenus(menu, point)) return false;

  const bool onGlyph = IsOnSystemMenuGlyph(menu, point);
  if (msg.message == WM_LBUTTONDBLCLK) {
    if (onGlyph) SendMouse(menu, msg.message, msg.wParam, point);
  } else {
    MenuClose(menu);
    if (!onGlyph) PostInputEvent(0, msg.message, msg.wParam, msg.lParam, msg.time);
  }
  return true;
}

bool Concerns(const MENUINFO& menu, HWND hwnd) {
  if (hwnd == 0 || hwnd == menu.window.ParentHandle()) return true;
  const MenuRef addressee = MenuFromHandle(hwnd);
  return addressee && MenuContains(menu, *addressee);
}

// Runs until the menu closes or a message for the owner's loop is next. False after Esc.
bool RunLoop(MENUINFO& menu) {
  const auto onIdle = [&menu] {
    SendMessage(menu.window.ParentHandle(), WM_ENTERIDLE, kIdleInMenu, menu.handle());
    return menu.open;
  };
  MSG head;
  while (menu.open && QueueWaitForHead(head, onIdle)) {
    if (head.message == WM_SYSCOMMAND || head.message == WM_QUIT) break;
    HeadMessage read = QueueTakeHead();
    if (TakeClick(menu, read.plain) || !Concerns(menu, read.queued.hwnd)) continue;
    DispatchMessage(&read.queued);
    const bool escape = read.plain.message == WM_CHAR && read.plain.wParam == kKeyEscape;
    if (!menu.open && escape) return false;
  }
  return true;
}

}  // namespace

HMENU WinBuildSysMenu(HWND hwnd) {
  const WindowRef window(hwnd);
  // WS_SYSMENU would make a check box one of three states.
  return window && !IsButton(*window) ? GiveSystemMenu(*window, kWindowItems) : 0;
}

HMENU WinCreateDialogSysMenu(HWND dialog) {
  const WindowRef window(dialog);
  if (!window) return 0;
  if (window->hSysMenu) return window->hSysMenu;
  return window->Has(WS_DLGFRAME) ? GiveSystemMenu(*window, kMovableDialogItems)
                                  : GiveSystemMenu(*window, kFixedDialogItems);
}

HMENU GetSystemMenu(HWND hwnd, BOOL revert) {
  const WindowRef window(hwnd);
  if (!window) return 0;
  if (!revert) return window->hSysMenu;
  DestroyMenu(window->hSysMenu);
  return WinBuildSysMenu(window.handle());
}

BOOL WinOpenSysMenu(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  while (window && (!window->hSysMenu || window->IsDisabled())) window = window->parent;
  if (!window) return FALSE;
  WinTrackSysMenu(window->hwnd);
  return TRUE;
}

BOOL WinTrackSysMenu(HWND hwnd) {
  const MenuRef menu = MenuFromHandle(GetSystemMenu(hwnd, FALSE));
  if (!menu) return FALSE;
  if (menu->open) return TRUE;  // Alt+Space in the menu itself
  MenuCloseAny();

  // A press on the first item makes the menu follow a button that is still held on the glyph.
  SetFocus(menu->handle());
  SendMouse(*menu, WM_LBUTTONDOWN, 0, menu->window.rcClient.TopLeft());
  const bool completed = RunLoop(*menu);
  MenuClose(*menu);

  // The paints that the loop dropped are posted again.
  SysStateFlags |= kStatePaintPending;
  return completed;
}

}  // namespace orvex
