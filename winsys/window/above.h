// All that the window manager needs from the layers above it, beyond their public calls.
#pragma once

#include <span>
#include <vector>

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

// The procedures of the built-in classes.
LRESULT ButtonWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT StaticWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT ScrollBarWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT ComboWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT EditWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT MenuWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT DialogWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

// The creators of the controls. They take screen cells, and answer 0 on failure.
HWND PushButtonCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                      WORD id);
HWND CheckBoxCreate(HWND parent, POINT topLeft, const char* text, Attr attr, DWORD style, WORD id);
HWND RadioButtonCreate(HWND parent, POINT topLeft, const char* text, Attr attr, DWORD style,
                       WORD id);
HWND StaticCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style, WORD id);
HWND ScrollBarCreate(HWND parent, const RECT& rect, Attr attr, DWORD style, WORD id);
HWND ListBoxCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                   WORD id);
HWND ComboBoxCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                    WORD id);
HWND EditCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style, WORD id);

// The tab stops of a list box, in client columns; none for any other window.
std::span<const WORD> ListBoxTabStops(const WINDOW& window);

// The attribute that a device context writes with; kDefaultAttr when there is no such context.
Attr DCAttr(HDC hdc);

// Whether a popup menu or a dropped list is open over cells that it saved.
bool AnyPopupOpen();

// Lays a menu out on its owner.
void MenuLayout(HWND owner, HMENU menu);

// The modal dialogs that are running, the innermost last.
std::vector<WindowRef> ModalDialogs();

bool IsMessageBoxActive();

// Whether the program was made with a resource block that its file no longer holds, as after
// stripping. False where a program cannot find its own file, as on DOS 2.
bool ProgramLostItsResources();

}  // namespace orvex
