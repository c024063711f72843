// The system colours, and the way between RGB values and the sixteen colours of a cell.
#pragma once

#include <array>

#include <orvex/cells.h>
#include <orvex/types.h>

namespace orvex {

inline constexpr int COLOR_SHADOW = 1;
inline constexpr int COLOR_MENUTEXT = 2;
inline constexpr int COLOR_MENU = 3;
inline constexpr int COLOR_MENUGRAYED = 4;
inline constexpr int COLOR_MENUHOTKEY = 5;
inline constexpr int COLOR_MENUHILIGHT = 6;
inline constexpr int COLOR_WINDOWTEXT = 7;
inline constexpr int COLOR_CAPTIONTEXT = 8;
inline constexpr int COLOR_WINDOW = 9;
inline constexpr int COLOR_SCROLLBAR = 10;
inline constexpr int COLOR_SCROLLBARARROW = 11;
inline constexpr int COLOR_SCROLLBARTHUMB = 12;
inline constexpr int COLOR_ACTIVEBORDER = 13;
inline constexpr int COLOR_INACTIVEBORDER = 14;
inline constexpr int COLOR_MSGBOX = 18;
inline constexpr int COLOR_DIALOG = 19;
inline constexpr int COLOR_CAPTIONHOTKEY = 20;
inline constexpr int COLOR_BUTTON = 21;
inline constexpr int COLOR_CHECKBUTTON = 23;
inline constexpr int COLOR_LISTBOX = 24;
inline constexpr int COLOR_EDIT = 25;
inline constexpr int COLOR_EDITSEL = 26;
inline constexpr int COLOR_CAPTIONGLYPH = 27;
inline constexpr int COLOR_ACTIVECAPTION = 28;
inline constexpr int COLOR_INACTIVECAPTION = 29;
inline constexpr int COLOR_DESKTOP = 30;
inline constexpr int COLOR_CHECKBUTTONDISABLED = 31;
inline constexpr int COLOR_DISABLED = 32;
inline constexpr int COLOR_EDITDISABLED = 33;
inline constexpr int COLOR_BUTTONHOTKEY = 34;
inline constexpr int COLOR_STATICHOTKEY = 35;
inline constexpr int COLOR_SCROLLBARDISABLED = 37;
inline constexpr int COLOR_SCROLLBARARROWDISABLED = 38;
inline constexpr int COLOR_SCROLLBARTHUMBDISABLED = 39;
inline constexpr int COLOR_LISTBOXDISABLED = 40;
inline constexpr int COLOR_DISABLEDBORDER = 41;
inline constexpr int COLOR_MENUGRAYEDHILIGHT = 42;

constexpr COLORREF RGB(int red, int green, int blue) {
  return MAKELONG(LOBYTE(red) | LOBYTE(green) << 8, LOBYTE(blue));
}

// The bits of a COLORREF that hold its colour; the top byte is ignored.
inline constexpr COLORREF kRGBBits = 0xFFFFFF;

// The RGB value that is reported for each cell colour. RGBToCellColor is not its inverse.
inline constexpr std::array<COLORREF, 16> ColorRGBTable{
    0x000000, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    0x202020, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080};

// The nearest cell colour, from 0 to 15.
int RGBToCellColor(COLORREF color);

// Whether menus, message boxes, scroll bars and selections take the system colours instead of
// fixed ones. The first argument is ignored.
inline BOOL SysColorMode = FALSE;
void SetSysColorMode(int reserved, BOOL on);

// A system colour as the attribute for this display, or 0 for an unknown index. The window is
// ignored. A change sends WM_SYSCOLORCHANGE to the WS_SYSCOLOR windows.
Attr GetSysAttr(HWND hwnd, int index);
Attr SetSysAttr(HWND hwnd, int index, Attr attr);

// The same by RGB value, which stands for the foreground of a text colour and for the background
// of any other. Where an index is given twice, its first value wins. Setting the value that
// GetSysColor reports changes nothing.
COLORREF GetSysColor(int index);
void SetSysColors(int count, const int* indexes, const COLORREF* colors);

// What kDefaultAttr means for the window: its class's brush, or else the system colour of its kind.
Attr WinDefaultAttr(HWND hwnd);

}  // namespace orvex
