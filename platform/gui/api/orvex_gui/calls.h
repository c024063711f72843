// The calls of the graphical platform. Each does what Orvex's call of that name does, in pixels and
// in the platform's numbers; comments tell the rest.
#pragma once

#include <cstddef>

#include <orvex_gui/types.h>

namespace orvex::gui {

// Classes and windows.

BOOL RegisterClass(const WNDCLASS* wc);
WORD GetClassWord(HWND hwnd, int index);
WORD SetClassWord(HWND hwnd, int index, WORD value);

HWND CreateWindow(const char* className, const char* text, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, const void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL EnableWindow(HWND hwnd, BOOL enable);
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
void GetClientRect(HWND hwnd, RECT* rect);
HWND GetParent(HWND hwnd);
HWND SetFocus(HWND hwnd);
WORD GetWindowWord(HWND hwnd, int index);

// The procedure that GWL_WNDPROC replaces is answered in a form for CallWindowProc alone.
LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value);

int SetWindowText(HWND hwnd, const char* text);
int GetWindowText(HWND hwnd, char* buffer, int size);
int GetWindowTextLength(HWND hwnd);

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
int SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);

// The screen's width or height in pixels; 0 for another index.
int GetSystemMetrics(int index);

// Messages.

// The range is ignored: the two systems order their messages differently.
BOOL GetMessage(MSG* msg, HWND hwnd, WORD first, WORD last);

BOOL TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg);
BOOL IsDialogMessage(HWND dialog, MSG* msg);
BOOL TranslateMessage(MSG* msg);
int DispatchMessage(MSG* msg);
LRESULT SendMessage(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WindowProc proc, HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// Ends the message loop of this instance, and of no other.
void PostQuitMessage(int exitCode);

// Resources and menus.

HACCEL LoadAccelerators(HINSTANCE instance, const char* name);
HICON LoadIcon(HINSTANCE instance, const char* name);

// The one cursor is the system's (instance 0) IDC_ARROW.
HCURSOR LoadCursor(HINSTANCE instance, int id);

HMENU GetMenu(HWND hwnd);
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
BOOL ChangeMenu(HMENU menu, WORD key, const char* text, WORD id, WORD flags);
BOOL EnableMenuItem(HMENU menu, WORD key, WORD flags);
WORD IsClipboardFormatAvailable(WORD format);

// Dialogs.

// The form in which the system can call a dialog procedure; null when there are too many.
DialogProc MakeProcInstance(DialogProc proc, HINSTANCE instance);
void FreeProcInstance(DialogProc procInstance);

int DialogBox(HINSTANCE instance, const char* name, HWND owner, DialogProc procInstance);
HWND CreateDialog(HINSTANCE instance, const char* name, HWND owner, DialogProc procInstance);
BOOL EndDialog(HWND dialog, int result);
HWND GetDlgItem(HWND dialog, WORD id);
LRESULT SendDlgItemMessage(HWND dialog, WORD id, WORD message, WPARAM wParam, LPARAM lParam);
int GetDlgItemText(HWND dialog, WORD id, char* buffer, int size);
void SetDlgItemText(HWND dialog, WORD id, const char* text);
void SetDlgItemInt(HWND dialog, WORD id, int value, BOOL isSigned);
BOOL CheckRadioButton(HWND dialog, WORD firstId, WORD lastId, WORD checkedId);
BOOL DlgDirList(HWND dialog, char* path, WORD listId, WORD staticId, WORD attributes);
BOOL DlgDirSelect(HWND dialog, char* buffer, WORD listId);
int MessageBox(HWND owner, const char* text, const char* caption, WORD type);
void MessageBeep(WORD type);

// Drawing. A figure takes every cell that it touches.

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
HDC GetDC(HWND hwnd);
BOOL ReleaseDC(HWND hwnd, HDC hdc);

HBRUSH CreateSolidBrush(COLORREF color);
HANDLE GetStockObject(int index);
HANDLE SelectObject(HDC hdc, HANDLE object);
BOOL DeleteObject(HANDLE object);

COLORREF GetSysColor(int index);
COLORREF SetBkColor(HDC hdc, COLORREF color);
COLORREF SetTextColor(HDC hdc, COLORREF color);

int DrawText(HDC hdc, const char* text, int count, const RECT* rect, WORD format);
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom);

// As round as half cells allow. The cells on its outline are completed in the background colour.
BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom);

// Memory. A block has an address only from a lock to its unlock. A handle that names no block locks
// to null; unlocking answers whether a lock remains.

HANDLE GlobalAlloc(WORD flags, DWORD size);
char* GlobalLock(HANDLE block);
BOOL GlobalUnlock(HANDLE block);
char* LocalLock(HANDLE block);
BOOL LocalUnlock(HANDLE block);

// Answers 0, or the handle of a block that stays because it is locked.
HANDLE GlobalFree(HANDLE block);

// Files.

int OpenFile(const char* name, OFSTRUCT* of, WORD flags);
int _lread(int handle, void* buffer, int count);
LONG _llseek(int handle, LONG offset, int origin);
int _lclose(int handle);
int FullPathName(const char* name, char* out, int size);
int SpelledPathName(const char* name, char* out, int size);

enum class ReplaceResult { kReplaced, kCannotCreate, kCannotWrite };
ReplaceResult ReplaceFileContents(const char* name, const void* bytes, std::size_t size);

// From the character set of file names to that of window texts. `ansi` may be `oem`.
void OemToAnsi(const char* oem, char* ansi);

}  // namespace orvex::gui
