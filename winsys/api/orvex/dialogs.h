// Dialogs: windows of controls, built from a template, with a keyboard interface of their own.
#pragma once

#include <orvex/cells.h>
#include <orvex/messages.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// The ids of the standard buttons. Enter stands for IDOK, and Esc for IDCANCEL.
inline constexpr WORD IDOK = 1;
inline constexpr WORD IDCANCEL = 2;
inline constexpr WORD IDNO = 3;
inline constexpr WORD IDYES = 4;
inline constexpr WORD IDRETRY = 5;

// Modal dialogs. Each call runs one, with every other window disabled, until EndDialog; then it
// destroys the dialog and answers its result, or 0 when there was no dialog to run. The parameter
// reaches the procedure as the lParam of WM_INITDIALOG.
int DialogBox(HINSTANCE instance, const char* name, HWND owner, DialogProc proc);
int DialogBoxParam(HINSTANCE instance, const char* name, HWND owner, DialogProc proc, LPARAM param);

// The template is a block of the memory layer, which the call frees.
int DialogBoxIndirect(HINSTANCE instance, void* dialogTemplate, HWND owner, DialogProc proc);

// These run a dialog that exists already.
int DialogBoxWindow(HWND dialog, LPARAM param);
int DialogRunModal(HWND dialog);

// Ends a modal dialog once the message at hand is done. A modeless one stays until it is destroyed.
BOOL EndDialog(HWND dialog, int result);

// Modeless dialogs: created, sent WM_INITDIALOG and shown; 0 on failure.
HWND CreateDialog(HINSTANCE instance, const char* name, HWND owner, DialogProc proc);
HWND CreateDialogParam(HINSTANCE instance, const char* name, HWND owner, DialogProc proc,
                       LPARAM param);

// Gives a modeless dialog its keyboard interface. The message loop offers it each message, and is
// done with those for which it answers TRUE.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

// These only build a dialog with its controls. The template is freed, as by DialogBoxIndirect.
HWND CreateDialogFromResource(HINSTANCE instance, const char* name, HWND owner, DialogProc proc);
HWND CreateDialogIndirect(HINSTANCE instance, void* dialogTemplate, HWND owner, DialogProc proc);

// A dialog without controls, in screen cells. Without a class name it is of class DIALOG.
HWND CreateDialogWindow(HWND owner, const RECT& rect, const char* caption, Attr attr, DWORD style,
                        DialogProc proc, WORD id, const char* className);

// Shows a dialog with an active frame.
BOOL DlgShow(HWND dialog);

// The desktop for a dialog that was given no owner; 0 for a window that is no dialog.
HWND DlgGetOwner(HWND dialog);

// What a dialog does with the messages that its procedure leaves alone.
LRESULT DefDlgProc(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);

// Disables the other top-level windows once more, or takes one such disabling back.
void EnableOtherTopWindows(HWND dialog, BOOL enable);

// The first child with the id, or 0. The calls below answer 0 or FALSE when there is none.
HWND GetDlgItem(HWND dialog, WORD id);
LRESULT SendDlgItemMessage(HWND dialog, WORD id, WORD message, WPARAM wParam, LPARAM lParam);

// `size` counts the NUL. Answers the number of characters copied.
int GetDlgItemText(HWND dialog, WORD id, char* buffer, int size);
void SetDlgItemText(HWND dialog, WORD id, const char* text);

// A control's text as a 16-bit decimal number. `translated`, unless null, learns whether it is one.
int GetDlgItemInt(HWND dialog, WORD id, BOOL* translated, BOOL isSigned);
void SetDlgItemInt(HWND dialog, WORD id, int value, BOOL isSigned);

// The check state: 0, 1, or 2 for an indeterminate three-state box.
int IsDlgButtonChecked(HWND dialog, WORD id);
BOOL CheckDlgButton(HWND dialog, WORD id, int state);

// Checks one of the radio buttons whose ids lie in a range, unchecks the others, and makes it the
// range's only tab stop. Stops with FALSE at an id that no control has.
BOOL CheckRadioButton(HWND dialog, WORD firstId, WORD lastId, WORD checkedId);

// The same; with `notify` the dialog hears of it as of a click.
BOOL DlgCheckRadio(HWND dialog, WORD firstId, WORD lastId, WORD checkedId, BOOL notify);

