// The bits of a window's style word and of its flag word. A control's own styles share the word
// with the WS_ bits, and where two have the same value the window manager reads the WS_ one.
#pragma once

#include <orvex/types.h>

namespace orvex {

inline constexpr DWORD WS_BORDER = 0x00000001;
inline constexpr DWORD WS_DISABLED = 0x00000002;
inline constexpr DWORD WS_HIDDEN = 0x00000004;
inline constexpr DWORD WS_MAXIMIZE = 0x00000008;
inline constexpr DWORD WS_VISIBLE = 0x00000010;  // shown as soon as it is created
inline constexpr DWORD WS_POPUP = 0x00000100;
inline constexpr DWORD WS_CHILD = 0x00000200;  // placed relative to its parent's client area
inline constexpr DWORD WS_MINIMIZEBOX = 0x00000400;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00000800;
inline constexpr DWORD WS_VSCROLL = 0x00001000;
inline constexpr DWORD WS_HSCROLL = 0x00002000;
inline constexpr DWORD WS_SHADOW = 0x00004000;
inline constexpr DWORD WS_MINIMIZE = 0x00010000;
inline constexpr DWORD WS_CAPTION = 0x00020000;
inline constexpr DWORD WS_SYSMENU = 0x00040000;
inline constexpr DWORD WS_THICKFRAME = 0x00100000;  // the user can size it
inline constexpr DWORD WS_DLGFRAME = 0x00200000;    // the user can move it
inline constexpr DWORD WS_TABSTOP = 0x00400000;
inline constexpr DWORD WS_GROUP = 0x00800000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x01000000;  // kept, like WS_CLIPCHILDREN, to no effect
inline constexpr DWORD WS_SYSCOLOR = 0x04000000;      // drawn in the system colours of its class
inline constexpr DWORD WS_CLIPCHILDREN = 0x08000000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_BORDER | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CAPTION | WS_SYSMENU;

// Buttons.
inline constexpr DWORD BS_PUSHBUTTON = 0x00000000;
inline constexpr DWORD BS_CHECKBOX = 0x00000020;
inline constexpr DWORD BS_RADIOBUTTON = 0x00000040;
inline constexpr DWORD BS_GROUPBOX = 0x00000080;
inline constexpr DWORD BS_3STATE = 0x00040000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x10000000;
inline constexpr DWORD BS_PRESSED = 0x20000000;
inline constexpr DWORD BS_HELP = 0x40000000;  // a click sends WM_HELP instead of WM_COMMAND
inline constexpr DWORD BS_OWNERDRAW = 0x80000000;

// Statics.
inline constexpr DWORD SS_LEFT = 0x00000000;
inline constexpr DWORD SS_CENTER = 0x00000020;
inline constexpr DWORD SS_RIGHT = 0x00000040;
inline constexpr DWORD SS_TEXT = 0x10000000;
inline constexpr DWORD SS_FRAME = 0x20000000;
inline constexpr DWORD SS_BOX = 0x40000000;
inline constexpr DWORD SS_ICON = 0x80000000;  // the control's id names the icon

// Scroll bars.
inline constexpr DWORD SBS_HORZ = 0x00000000;
inline constexpr DWORD SBS_CTL = 0x00000080;  // a control, not a bar of its parent's frame
inline constexpr DWORD SBS_VERT = 0x00001000;

// List boxes.
inline constexpr DWORD LBS_MULTICOLUMN = 0x00000080;
inline constexpr DWORD LBS_USETABSTOPS = 0x00000800;
inline constexpr DWORD LBS_OWNERDRAW = 0x00080000;
inline constexpr DWORD LBS_HASSTRINGS = 0x02000000;  // an owner-drawn list keeps texts all the same
inline constexpr DWORD LBS_MULTIPLESEL = 0x10000000;
inline constexpr DWORD LBS_NOREDRAW = 0x20000000;
inline constexpr DWORD LBS_NOTIFY = 0x40000000;
inline constexpr DWORD LBS_SORT = 0x80000000;

// Combo boxes.
inline constexpr DWORD CBS_SIMPLE = 0x10000000;
inline constexpr DWORD CBS_DROPDOWN = 0x20000000;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x30000000;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x40000000;
inline constexpr DWORD CBS_SORT = 0x80000000;

// Edit controls.
inline constexpr DWORD ES_LOWERCASE = 0x00000080;
inline constexpr DWORD ES_UPPERCASE = 0x00008000;
inline constexpr DWORD ES_MULTILINE = 0x10000000;
inline constexpr DWORD ES_AUTOVSCROLL = 0x20000000;
inline constexpr DWORD ES_AUTOHSCROLL = 0x40000000;  // long lines scroll instead of wrapping
inline constexpr DWORD ES_PASSWORD = 0x80000000;

// The flag word, which GetWindowLong answers for GWL_EXSTYLE.
inline constexpr DWORD WF_DIALOG = 0x00000001;
inline constexpr DWORD WF_SIZEPENDING = 0x00000002;   // the first ShowWindow sends WM_SIZE
inline constexpr DWORD WF_ALWAYSACTIVE = 0x00000004;  // the frame is drawn as active
inline constexpr DWORD WF_SHADOWTOPLEFT = 0x00000010;
inline constexpr DWORD WF_SHADOWBOTTOMLEFT = 0x00000020;
inline constexpr DWORD WF_SHADOWTOPRIGHT = 0x00000040;
inline constexpr DWORD WF_COMBOLIST = 0x00004000;
inline constexpr DWORD WF_MENU = 0x00008000;
inline constexpr DWORD WF_ERASEPENDING = 0x80000000;  // the next BeginPaint erases the background

}  // namespace orvex
