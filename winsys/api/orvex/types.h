// The words, handles and packed values of the programming interface.
#pragma once

#include <cstdint>

namespace orvex {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// Handles are small numbers; 0 means none. Menus are windows, so an HMENU is an HWND.
using HWND = WORD;
using HMENU = WORD;
using HINSTANCE = WORD;
using HACCEL = WORD;
using HICON = WORD;
using HCURSOR = WORD;
using HDC = WORD;
using HGDIOBJ = WORD;
using HBRUSH = WORD;
using HPEN = WORD;
using HFONT = WORD;
using HRGN = WORD;

// The second parameter of a message and its reply hold a 32-bit value or a pointer.
using WPARAM = WORD;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using WindowProc = LRESULT (*)(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
using DialogProc = BOOL (*)(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);

// Red in bits 0-7, green in bits 8-15, blue in bits 16-23.
using COLORREF = DWORD;

constexpr BYTE LOBYTE(int word) { return word & 0xFF; }
constexpr BYTE HIBYTE(int word) { return word >> 8 & 0xFF; }
constexpr WORD LOWORD(LPARAM value) { return value & 0xFFFF; }
constexpr WORD HIWORD(LPARAM value) { return value >> 16 & 0xFFFF; }
constexpr DWORD MAKELONG(int low, int high) { return LOWORD(low) | DWORD{LOWORD(high)} << 16; }

// A word that carries a signed number, such as an index of -1 in a wParam.
constexpr int Signed(WORD word) { return static_cast<std::int16_t>(word); }

// A pointer on its way through a message.
template <typename T>
LPARAM ToLParam(T* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}

template <typename T>
T* FromLParam(LPARAM lParam) {
  return reinterpret_cast<T*>(lParam);
}

// A resource's number, passed where its name is asked for.
inline const char* MAKEINTRESOURCE(WORD number) { return FromLParam<const char>(number); }
inline bool IsResourceNumber(const char* name) { return ToLParam(name) >> 16 == 0; }
inline WORD ResourceNumber(const char* name) { return LOWORD(ToLParam(name)); }

}  // namespace orvex
