#include "winsys/window/min_max.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include <orvex/geometry.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/placement.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"
#include "winsys/window/window_frame.h"

namespace orvex {
namespace {

constexpr int kSlotWidth = 16;
constexpr int kSlotHeight = 4;
constexpr int kIconHeight = 3;
constexpr int kTitledIconWidth = 15;
constexpr int kUntitledIconWidth = 6;

// An icon may be shown, hidden, enabled or disabled, and comes back as it was left.
constexpr DWORD kBitsKeptFromIcon = WS_HIDDEN | WS_VISIBLE | WS_DISABLED;

RECT ZoomSavedRect;

// Takes the caret away from a descendant, or else moves the focus to the window. Answers the window
// that had it.
WindowRef SuspendFocus(const WINDOW& window) {
  WindowRef focus(FocusWindow);
  if (IsChild(window.hwnd, focus.handle())) {
    SendMessage(focus.handle(), WM_KILLFOCUS, 0, 0);
  } else if (focus) {
    SetFocus(window.hwnd);
  }
  return focus;
}

void ResumeFocusWithin(const WINDOW& window, const WindowRef& focus) {
  if (IsChild(window.hwnd, focus.handle())) ResumeFocus(focus);
}

void SetCommands(const WINDOW& window, std::initializer_list<WORD> commands, bool enabled) {
  if (window.hwnd == 0 || window.hSysMenu == 0) return;
  for (const WORD command : commands) {
    EnableMenuItem(window.hSysMenu, command, enabled ? MF_ENABLED : MF_GRAYED);
  }
}

// What SetZoomCommands and SetIconCommands fit the system menu's commands to.
constexpr bool kMaximized = true;
constexpr bool kMinimized = true;
constexpr bool kRestored = false;

void SetZoomCommands(const WINDOW& window, bool maximized) {
  SetCommands(window, {SC_RESTORE}, maximized);
  SetCommands(window, {SC_MAXIMIZE, SC_MOVE, SC_SIZE}, !maximized);
}

void SetIconCommands(const WINDOW& window, bool minimized) {
  SetCommands(window, {SC_RESTORE}, minimized);
  SetCommands(window, {SC_MINIMIZE, SC_MAXIMIZE, SC_SIZE}, !minimized);
}

// The client area of the top-level ancestor, or the screen for a top-level window.
RECT MaximizedRect(const WINDOW& window, const RECT& screen) {
  const WINDOW* host = window.parent;
  if (!host) return screen;
  while (!IsTopLevel(*host)) host = host->parent;
  return host->rcClient;
}

void Maximize(WINDOW& window) {
  ZoomSavedRect = window.rcWindow;
  ZoomActive = true;
  window.style |= WS_MAXIMIZE;
  MINMAXINFO info{.rcMaximized = MaximizedRect(window, ScreenRect())};
  SendMessage(window.hwnd, WM_GETMINMAXINFO, 0, ToLParam(&info));
  PlaceWindow(window, info.rcMaximized);
  BringWindowToTop(window.hwnd);
  ShowWindow(window.hwnd, SW_SHOWNORMAL);
  SetZoomCommands(window, kMaximized);
}

void Refit(WINDOW& window, const RECT& screen) {
  MINMAXINFO info{.rcMaximized = MaximizedRect(window, screen)};
  SendMessage(window.hwnd, WM_GETMINMAXINFO, 0, ToLParam(&info));
  if (window.hwnd != 0) PlaceWindow(window, info.rcMaximized);
}

// The window that is maximised, if one is. A scroll bar keeps a state of its own in that bit.
WindowRef ZoomedWindow() {
  if (!ZoomActive) return {};
  for (const WindowRef& window : AllWindows()) {
    if (window && window->Has(WS_MAXIMIZE) && window->classId != kClassScrollBar) return window;
  }
  return {};
}

void Unmaximize(WINDOW& window) {
  const RECT saved = ZoomSavedRect;
  ZoomActive = false;
  window.style &= ~WS_MAXIMIZE;
  PlaceWindow(window, saved);
  RedrawScreen();
  SetZoomCommands(window, kRestored);
}

// Answers the bar if it was showing.
WindowRef HideBar(const WindowRef& bar) {
  if (!bar || !IsVisible(*bar)) return {};
  ShowScrollBar(bar.handle(), SB_CTL, FALSE);
  return bar;
}

RECT AskIconRect(const WINDOW& window) {
  const WINDOW* parent = window.parent ? window.parent : WinFromHandle(DesktopWindow);
  const POINT slot = IconSlotPos(kNewestIconSlot, *parent);
  MINMAXINFO info;
  info.iconHeight = kIconHeight;
  info.iconWidth = window.text ? kTitledIconWidth : kUntitledIconWidth;
  info.iconRow = slot.y;
  info.iconCol = slot.x;
  info.rcMinimized = RectOfSize(slot.x, slot.y, info.iconWidth, info.iconHeight);
  SendMessage(window.hwnd, WM_GETMINMAXINFO, 0, ToLParam(&info));
  return info.rcMinimized;
}

bool Minimize(WINDOW& window) {
  Owned<ICONSTATE> state = New<ICONSTATE>();
  if (!state) return false;
  if (window.Has(WS_MAXIMIZE)) WinZoomToggle(window.hwnd);
  SuspendFocus(window);
  if (window.hwnd == 0 || window.Has(WS_MINIMIZE)) return true;

  state->rcWindow = window.rcWindow;
  state->menu = WindowRef(window.hMenu);
  state->style = window.style;
  window.style |= WS_MINIMIZE | WS_DLGFRAME;
  const FrameBars bars = FrameBarsOf(window);
  state->hiddenHorzBar = HideBar(bars.horizontal);
  state->hiddenVertBar = HideBar(bars.vertical);
  window.iconState = std::move(state);

  const RECT icon = AskIconRect(window);
  SetMenu(window.hwnd, 0);
  PlaceWindow(window, icon);
  RedrawScreen();
  SetIconCommands(window, kMinimized);
  return true;
}

// The menu bar comes back first, so that WM_SIZE tells of the client area as it will stay.
void PutBack(WINDOW& window, const ICONSTATE& state) {
  if (window.Has(WS_MAXIMIZE)) ZoomActive = false;
  window.style = (state.style & ~kBitsKeptFromIcon) | (window.style & kBitsKeptFromIcon);
  if (state.menu) SetMenu(window.hwnd, state.menu.handle());
  PlaceWindow(window, state.rcWindow);
  RedrawScreen();
  for (const WindowRef& bar : {state.hiddenHorzBar, state.hiddenVertBar}) {
    if (bar) ShowScrollBar(bar.handle(), SB_CTL, TRUE);
  }
}

bool Unminimize(WINDOW& window) {
  const WindowRef focus(FocusWindow);
  if (SendMessage(window.hwnd, WM_QUERYOPEN, 0, 0) == 0) return false;
  // A window that merely had the style bit set has nothing to come back to.
  window.style &= ~WS_MINIMIZE;
  if (const Owned<ICONSTATE> state = std::move(window.iconState)) PutBack(window, *state);
  SetIconCommands(window, kRestored);
  ResumeFocusWithin(window, focus);
  return true;
}

void ToggleIconByCommand(HWND hwnd, bool minimize) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || window->Has(WS_POPUP | WS_CHILD) || window->Has(WS_MINIMIZE) == minimize) return;
  SendMessage(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

int CountIcons(const WINDOW& parent) {
  int count = 0;
  for (const WINDOW* child = parent.firstChild; child; child = child->nextSibling) {
    if (child->Has(WS_MINIMIZE)) ++count;
  }
  return count;
}

}  // namespace

void ResumeFocus(const WindowRef& focus) {
  if (!focus) return;
  SendMessage(focus.handle(), WM_SETFOCUS, 0, 0);
  WinActivateTopLevel(focus.handle());
}

void WinFitToScreen() {
  const RECT screen = ScreenRect();
  if (const WindowRef zoomed = ZoomedWindow()) Refit(*zoomed, screen);
  ZoomSavedRect = WithinScreen(ZoomSavedRect, screen);
  for (const WindowRef& window : AllWindows()) {
    if (!window || !IsTopLevel(*window) || window->Has(WS_MAXIMIZE) ||
        window->classId == kClassMenu) {
      continue;
    }
    const RECT within = WithinScreen(window->rcWindow, screen);
    if (within != window->rcWindow) PlaceWindow(*window, within);
  }
}

POINT IconSlotPos(int slot, const WINDOW& parent) {
  if (slot == kNewestIconSlot) slot = std::max(CountIcons(parent) - 1, 0);
  const RECT& area = parent.rcClient;
  const int perColumn = std::max(area.Height() / kSlotHeight, 1);
  return {area.right - (slot / perColumn + 1) * kSlotWidth,
          area.bottom - slot % perColumn * kSlotHeight - (kIconHeight - 1)};
}

BOOL WinZoomToggle(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window || !window->Has(WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) return FALSE;
  const WindowRef focus = SuspendFocus(*window);
  if (!window) return TRUE;
  if (window->Has(WS_MAXIMIZE)) {
    Unmaximize(*window);
  } else if (!ZoomActive) {
    Maximize(*window);
  }
  ResumeFocusWithin(*window, focus);
  return TRUE;
}

BOOL WinIconizeToggle(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  return window->Has(WS_MINIMIZE) ? Unminimize(*window) : Minimize(*window);
}

BOOL IsZoomed(HWND hwnd) { return (GetWindowStyle(hwnd) & WS_MAXIMIZE) != 0; }
BOOL IsIconic(HWND hwnd) { return (GetWindowStyle(hwnd) & WS_MINIMIZE) != 0; }

void WinMinimizeCmd(HWND hwnd) { ToggleIconByCommand(hwnd, true); }
void WinRestoreIfIconic(HWND hwnd) { ToggleIconByCommand(hwnd, false); }

}  // namespace orvex
