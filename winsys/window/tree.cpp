#include "winsys/window/tree.h"

#include <orvex/dialogs.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/screen/ascii.h"
#include "winsys/window/chain.h"
#include "winsys/window/class_record.h"

namespace orvex {
namespace {

HWND HandleOf(const WINDOW* window) { return window ? window->hwnd : 0; }

// A menu names its owner as parent without being its child.
bool IsListedChild(const WINDOW& window) {
  return window.parent && (window.parent->firstChild == &window ||
                           ChainBefore(window.parent->firstChild, &WINDOW::nextSibling, &window));
}

bool IsBarOverClient(const WINDOW& window) {
  return IsFrameBar(window) && !Intersection(window.rcWindow, window.parent->rcClient).IsEmpty();
}

// The creation-order list runs from the newest child to the oldest.
const WINDOW* CreatedAfter(const WINDOW& window) {
  const WINDOW* nearest = nullptr;
  for (const WINDOW* sibling = window.parent->firstChild; sibling != &window;
       sibling = sibling->nextSibling) {
    if (!IsBarOverClient(*sibling)) nearest = sibling;
  }
  return nearest;
}

const WINDOW* CreatedBefore(const WINDOW& window) {
  const WINDOW* sibling = &window;
  while (sibling && IsBarOverClient(*sibling)) sibling = sibling->nextSibling;
  return sibling ? sibling->nextSibling : nullptr;
}

}  // namespace

bool WinIsDescendant(const WINDOW& ancestor, const WINDOW& window) {
  for (const WINDOW* link = &window; IsListedChild(*link); link = link->parent) {
    if (link->parent == &ancestor) return true;
  }
  return false;
}

bool HangsFrom(const WINDOW& window, const WINDOW& root) {
  const WINDOW* link = &window;
  while (link && link != &root) link = link->parent;
  return link != nullptr;
}

bool IsTopLevel(const WINDOW& window) {
  return !window.parent || window.parent->hwnd == DesktopWindow;
}

WINDOW* CaptionedAncestor(WINDOW& window) {
  for (WINDOW* link = &window; link && link->hwnd != DesktopWindow; link = link->parent) {
    if (link->Has(WS_CAPTION)) return link;
  }
  return nullptr;
}

void WinLinkToParent(WINDOW& parent, WINDOW& window) {
  if (parent.hwnd == 0 || window.hwnd == 0 || HangsFrom(parent, window)) return;
  window.parent = &parent;
  ChainPush(parent.firstChild, &WINDOW::nextSibling, window);
  ChainPush(parent.firstZChild, &WINDOW::nextZSibling, window);
}

void WinLinkChild(WINDOW& parent, WINDOW& window) {
  WinLinkToParent(parent, window);
  WinRaiseTree(window, kRaiseInParent);
  WinRebuildOwnerMap();
}

void WinUnlinkFromParent(WINDOW& window) {
  if (!window.parent) return;
  ChainRemove(window.parent->firstChild, &WINDOW::nextSibling, window);
  ChainRemove(window.parent->firstZChild, &WINDOW::nextZSibling, window);
}

bool WinSetOwner(WINDOW& menu, WINDOW* owner) {
  if (menu.hwnd == 0 || (owner && (owner->hwnd == 0 || HangsFrom(*owner, menu)))) return false;
  WinUnlinkFromParent(menu);
  menu.parent = owner;
  return true;
}

HWND SetParent(HWND hwnd, HWND newParent) {
  const WindowRef window(hwnd);
  WINDOW* parent = WinFromHandle(newParent);
  if (!window || hwnd == DesktopWindow || (parent && HangsFrom(*parent, *window))) return 0;

  const HWND oldParent = window->ParentHandle();
  WinUnlinkFromParent(*window);
  window->parent = nullptr;
  if (parent) {
    WinLinkChild(*parent, *window);
  } else {
    WinRebuildOwnerMap();
  }
  return oldParent;
}

HWND GetParent(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  return window->IsDialog() ? DlgGetOwner(hwnd) : window->ParentHandle();
}

BOOL IsChild(HWND parent, HWND hwnd) {
  const WINDOW* ancestor = WinFromHandle(parent);
  const WINDOW* window = WinFromHandle(hwnd);
  return ancestor && window && WinIsDescendant(*ancestor, *window);
}

HWND GetWindow(HWND hwnd, int relation) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  WINDOW* siblings = window->parent ? window->parent->firstZChild : nullptr;
  switch (relation) {
    case GW_HWNDNEXT: return HandleOf(window->next);
    case GW_HWNDPREV: return HandleOf(WinListPrev(*window));
    case GW_CHILD: return HandleOf(window->firstZChild);
    case GW_HWNDFIRST: return HandleOf(siblings);
    case GW_HWNDLAST: return HandleOf(ChainLast(siblings, &WINDOW::nextZSibling));
    default: return 0;
  }
}

HWND WinFirstChild(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? HandleOf(ChainLast(window->firstChild, &WINDOW::nextSibling)) : 0;
}

HWND WinNextChild(HWND hwnd, int direction) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window || !IsListedChild(*window)) return 0;
  switch (direction) {
    case GW_HWNDNEXT: return HandleOf(CreatedAfter(*window));
    case GW_HWNDPREV: return HandleOf(CreatedBefore(*window));
    default: return 0;
  }
}

HWND FindWindow(const char* className, const char* text) {
  if (!text) return 0;
  const int classId = ClassIdFromName(className);
  for (const WINDOW* window = WindowList; window; window = window->next) {
    if (window->classId == classId && window->text &&
        EqualIgnoringCase(window->text.view(), text)) {
      return window->hwnd;
    }
  }
  return 0;
}

}  // namespace orvex
