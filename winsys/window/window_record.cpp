#include "winsys/window/window_record.h"

#include <orvex/timers.h>
#include <orvex/windows.h>

#include "winsys/screen/handle_table.h"
#include "winsys/window/chain.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/min_max.h"
#include "winsys/window/queue.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

constexpr std::size_t kFirstTableSize = 256;

HandleTable<WindowRef, kFirstTableSize> WindowTable;

void ClearIfEqual(HWND& handle, HWND hwnd) {
  if (handle == hwnd) handle = 0;
}

void DropReferences(WINDOW& holder, const WINDOW& window) {
  if (holder.parent == &window) {
    WinUnlinkFromParent(holder);
    holder.parent = nullptr;
  }
  ClearIfEqual(holder.hMenu, window.hwnd);
  ClearIfEqual(holder.hSysMenu, window.hwnd);
}

// Timers and messages go by the handle, which the next window will have.
void ForgetHandle(HWND hwnd) {
  KillWindowTimers(hwnd);
  QueueForgetWindow(hwnd);
  for (HWND* role : {&FocusWindow, &ActiveWindow, &CaptureWindow, &DesktopWindow}) {
    ClearIfEqual(*role, hwnd);
  }
}

}  // namespace

WindowRef::~WindowRef() {
  if (record_ && --record_->holds == 0) RecordDeleter()(record_);
}

WINDOW* WinFromHandle(HWND hwnd) { return WindowTable.Find(hwnd); }

BOOL IsWindow(HWND hwnd) { return WinFromHandle(hwnd) != nullptr; }

std::vector<WindowRef> Snapshot(WINDOW* first, WINDOW* WINDOW::*link) {
  std::size_t count = 0;
  for (const WINDOW* window = first; window; window = window->*link) ++count;

  std::vector<WindowRef> windows;
  windows.reserve(count);
  for (WINDOW* window = first; window; window = window->*link) windows.emplace_back(window);
  return windows;
}

WindowRef WinAllocRecord() {
  WindowRef window(New<WINDOW>().release());
  const HWND hwnd = WindowTable.Add(window);
  if (hwnd == 0) return {};

  // A program may have gone on using the handle after its last window died.
  ForgetHandle(hwnd);
  window->hwnd = hwnd;
  ChainPush(WindowList, &WINDOW::next, *window);
  return window;
}

void WinFreeRecord(WINDOW& window) {
  if (window.hwnd == 0) return;

  if (window.Has(WS_MAXIMIZE) && window.classId != kClassScrollBar) ZoomActive = false;
  WinListRemove(window);
  WinUnlinkFromParent(window);
  for (WINDOW* other = WindowList; other; other = other->next) DropReferences(*other, window);
  if (WINDOW* desktop = WinFromHandle(DesktopWindow)) DropReferences(*desktop, window);

  window.destroying = true;
  window.parent = nullptr;
  window.hMenu = 0;
  window.hSysMenu = 0;
  const HWND hwnd = std::exchange(window.hwnd, 0);
  ForgetHandle(hwnd);
  WindowTable.Remove(hwnd);
}

}  // namespace orvex
