// The links between window records: WindowList, and each parent's two lists of children.
#pragma once

#include "winsys/window/window_record.h"

namespace orvex {

// Through the child lists, at any depth.
bool WinIsDescendant(const WINDOW& ancestor, const WINDOW& window);

// Whether `window` is `root` or has it in its chain of parents, as a menu has its owner. Nothing
// may become the parent of a window that it hangs from.
bool HangsFrom(const WINDOW& window, const WINDOW& root);

// Without a parent, or right under the desktop.
bool IsTopLevel(const WINDOW& window);

// The nearest of the window and its ancestors that has a caption, short of the desktop; or null.
WINDOW* CaptionedAncestor(WINDOW& window);

// Makes a window that is in no child list the newest and topmost child of `parent`.
void WinLinkToParent(WINDOW& parent, WINDOW& window);

// The same, and raises the window on the screen.
void WinLinkChild(WINDOW& parent, WINDOW& window);

// Takes the window out of its parent's lists; its `parent` stays.
void WinUnlinkFromParent(WINDOW& window);

// Gives a menu the parent that owns it, without making it a child. False, with nothing changed,
// when the owner hangs from the menu.
bool WinSetOwner(WINDOW& menu, WINDOW* owner);

// The window in front of it in WindowList, or null.
WINDOW* WinListPrev(const WINDOW& window);

// Whether a visible window that does not hang from it lies over it.
bool IsCovered(const WINDOW& window);

// Takes the window out of WindowList, and answers whether it was there.
bool WinListRemove(WINDOW& window);

// These change the order alone; the caller rebuilds the ownership map. They reorder the z-order,
// never the creation order, which is a dialog's Tab order and the order of its labels and hot keys.
void WinPlaceInFrontOf(WINDOW& window, WINDOW& other);
void WinToFrontOfSiblings(WINDOW& window);  // in its parent's z-order
void WinToTopOfZOrder(WINDOW& window, bool raiseInParent);
void WinRaiseTree(WINDOW& window, bool raiseInParent);  // with its descendants and menu bars

// Whether a window also goes to the front of its parent's z-order, or keeps its place there, as a
// child or a menu bar carried along with its parent does.
inline constexpr bool kRaiseInParent = true;
inline constexpr bool kKeepPlaceInParent = false;

}  // namespace orvex
