// Message numbers, and the codes that messages carry.
#pragma once

#include <orvex/types.h>

namespace orvex {

// Windows.
inline constexpr WORD WM_CREATE = 0x0001;
inline constexpr WORD WM_ACTIVATE = 0x0002;
inline constexpr WORD WM_SETFOCUS = 0x0003;
inline constexpr WORD WM_KILLFOCUS = 0x0004;
inline constexpr WORD WM_PAINT = 0x0005;
inline constexpr WORD WM_QUIT = 0x0006;
inline constexpr WORD WM_GETTEXT = 0x000A;
inline constexpr WORD WM_SETTEXT = 0x000B;
inline constexpr WORD WM_GETTEXTLENGTH = 0x000C;
inline constexpr WORD WM_ERASEBKGND = 0x000D;
inline constexpr WORD WM_CLOSE = 0x000E;
inline constexpr WORD WM_SIZE = 0x000F;
inline constexpr WORD WM_MOVE = 0x0010;
inline constexpr WORD WM_DRAWFRAME = 0x0011;
inline constexpr WORD WM_GETID = 0x0012;
inline constexpr WORD WM_SETID = 0x0013;
inline constexpr WORD WM_NCPAINT = 0x0014;
inline constexpr WORD WM_DRAWSHADOW = 0x0015;
inline constexpr WORD WM_GETMINMAXINFO = 0x0016;
inline constexpr WORD WM_NCACTIVATE = 0x0017;
inline constexpr WORD WM_MENUCHAR = 0x0018;
inline constexpr WORD WM_CTLCOLOR = 0x0019;
inline constexpr WORD WM_WININICHANGE = 0x001A;
inline constexpr WORD WM_COMPACTING = 0x001B;
inline constexpr WORD WM_SYSCOLORCHANGE = 0x001C;
inline constexpr WORD WM_ENABLE = 0x001D;
inline constexpr WORD WM_SHOWWINDOW = 0x001E;
inline constexpr WORD WM_NCHITTEST = 0x0020;
inline constexpr WORD WM_SETREDRAW = 0x0021;
inline constexpr WORD WM_MOUSEACTIVATE = 0x0022;
inline constexpr WORD WM_SETCURSOR = 0x0024;
inline constexpr WORD WM_GETSTYLE = 0x0025;
inline constexpr WORD WM_SETSTYLE = 0x0026;
inline constexpr WORD WM_NCCREATE = 0x0027;
inline constexpr WORD WM_ENTERIDLE = 0x0029;
inline constexpr WORD WM_NCCALCSIZE = 0x002A;
inline constexpr WORD WM_HELP = 0x0050;
inline constexpr WORD WM_NCDESTROY = 0x0062;
inline constexpr WORD WM_DESTROY = 0x0063;

// The keyboard. Every key arrives as WM_CHAR with its key code in wParam and the shift state in
// lParam; the two key-down messages appear only under kCompatKeyDown, and WM_KEYUP never.
inline constexpr WORD WM_KEYDOWN = 0x0100;
inline constexpr WORD WM_KEYUP = 0x0101;
inline constexpr WORD WM_CHAR = 0x0102;
inline constexpr WORD WM_SYSKEYDOWN = 0x0104;

// Clipboard commands.
inline constexpr WORD WM_CUT = 0x0108;
inline constexpr WORD WM_PASTE = 0x0109;
inline constexpr WORD WM_COPY = 0x010A;
inline constexpr WORD WM_CLEAR = 0x010B;
inline constexpr WORD WM_UNDO = 0x010C;

// Commands, menus, scrolling, dialogs and timers.
inline constexpr WORD WM_SYSCOMMAND = 0x0110;
inline constexpr WORD WM_COMMAND = 0x0111;
inline constexpr WORD WM_MENUSELECT = 0x0112;
inline constexpr WORD WM_HSCROLL = 0x0114;
inline constexpr WORD WM_VSCROLL = 0x0115;
inline constexpr WORD WM_INITMENUPOPUP = 0x0116;
inline constexpr WORD WM_INITDIALOG = 0x0117;
inline constexpr WORD WM_GETDLGCODE = 0x0118;
inline constexpr WORD WM_NEXTDLGCTL = 0x0119;
inline constexpr WORD WM_TIMER = 0x0120;
inline constexpr WORD WM_QUERYENDSESSION = 0x0121;
inline constexpr WORD WM_QUERYOPEN = 0x0122;
inline constexpr WORD WM_ALTTAP = 0x0124;
inline constexpr WORD WM_INITMENU = 0x0125;
inline constexpr WORD WM_QUERYFOCUSCHANGE = 0x0130;

// The mouse, with the shift state in wParam and the point, in screen cells, in lParam. The "middle"
// button is both buttons together. A double click follows the second release.
inline constexpr WORD WM_MOUSEMOVE = 0x0200;
inline constexpr WORD WM_LBUTTONDOWN = 0x0201;
inline constexpr WORD WM_LBUTTONUP = 0x0202;
inline constexpr WORD WM_LBUTTONDBLCLK = 0x0203;
inline constexpr WORD WM_RBUTTONDOWN = 0x0204;
inline constexpr WORD WM_RBUTTONUP = 0x0205;
inline constexpr WORD WM_RBUTTONDBLCLK = 0x0206;
inline constexpr WORD WM_MBUTTONDOWN = 0x0207;
inline constexpr WORD WM_MBUTTONUP = 0x0208;
inline constexpr WORD WM_MBUTTONDBLCLK = 0x0209;
inline constexpr WORD WM_MOUSEREPEAT = 0x0210;
inline constexpr WORD WM_NCMOUSEMOVE = 0x0211;
inline constexpr WORD WM_NCLBUTTONDOWN = 0x0212;
inline constexpr WORD WM_NCLBUTTONUP = 0x0213;
inline constexpr WORD WM_NCLBUTTONDBLCLK = 0x0214;
inline constexpr WORD WM_NCRBUTTONDOWN = 0x0215;
inline constexpr WORD WM_NCRBUTTONUP = 0x0216;
inline constexpr WORD WM_NCRBUTTONDBLCLK = 0x0217;
inline constexpr WORD WM_NCMBUTTONDOWN = 0x0218;
inline constexpr WORD WM_NCMBUTTONUP = 0x0219;
inline constexpr WORD WM_NCMBUTTONDBLCLK = 0x021A;

// Edit controls.
inline constexpr WORD EM_GETSTATE = 0x02FE;
inline constexpr WORD EM_SETSTATE = 0x02FF;
inline constexpr WORD EM_SETSEL = 0x0300;
inline constexpr WORD EM_GETSEL = 0x0301;
inline constexpr WORD EM_LIMITTEXT = 0x0302;
inline constexpr WORD EM_GETMODIFY = 0x0303;
inline constexpr WORD EM_CANUNDO = 0x0304;
inline constexpr WORD EM_GETHANDLE = 0x0305;
inline constexpr WORD EM_GETLINE = 0x0306;
inline constexpr WORD EM_GETLINECOUNT = 0x0307;
inline constexpr WORD EM_LINEFROMCHAR = 0x0308;
inline constexpr WORD EM_LINEINDEX = 0x0309;
inline constexpr WORD EM_LINELENGTH = 0x030A;
inline constexpr WORD EM_LINESCROLL = 0x030B;
inline constexpr WORD EM_REPLACESEL = 0x030C;
inline constexpr WORD EM_SETHANDLE = 0x030D;
inline constexpr WORD EM_SETMODIFY = 0x030E;
inline constexpr WORD EM_RESERVED = 0x030F;
inline constexpr WORD EM_SETPASSWORDCHAR = 0x0310;
inline constexpr WORD EM_FMTLINES = 0x0311;

// List boxes, and the lists of combo boxes.
inline constexpr WORD LB_ADDSTRING = 0x0400;
inline constexpr WORD LB_INSERTSTRING = 0x0401;
inline constexpr WORD LB_DELETESTRING = 0x0402;
inline constexpr WORD LB_SELECTSTRING = 0x0403;
inline constexpr WORD LB_SETCURSEL = 0x0404;
inline constexpr WORD LB_SETSEL = 0x0405;
inline constexpr WORD LB_GETCOUNT = 0x0406;
inline constexpr WORD LB_GETCURSEL = 0x0407;
inline constexpr WORD LB_GETSEL = 0x0408;
inline constexpr WORD LB_GETTEXT = 0x0409;
inline constexpr WORD LB_GETTEXTLEN = 0x040A;
inline constexpr WORD LB_DIR = 0x040B;
inline constexpr WORD LB_RESETCONTENT = 0x040C;
inline constexpr WORD LB_SETCOLUMNWIDTH = 0x0410;
inline constexpr WORD LB_FINDSTRING = 0x0411;
inline constexpr WORD LB_RESERVED = 0x0412;
inline constexpr WORD LB_GETSELCOUNT = 0x0413;
inline constexpr WORD LB_GETSELITEMS = 0x0414;
inline constexpr WORD LB_GETTOPINDEX = 0x0415;
inline constexpr WORD LB_SETTOPINDEX = 0x0416;
inline constexpr WORD LB_SETTABSTOPS = 0x0417;
inline constexpr WORD LB_SETITEMDATA = 0x0418;
inline constexpr WORD LB_GETITEMDATA = 0x0419;
inline constexpr WORD LB_SELITEMRANGE = 0x041A;

// Combo boxes, buttons, owner-drawn controls and menus.
inline constexpr WORD CB_SHOWDROPDOWN = 0x0420;
inline constexpr WORD BM_GETCHECK = 0x0520;
inline constexpr WORD BM_GETSTATE = 0x0521;
inline constexpr WORD BM_SETCHECK = 0x0522;
inline constexpr WORD BM_SETSTATE = 0x0523;
inline constexpr WORD BM_RESERVED = 0x0524;
inline constexpr WORD WM_DRAWITEM = 0x0550;
inline constexpr WORD WM_OWNERITEMRESERVED = 0x0551;
inline constexpr WORD WM_DELETEITEM = 0x0552;
inline constexpr WORD WM_COMPAREITEM = 0x0555;
inline constexpr WORD WM_MENUEXECUTE = 0x7001;

// Notifications, in the high word of the lParam of WM_COMMAND. The control's id is in wParam and
// its handle in the low word. The two BN_MOUSE codes come with a button's mouse messages instead.
inline constexpr WORD BN_CLICKED = 0x0000;
inline constexpr WORD EN_ENTER = 0x0001;
inline constexpr WORD EN_ESCAPE = 0x0002;
inline constexpr WORD EN_CHANGE = 0x0310;
inline constexpr WORD EN_SETFOCUS = 0x0311;
inline constexpr WORD EN_KILLFOCUS = 0x0312;
inline constexpr WORD EN_HSCROLL = 0x0313;
inline constexpr WORD EN_VSCROLL = 0x0314;
inline constexpr WORD EN_ERRSPACE = 0x0315;
inline constexpr WORD EN_UPDATE = 0x0316;
inline constexpr WORD LBN_DBLCLK = 0x040C;
inline constexpr WORD LBN_ERRSPACE = 0x040D;
inline constexpr WORD LBN_SELCHANGE = 0x040E;
inline constexpr WORD LBN_SETFOCUS = 0x040F;
inline constexpr WORD LBN_KILLFOCUS = 0x0410;
inline constexpr WORD CBN_DROPDOWN = 0x0321;
inline constexpr WORD WN_FOCUSREFUSED = 0x0701;
inline constexpr WORD BN_MOUSEDOWN = 0x0530;
inline constexpr WORD BN_MOUSEDBLCLK = 0x0532;
inline constexpr WORD kFromAccelerator = 0x0001;

// System commands, the wParam of WM_SYSCOMMAND and the ids of the system menu's items.
inline constexpr WORD SC_CLOSE = 0x5000;
inline constexpr WORD SC_RESTORE = 0x5010;
inline constexpr WORD SC_MINIMIZE = 0x5020;
inline constexpr WORD SC_MAXIMIZE = 0x5030;
inline constexpr WORD SC_MOVE = 0x5040;
inline constexpr WORD SC_SIZE = 0x5050;
inline constexpr WORD SC_NEXTWINDOW = 0x5060;
inline constexpr WORD SC_PREVWINDOW = 0x5070;
inline constexpr WORD SC_KEYMENU = 0x5080;

// Replies to WM_NCHITTEST.
inline constexpr int HTERROR = -1;  // the click is refused with a beep
inline constexpr int HTCLIENT = 1;
inline constexpr int HTTRANSPARENT = 2;  // no hit
inline constexpr int HTNOACTIVATE = 3;   // a hit that activates nothing
inline constexpr int HTLEFT = 10;
inline constexpr int HTRIGHT = 11;
inline constexpr int HTTOP = 12;
inline constexpr int HTTOPLEFT = 13;
inline constexpr int HTTOPRIGHT = 14;
inline constexpr int HTBOTTOM = 15;
inline constexpr int HTBOTTOMLEFT = 16;
inline constexpr int HTBOTTOMRIGHT = 17;

// The wParam of WM_ACTIVATE.
inline constexpr WORD kDeactivated = 0;
inline constexpr WORD kActivated = 1;
inline constexpr WORD kActivatedByClick = 2;

// The wParam of WM_SIZE.
inline constexpr WORD kSizeNormal = 0;
inline constexpr WORD kSizeMaximized = 1;
inline constexpr WORD kSizeMinimized = 2;

// The wParam of WM_ENTERIDLE.
inline constexpr WORD kIdleInDialog = 1;
inline constexpr WORD kIdleInMenu = 2;

// Replies to WM_GETDLGCODE: what a control is, and which keys it keeps from its dialog.
inline constexpr WORD DLGC_WANTARROWS = 0x0001;
inline constexpr WORD DLGC_WANTTAB = 0x0002;
inline constexpr WORD DLGC_WANTALLKEYS = 0x0004;
inline constexpr WORD DLGC_HASSETSEL = 0x0008;
inline constexpr WORD DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr WORD DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr WORD DLGC_RADIOBUTTON = 0x0040;
inline constexpr WORD DLGC_WANTCHARS = 0x0080;
inline constexpr WORD DLGC_STATIC = 0x0100;
inline constexpr WORD DLGC_BUTTON = 0x2000;

constexpr bool IsKeyMessage(WORD message) {
  return message == WM_CHAR || message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

constexpr bool IsMouseMessage(WORD message) {
  return message >= WM_MOUSEMOVE && message <= WM_NCMBUTTONDBLCLK;
}

// As the window of SendMessage or PostMessage: the desktop and every top-level window.
inline constexpr HWND HWND_BROADCAST = 0xFFFF;

struct MSG {
  HWND hwnd = 0;  // 0 in a queued input message, which is given its window when it is read
  WORD message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;  // BIOS ticks; 0 from PostMessage
  DWORD pt = 0;    // always 0

  friend constexpr bool operator==(const MSG&, const MSG&) = default;
};

}  // namespace orvex
