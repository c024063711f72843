// Window classes. Their names are compared without regard to case.
#pragma once

#include <cstdint>

#include <orvex/types.h>

namespace orvex {

struct WNDCLASS {
  DWORD style = 0;
  WindowProc lpfnWndProc = nullptr;  // null stands for NormalWndProc
  std::int16_t cbClsExtra = 0;
  std::int16_t cbWndExtra = 0;
  const char* lpszClassName = nullptr;
  HINSTANCE hInstance = 0;
  HICON hIcon = 0;
  HCURSOR hCursor = 0;  // the mouse pointer's cell; 0 for the default pointer
  HBRUSH hbrBackground = 0;
  const char* lpszMenuName = nullptr;  // not copied
};

// A registered class. It lasts as long as the program, and so do its names, which are upper case.
struct CLASSREC {
  WNDCLASS wc;
  CLASSREC* nextClass = nullptr;
  WindowProc baseProc = nullptr;  // where DefWindowProc goes
  const char* baseName = nullptr;
  std::int16_t classId = 0;
  std::int16_t baseId = 0;
  std::int16_t rootId = 0;  // the built-in class at the bottom of the chain of bases
};

// A name that is registered already stays as it is, and the answer is TRUE.
BOOL RegisterClass(const WNDCLASS* wc);

// The same for a description with the name of a base class other than NORMAL.
BOOL RegisterClassBase(const CLASSREC* description);

// Copy the class of that name, when there is one. The answer is 0 either way.
int GetClassInfo(HINSTANCE instance, const char* name, WNDCLASS* out);
int GetClassInfoFull(HINSTANCE instance, const char* name, CLASSREC* out);

// -1 for a name that is not registered.
int ClassIdFromName(const char* name);

// Null when there is no such class.
const char* ClassGetName(int classId);
WindowProc ClassGetWndProc(int classId);
WindowProc ClassGetBaseProc(int classId);

int WinGetClassId(HWND hwnd);
const char* WinGetClassName(HWND hwnd);
DWORD WinGetClassStyle(HWND hwnd);

// Copies at most max - 1 characters, and answers the smaller of max and the name's length.
int GetClassName(HWND hwnd, char* buffer, int max);

// Class words and longs. An index from 0 up is an offset into the window's own control data.
inline constexpr int GCL_MENUNAME = -1;
inline constexpr int GCW_HBRBACKGROUND = -2;
inline constexpr int GCW_HCURSOR = -3;
inline constexpr int GCW_HICON = -4;
inline constexpr int GCW_HINSTANCE = -5;
inline constexpr int GCW_CBWNDEXTRA = -6;
inline constexpr int GCW_CBCLSEXTRA = -7;
inline constexpr int GCL_WNDPROC = -8;
inline constexpr int GCW_STYLE = -9;
inline constexpr int GCL_BASEWNDPROC = -10;

// The setters answer the old value. An index out of range answers 0 and changes nothing.
WORD GetClassWord(HWND hwnd, int index);
WORD SetClassWord(HWND hwnd, int index, WORD value);
LPARAM GetClassLong(HWND hwnd, int index);
LPARAM SetClassLong(HWND hwnd, int index, LPARAM value);

}  // namespace orvex
