// All that a program's text-mode build does differently from its GUI build.
#pragma once

#include <cstddef>
#include <string_view>

#include <orvex.h>

using namespace orvex;

// A class's style and pointer.
inline constexpr DWORD kClassStyle = 0;
inline HCURSOR ArrowCursor() { return 0; }

inline int ScreenWidth() { return ScreenCols; }
inline int ScreenHeight() { return ScreenRows; }

// A dialog procedure in the form that the system can call.
class ProcInstance {
 public:
  ProcInstance(DialogProc proc, HINSTANCE /*instance*/) : proc_(proc) {}
  [[nodiscard]] DialogProc get() const { return proc_; }

 private:
  DialogProc proc_;
};

// Zero-filled memory for as long as the object lives. It has no data when memory ran out.
class GlobalBuffer {
 public:
  explicit GlobalBuffer(std::size_t size) : data_(static_cast<char*>(GlobalAlloc(size))) {}
  GlobalBuffer(const GlobalBuffer&) = delete;
  GlobalBuffer& operator=(const GlobalBuffer&) = delete;
  ~GlobalBuffer() { GlobalFree(data_); }

  [[nodiscard]] char* data() const { return data_; }

 private:
  char* data_;
};

// The whole text of an edit control, with CR LF ending its lines. False when it cannot be had.
class EditText {
 public:
  explicit EditText(HWND edit) : size_(GetWindowTextLength(edit) + 1), buffer_(size_) {
    if (buffer_.data()) GetWindowText(edit, buffer_.data(), size_);
  }

  explicit operator bool() const { return buffer_.data() != nullptr; }
  [[nodiscard]] std::string_view view() const { return buffer_.data(); }

 private:
  int size_;
  GlobalBuffer buffer_;
};

// File names and window texts share one character set here.
inline void OemToAnsi(const char* /*oem*/, char* /*ansi*/) {}
