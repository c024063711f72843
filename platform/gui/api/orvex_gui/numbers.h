// The messages, styles, flags and indexes of the graphical platform.
#pragma once

#include <orvex_gui/types.h>

namespace orvex::gui {

// Messages. Those from 0x8000 up are the system's own, for a program to pass on unread.
inline constexpr WORD WM_CREATE = 0x0001;
inline constexpr WORD WM_DESTROY = 0x0002;
inline constexpr WORD WM_GETTEXTLENGTH = 0x000E;
inline constexpr WORD WM_PAINT = 0x000F;
inline constexpr WORD WM_KEYUP = 0x0101;  // wParam is a virtual key
inline constexpr WORD WM_INITDIALOG = 0x0110;
inline constexpr WORD WM_COMMAND = 0x0111;
inline constexpr WORD WM_SYSCOMMAND = 0x0112;
inline constexpr WORD WM_VSCROLL = 0x0115;
inline constexpr WORD WM_LBUTTONUP = 0x0202;  // lParam is a pixel of the client area
inline constexpr WORD EM_LIMITTEXT = 0x0415;

// These are numbered by the stand-in.
inline constexpr WORD WM_SETFOCUS = 0x0600;
inline constexpr WORD WM_SIZE = 0x0601;  // lParam is the client area's size in pixels
inline constexpr WORD WM_CLOSE = 0x0602;
inline constexpr WORD WM_QUERYENDSESSION = 0x0603;
inline constexpr WORD WM_INITMENUPOPUP = 0x0604;
inline constexpr WORD WM_MENUSELECT = 0x0605;
inline constexpr WORD WM_UNDO = 0x0606;
inline constexpr WORD WM_CUT = 0x0607;
inline constexpr WORD WM_COPY = 0x0608;
inline constexpr WORD WM_PASTE = 0x0609;
inline constexpr WORD WM_CLEAR = 0x060A;
inline constexpr WORD EM_GETSEL = 0x060B;
inline constexpr WORD EM_SETSEL = 0x060C;
inline constexpr WORD EM_CANUNDO = 0x060D;
inline constexpr WORD EM_GETHANDLE = 0x060E;  // for LocalLock; good until it is next asked for

// Notifications, in the high word of the lParam of WM_COMMAND.
inline constexpr WORD BN_CLICKED = 0x0000;
inline constexpr WORD LBN_SELCHANGE = 0x0001;
inline constexpr WORD LBN_DBLCLK = 0x0002;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_ERRSPACE = 0x0500;

// The wParam of WM_VSCROLL.
inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

// Virtual keys.
inline constexpr WORD VK_INSERT = 0x01;
inline constexpr WORD VK_DELETE = 0x02;
inline constexpr WORD VK_SPACE = 0x20;

// Class styles: a window is redrawn when its size changes.
inline constexpr WORD CS_HREDRAW = 0x0001;
inline constexpr WORD CS_VREDRAW = 0x0002;

// Window styles. The two lowest mean one thing to a child and another to any other window.
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_GROUP = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = WS_TABSTOP;
inline constexpr DWORD WS_MINIMIZEBOX = WS_GROUP;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_CAPTION = WS_BORDER | WS_DLGFRAME;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;

// The styles of controls, each for its own class.
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_RADIOBUTTON = 0x0100;
inline constexpr DWORD BS_GROUPBOX = 0x0200;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD SBS_VERT = 0x0100;
inline constexpr DWORD SS_CENTER = 0x0100;
inline constexpr DWORD SS_ICON = 0x0200;  // the control's text names the icon

// As x or as the width: the system chooses the place, or the size.
inline constexpr int CW_USEDEFAULT = 0x8000;

// Indexes.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int GCW_HBRBACKGROUND = -10;
inline constexpr int GWL_WNDPROC = -4;
inline constexpr int GWW_ID = -12;
inline constexpr int IDC_ARROW = 0x7F00;
inline constexpr int SB_CTL = 2;
inline constexpr int SM_CXSCREEN = 1;
inline constexpr int SM_CYSCREEN = 2;
inline constexpr int WHITE_BRUSH = 0;

// Formats of DrawText.
inline constexpr WORD DT_CENTER = 0x0001;
inline constexpr WORD DT_VCENTER = 0x0004;
inline constexpr WORD DT_SINGLELINE = 0x0020;

// Flags of menu items.
inline constexpr WORD MF_APPEND = 0x0100;
inline constexpr WORD MF_GRAYED = 0x0400;
inline constexpr WORD MF_ENABLED = 0x0800;

// Flags of GlobalAlloc. Every block is both.
inline constexpr WORD GMEM_MOVEABLE = 0x0100;
inline constexpr WORD GMEM_ZEROINIT = 0x0200;

// The numbers from here on are the same as Orvex's, and are passed on as they are.

inline constexpr WORD IDOK = 1;
inline constexpr WORD IDCANCEL = 2;
inline constexpr WORD IDNO = 3;
inline constexpr WORD IDYES = 4;

inline constexpr WORD MB_YESNO = 0x0002;
inline constexpr WORD MB_YESNOCANCEL = 0x0003;
inline constexpr WORD MB_ICONHAND = 0x0010;
inline constexpr WORD MB_ICONQUESTION = 0x0020;
inline constexpr WORD MB_ICONEXCLAMATION = 0x0030;

inline constexpr WORD DDL_DIRECTORY = 0x0010;
inline constexpr WORD DDL_DRIVES = 0x4000;

inline constexpr WORD OF_DELETE = 0x0200;
inline constexpr WORD OF_CREATE = 0x1000;
inline constexpr WORD OF_EXIST = 0x4000;
inline constexpr WORD OF_REOPEN = 0x8000;

inline constexpr int FILE_BEGIN = 0;
inline constexpr int FILE_CURRENT = 1;
inline constexpr int FILE_END = 2;

inline constexpr WORD CF_TEXT = 1;

}  // namespace orvex::gui
