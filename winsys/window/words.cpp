// The words and longs of windows and classes, and the extra bytes.
#include <bit>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#include <orvex/classes.h>
#include <orvex/windows.h>

#include "winsys/window/class_record.h"
#include "winsys/window/window_record.h"

namespace orvex {
namespace {

static_assert(std::endian::native == std::endian::little, "words and longs overlay their bytes");

// Each access below answers a value and, when it is given a new one, stores that.
using NewValue = std::optional<LPARAM>;

template <typename Field>
LPARAM Access(Field& field, NewValue value) {
  if constexpr (std::is_pointer_v<Field>) {
    return ToLParam(value ? std::exchange(field, reinterpret_cast<Field>(*value)) : field);
  } else {
    return value ? std::exchange(field, static_cast<Field>(*value)) : field;
  }
}

BYTE* BytesAt(std::span<BYTE> bytes, int index, int width) {
  const bool fits = index >= 0 && width >= 0 && index <= std::ssize(bytes) - width;
  return fits ? bytes.data() + index : nullptr;
}

template <typename Field>
LPARAM AccessBytes(std::span<BYTE> bytes, int index, NewValue value) {
  BYTE* place = BytesAt(bytes, index, sizeof(Field));
  if (!place) return 0;
  Field field;
  std::memcpy(&field, place, sizeof field);
  const LPARAM old = Access(field, value);
  std::memcpy(place, &field, sizeof field);
  return old;
}

std::span<BYTE> ExtraBytes(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? window->extra.span() : std::span<BYTE>();
}

WORD WindowWord(HWND hwnd, int index, NewValue value) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  switch (index) {
    case GWW_ID: return Access(window->id, value);
    case GWW_HINSTANCE: return Access(ClassOf(*window).wc.hInstance, value);
    case GWW_HWNDPARENT: {
      // The parent it had, whether or not the new one is taken.
      const HWND parent = window->ParentHandle();
      if (value) SetParent(hwnd, static_cast<HWND>(*value));
      return parent;
    }
    default: return AccessBytes<WORD>(window->extra.span(), index, value);
  }
}

LPARAM WindowLong(HWND hwnd, int index, NewValue value) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  switch (index) {
    case GWL_STYLE: return Access(window->style, value);
    case GWL_EXSTYLE: return Access(window->flags, value);
    case GWL_WNDPROC: return Access(window->wndProc, value);
    default: return AccessBytes<DWORD>(window->extra.span(), index, value);
  }
}

WORD ClassWord(HWND hwnd, int index, NewValue value) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  WNDCLASS& wc = ClassOf(*window).wc;
  switch (index) {
    case GCW_STYLE: return Access(wc.style, value);
    case GCW_CBCLSEXTRA: return Access(wc.cbClsExtra, value);
    case GCW_CBWNDEXTRA: return Access(wc.cbWndExtra, value);
    case GCW_HINSTANCE: return Access(wc.hInstance, value);
    case GCW_HICON: return Access(wc.hIcon, value);
    case GCW_HCURSOR: return Access(wc.hCursor, value);
    case GCW_HBRBACKGROUND: return Access(wc.hbrBackground, value);
    default: return AccessBytes<WORD>(window->ctlData, index, value);
  }
}

LPARAM ClassLong(HWND hwnd, int index, NewValue value) {
  WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  CLASSREC& record = ClassOf(*window);
  switch (index) {
    case GCL_BASEWNDPROC: return Access(record.baseProc, value);
    case GCL_WNDPROC: return Access(record.wc.lpfnWndProc, value);
    case GCL_MENUNAME: return Access(record.wc.lpszMenuName, value);
    default: return AccessBytes<DWORD>(window->ctlData, index, value);
  }
}

}  // namespace

WORD GetWindowWord(HWND hwnd, int index) { return WindowWord(hwnd, index, {}); }
WORD SetWindowWord(HWND hwnd, int index, WORD value) { return WindowWord(hwnd, index, value); }
LPARAM GetWindowLong(HWND hwnd, int index) { return WindowLong(hwnd, index, {}); }
LPARAM SetWindowLong(HWND hwnd, int index, LPARAM value) { return WindowLong(hwnd, index, value); }

WORD GetClassWord(HWND hwnd, int index) { return ClassWord(hwnd, index, {}); }
WORD SetClassWord(HWND hwnd, int index, WORD value) { return ClassWord(hwnd, index, value); }
LPARAM GetClassLong(HWND hwnd, int index) { return ClassLong(hwnd, index, {}); }
LPARAM SetClassLong(HWND hwnd, int index, LPARAM value) { return ClassLong(hwnd, index, value); }

BYTE WinGetExtraByte(HWND hwnd, int index) {
  return AccessBytes<BYTE>(ExtraBytes(hwnd), index, {});
}

BYTE WinSetExtraByte(HWND hwnd, int index, BYTE value) {
  return AccessBytes<BYTE>(ExtraBytes(hwnd), index, value);
}

DWORD WinGetExtraLong(HWND hwnd, int index) {
  return AccessBytes<DWORD>(ExtraBytes(hwnd), index, {});
}

DWORD WinSetExtraLong(HWND hwnd, int index, DWORD value) {
  return AccessBytes<DWORD>(ExtraBytes(hwnd), index, value);
}

BYTE* WinExtraPtr(HWND hwnd) { return ExtraBytes(hwnd).data(); }
BYTE* WinExtraAt(HWND hwnd, int index, int width) {
  return BytesAt(ExtraBytes(hwnd), index, width);
}

BOOL WinAllocExtra(HWND hwnd, WORD size) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  auto extra = Buffer<BYTE>::OfSize(size);
  if (!extra) return FALSE;
  window->extra = std::move(extra);
  return TRUE;
}

DWORD GetWindowStyle(HWND hwnd) { return GetWindowLong(hwnd, GWL_STYLE); }

DWORD SetWindowStyle(HWND hwnd, DWORD style) {
  SetWindowLong(hwnd, GWL_STYLE, style);
  return GetWindowStyle(hwnd);
}

DWORD GetWindowFlags(HWND hwnd) { return GetWindowLong(hwnd, GWL_EXSTYLE); }
void SetWindowFlags(HWND hwnd, DWORD flags) { SetWindowLong(hwnd, GWL_EXSTYLE, flags); }
BOOL WinAlwaysActive(HWND hwnd) { return (GetWindowFlags(hwnd) & WF_ALWAYSACTIVE) != 0; }

WindowProc SetWindowProc(HWND hwnd, WindowProc proc) {
  WINDOW* window = WinFromHandle(hwnd);
  return window ? std::exchange(window->wndProc, proc) : nullptr;
}

}  // namespace orvex