BOOL DlgItemAddStyle(HWND dialog, WORD id, DWORD styleBits);

// The default push button, whose id is stored unless `id` is null.
HWND DlgFindDefPushButton(HWND dialog, WORD* id);

// The order of controls is the order of their creation. A group starts at a control with WS_GROUP.
// Both walks wrap around, and the first answers 0 when there is no other tab stop.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
HWND DlgGroupFirst(HWND control);
HWND DlgGroupLast(HWND control);
HWND WinLastChild(HWND hwnd);

// The control that has the focus when the dialog opens.
HWND DlgFirstFocus(HWND dialog);

// Whether the window is a label, a frame or the like, which never takes the focus.
BOOL IsNonFocusControl(HWND hwnd);

// The character behind the first "~" of the window's text, or 0.
int WinGetHotkeyChar(HWND hwnd);

// The control that an Alt key leads to: the one with that hot key, or the one after such a label.
HWND DlgFindMnemonic(HWND dialog, WORD key);

// Moves the focus as Tab or an arrow key does: `direction` is 1 forward and 2 backward.
BOOL DlgMoveFocus(HWND dialog, int direction, WORD key);

// Asks the focus window and its parent with WM_QUERYFOCUSCHANGE, and with `set` moves the focus if
// both agree. The parent hears of a refusal as WN_FOCUSREFUSED.
BOOL FocusMayLeave(HWND newFocus, BOOL set);
BOOL SetFocusChecked(HWND newFocus);

// The type of a message box: a set of buttons, and optionally an icon and a default button.
inline constexpr WORD MB_OK = 0x0000;
inline constexpr WORD MB_OKCANCEL = 0x0001;
inline constexpr WORD MB_YESNO = 0x0002;
inline constexpr WORD MB_YESNOCANCEL = 0x0003;
inline constexpr WORD MB_RETRYCANCEL = 0x0004;
inline constexpr WORD MB_ICONHAND = 0x0010;
inline constexpr WORD MB_ICONQUESTION = 0x0020;
inline constexpr WORD MB_ICONEXCLAMATION = 0x0030;
inline constexpr WORD MB_ICONASTERISK = 0x0040;
inline constexpr WORD MB_DEFBUTTON1 = 0x0100;
inline constexpr WORD MB_DEFBUTTON2 = 0x0200;
inline constexpr WORD MB_DEFBUTTON3 = 0x0300;

// Answers the id of the button chosen; IDCANCEL for Esc or a quit message, whatever the buttons;
// 0 when the box cannot be built. The owner and the caption are optional.
int MessageBox(HWND owner, const char* text, const char* caption, WORD type);

// The system's name and version, which Alt+= shows in any message box.
extern const char* const VersionBanner;

// What a directory listing holds beside plain files. The first three are the DOS attributes.
inline constexpr WORD DDL_READONLY = 0x0001;
inline constexpr WORD DDL_HIDDEN = 0x0002;
inline constexpr WORD DDL_SYSTEM = 0x0004;
inline constexpr WORD DDL_DIRECTORY = 0x0010;  // as "[name]"
inline constexpr WORD DDL_DRIVES = 0x4000;     // as "[-C-]"
inline constexpr WORD DDL_EXCLUSIVE = 0x8000;  // only files with exactly these DOS attributes

// Changes to the drive and directory of a path, which may end in a pattern; shows the directory in
// a static and lists it in a list box (an id of 0 for none); and leaves the bare pattern in `path`,
// which holds 128 bytes. On FALSE the controls are as they were.
BOOL DlgDirList(HWND dialog, char* path, WORD listId, WORD staticId, WORD attributes);

// Copies the current entry of a listing into a buffer of 128 bytes, as a piece of a path: "name\"
// or "C:" with TRUE, or a file's name with FALSE. No entry, or one too long, gives "" and FALSE.
BOOL DlgDirSelect(HWND dialog, char* buffer, WORD listId);

BOOL HasWildcard(const char* path);

// Bit 0 for drive A, and so on.
DWORD GetDriveMask();

// If a critical error is waiting: shows it, goes back to the drive and answers FALSE.
BOOL CheckDiskError(char driveLetter);

}  // namespace orvex
