// Icons: small pictures made of cells. Once loaded, they stay until the program ends.
#pragma once

#include <orvex/types.h>

namespace orvex {

// The ids of the stock icons, for MAKEINTRESOURCE. Each is 8 cells wide and 4 high.
inline constexpr WORD IDI_APPLICATION = 32512;
inline constexpr WORD IDI_HAND = 32513;
inline constexpr WORD IDI_QUESTION = 32514;
inline constexpr WORD IDI_EXCLAMATION = 32515;
inline constexpr WORD IDI_ASTERISK = 32516;

// An icon that is asked for by number is loaded once; one asked for by name, every time. 0 when
// the resource is missing or damaged.
HICON LoadIcon(HINSTANCE instance, const char* name);

// Draws with its top-left at a screen cell, into the cells that the context's window owns. With a
// context of 0 it is drawn over whatever window is there. FALSE for an icon or a context that
// names nothing.
BOOL DrawIcon(HDC hdc, int x, int y, HICON icon);

}  // namespace orvex
