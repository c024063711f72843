// The words, handles and records of the graphical platform.
#pragma once

#include <cstdint>

namespace orvex::gui {

using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using BOOL = int;
using COLORREF = DWORD;

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

// 0 means none.
using HANDLE = WORD;
using HACCEL = HANDLE;
using HBRUSH = HANDLE;
using HCURSOR = HANDLE;
using HDC = HANDLE;
using HICON = HANDLE;
using HINSTANCE = HANDLE;
using HMENU = HANDLE;
using HWND = HANDLE;

using WPARAM = WORD;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

using WindowProc = LRESULT (*)(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
using DialogProc = BOOL (*)(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);

constexpr WORD LOWORD(LPARAM value) { return static_cast<WORD>(value); }
constexpr WORD HIWORD(LPARAM value) { return LOWORD(value >> 16); }
constexpr DWORD MAKELONG(int low, int high) { return DWORD{LOWORD(high)} << 16 | LOWORD(low); }
constexpr COLORREF RGB(int red, int green, int blue) { return MAKELONG(red | green << 8, blue); }

template <typename T>
LPARAM ToLParam(T* pointer) {
  return reinterpret_cast<LPARAM>(pointer);
}

template <typename T>
T* FromLParam(LPARAM lParam) {
  return reinterpret_cast<T*>(lParam);
}

// Pixels. The right and the bottom side lie outside.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct MSG {
  HWND hwnd = 0;
  WORD message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

struct WNDCLASS {
  WORD style = 0;
  WindowProc lpfnWndProc = nullptr;
  const char* lpszClassName = nullptr;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;
  HBRUSH hbrBackground = 0;  // or a COLOR_ index plus 1
  const char* lpszMenuName = nullptr;
};

// The lParam of WM_CREATE points to one.
struct CREATESTRUCT {
  LPARAM lpCreateParams = 0;
  HINSTANCE hInstance = 0;
};

struct PAINTSTRUCT {
  HDC hdc = 0;
};

// The room for a path with its terminator.
inline constexpr int kPathSize = 128;

struct OFSTRUCT {
  char szPathName[kPathSize] = {};
};

}  // namespace orvex::gui
