// Raising windows. In WindowList a window stands behind its menu bar and its descendants.
#include <algorithm>
#include <vector>

#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/chain.h"
#include "winsys/window/tree.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

bool CanRaise(const WindowRef& window) {
  return window && window.handle() != DesktopWindow && !window->Has(WS_MINIMIZE);
}

bool IsOrHolds(const WINDOW& window, const WINDOW& other) {
  return &window == &other || WinIsDescendant(window, other);
}

bool Overlap(const WINDOW& a, const WINDOW& b) { return RectsOverlap(&a.rcWindow, &b.rcWindow); }

const WINDOW* TopWindow() {
  const WINDOW* window = WindowList;
  while (window && (window->IsMenu() || !IsVisible(*window))) window = window->next;
  return window;
}

// A child is created in front of everything, so it may be on top while its parent is covered.
bool IsOnTop(const WINDOW& window, const WINDOW& top) {
  return IsOrHolds(window, top) && !IsCovered(window);
}

// The window and the ancestors that must rise with it, the outermost last.
std::vector<WindowRef> ChainToRaise(WINDOW& window, const WINDOW& top) {
  std::vector<WindowRef> chain{WindowRef(&window)};
  while (!IsTopLevel(*chain.back()) && !IsOnTop(*chain.back()->parent, top)) {
    chain.emplace_back(chain.back()->parent);
  }
  return chain;
}

}  // namespace

WINDOW* WinListPrev(const WINDOW& window) {
  return ChainBefore(WindowList, &WINDOW::next, &window);
}

bool WinListRemove(WINDOW& window) { return ChainRemove(WindowList, &WINDOW::next, window); }

bool IsCovered(const WINDOW& window) {
  for (const WINDOW* other = WindowList; other && other != &window; other = other->next) {
    if (Overlap(*other, window) && IsVisible(*other) && !HangsFrom(*other, window)) return true;
  }
  return false;
}

void WinPlaceInFrontOf(WINDOW& window, WINDOW& other) {
  if (&window == &other || !WinListRemove(window)) return;
  WINDOW* before = WinListPrev(other);
  ChainPush(before ? before->next : WindowList, &WINDOW::next, window);
}

void WinToFrontOfSiblings(WINDOW& window) {
  if (window.parent) ChainMoveToFront(window.parent->firstZChild, &WINDOW::nextZSibling, window);
}

void WinToTopOfZOrder(WINDOW& window, bool raiseInParent) {
  ChainMoveToFront(WindowList, &WINDOW::next, window);
  if (raiseInParent) WinToFrontOfSiblings(window);
}

void WinRaiseTree(WINDOW& window, bool raiseInParent) {
  WinToTopOfZOrder(window, raiseInParent);
  std::vector<WindowRef> children = ZChildren(window);
  std::ranges::reverse(children);
  for (const WindowRef& child : children) WinRaiseTree(*child, kKeepPlaceInParent);
  if (WINDOW* menuBar = WinFromHandle(window.hMenu)) WinToTopOfZOrder(*menuBar, kKeepPlaceInParent);
}

BOOL BringWindowToTop(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!CanRaise(window)) return FALSE;
  const bool topmostChild = window->parent && window->parent->firstZChild == window.get();
  if (topmostChild && IsOrHolds(*window, *WindowList)) return FALSE;

  WinRaiseTree(*window, kRaiseInParent);
  WinRebuildOwnerMap();
  return TRUE;
}

BOOL BringChainToTop(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!CanRaise(window)) return FALSE;
  const WINDOW* top = TopWindow();
  if (!top || IsOnTop(*window, *top)) return TRUE;

  const ScopedBits raising(SysStateFlags, kStateRaisingChain);
  const std::vector<WindowRef> chain = ChainToRaise(*window, *top);
  const WindowRef& outermost = chain.back();
  const WindowRef highest = chain.size() > 1 ? outermost : WindowRef(window->parent);
  const bool uncovers = IsCovered(*outermost) || IsCovered(*window);

  for (const WindowRef& link : chain) WinToFrontOfSiblings(*link);
  WinRaiseTree(*outermost, kRaiseInParent);
  WinRaiseTree(*window, kRaiseInParent);
  WinRebuildOwnerMap();

  if (highest && !Overlap(*highest, *window)) {
    RepaintWindow(highest.handle());
  } else if (uncovers) {
    RepaintWindow(outermost.handle());
  }
  return TRUE;
}

}  // namespace orvex
