// Menu bars, popup menus and the system menu. A menu is a window, and its handle a window handle.
#pragma once

#include <orvex/types.h>

namespace orvex {

// What the `key` of an item is. A command is looked for in the menu's popups too.
inline constexpr WORD MF_BYCOMMAND = 0x0000;
inline constexpr WORD MF_BYPOSITION = 0x0010;

// What ChangeMenu is to do.
inline constexpr WORD MF_APPEND = 0x0001;
inline constexpr WORD MF_CHANGE = 0x0002;
inline constexpr WORD MF_INSERT = 0x0004;
inline constexpr WORD MF_DELETE = 0x0008;
inline constexpr WORD MF_REMOVE = 0x0100;  // beside one of the first three it is MF_CHECKED

// The state of an item. It keeps every bit from MF_POPUP up that it was ever given, but for the two
// that MF_UNCHECKED and MF_ENABLED clear.
inline constexpr WORD MF_HELP = 0x0020;   // goes last, and to the right end of a bar
inline constexpr WORD MF_POPUP = 0x0040;  // its id is the handle of the popup that it opens
inline constexpr WORD MF_CHECKED = 0x0100;
inline constexpr WORD MF_UNCHECKED = 0x0200;
inline constexpr WORD MF_GRAYED = 0x0400;
inline constexpr WORD MF_ENABLED = 0x0800;
inline constexpr WORD MF_SEPARATOR = 0x1000;
inline constexpr WORD MF_SHADOW = 0x4000;    // gives the menu that holds it a drop shadow
inline constexpr WORD MF_HELPITEM = 0x8000;  // at the right end of a bar, and sends WM_HELP

// The high word of a reply to WM_MENUCHAR.
inline constexpr WORD kMenuCharIgnore = 0;
inline constexpr WORD kMenuCharClose = 1;
inline constexpr WORD kMenuCharChoose = 2;  // the item at the position in the low word

// A new, empty menu; 0 when memory runs out.
HMENU CreateMenu();

// Destroys a menu with its popups or, given any other window, that window's menu bar. FALSE when
// there is nothing to destroy.
BOOL DestroyMenu(HMENU menu);

// Adds, changes, deletes or removes an item, as the flags say. In the text, "~" or the first "&"
// marks the hot key, and a leading backslash and "a" mean MF_HELP; an item without a text is a
// separator. A change adds flags, and leaves the text and the command as they are. FALSE for a bad
// menu or popup, for a popup that would come to contain itself, for a change to an item that is not
// there, and when memory runs out.
BOOL ChangeMenu(HMENU menu, WORD key, const char* text, WORD idOrPopup, WORD flags);

// ChangeMenu, with the command that each is named for. DeleteMenu destroys an item's popup, and
// RemoveMenu hands it back to the caller.
BOOL AppendMenu(HMENU menu, WORD flags, WORD idOrPopup, const char* text);
BOOL InsertMenu(HMENU menu, WORD key, WORD flags, WORD idOrPopup, const char* text);
BOOL ModifyMenu(HMENU menu, WORD key, WORD flags, WORD idOrPopup, const char* text);
BOOL DeleteMenu(HMENU menu, WORD key, WORD flags);
BOOL RemoveMenu(HMENU menu, WORD key, WORD flags);

// Both answer whether the item was found, not the state it had.
BOOL CheckMenuItem(HMENU menu, WORD key, WORD flags);
BOOL EnableMenuItem(HMENU menu, WORD key, WORD flags);

int GetMenuItemCount(HMENU menu);

// The command of the item at a position: -1 for a popup item, 0 for a separator or no item.
int GetMenuItemID(HMENU menu, int position);

// The item's flags, or 0 when it is not found.
WORD GetMenuState(HMENU menu, WORD key, WORD flags);

// Copies as much of the item's text, with its "~", as fits with a NUL. Answers the whole length.
int GetMenuString(HMENU menu, WORD key, char* buffer, int size, WORD flags);

// The popup that the item at a position opens, or 0.
HMENU GetSubMenu(HMENU menu, int position);

// Gives a window its menu bar, or takes it away with 0. The old bar is hidden, not destroyed.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);

// Draws a window's menu bar, or the menu itself when given one, unless it is hidden.
BOOL DrawMenuBar(HWND hwnd);

// The window itself or its nearest ancestor with a menu bar; 0 for none, and from inside a menu.
HWND GetMenuOwnerWindow(HWND hwnd);

// The window's system menu, or 0. With `revert`, a standard one first takes its place.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);

// Gives a window the standard system menu and answers it, or 0. A button gets none.
HMENU WinBuildSysMenu(HWND hwnd);

// The same for a dialog, whose menu has only Close, and Move if it can be moved. A dialog that has
// a system menu keeps it.
HMENU WinCreateDialogSysMenu(HWND dialog);

// Runs the system menu of the nearest enabled window, from this one up, that has one. FALSE when
// there is none.
BOOL WinOpenSysMenu(HWND hwnd);

// Runs a window's system menu until it closes; a chosen item is left in the queue as WM_SYSCOMMAND.
// FALSE after Esc, and when the window has no system menu.
BOOL WinTrackSysMenu(HWND hwnd);

}  // namespace orvex
