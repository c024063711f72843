// All that a program's GUI build does differently from its text-mode build.
#pragma once

#include <cstddef>
#include <string_view>

#include <orvex_gui.h>

using namespace orvex::gui;

// A class's style and pointer.
inline constexpr WORD kClassStyle = CS_HREDRAW | CS_VREDRAW;
inline HCURSOR ArrowCursor() { return LoadCursor(0, IDC_ARROW); }

inline int ScreenWidth() { return GetSystemMetrics(SM_CXSCREEN); }
inline int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

// A dialog procedure in the form that the system can call, for as long as the object lives.
class ProcInstance {
 public:
  ProcInstance(DialogProc proc, HINSTANCE instance) : proc_(MakeProcInstance(proc, instance)) {}
  ProcInstance(const ProcInstance&) = delete;
  ProcInstance& operator=(const ProcInstance&) = delete;
  ~ProcInstance() { FreeProcInstance(proc_); }

  [[nodiscard]] DialogProc get() const { return proc_; }

 private:
  DialogProc proc_;
};

// Zero-filled memory for as long as the object lives. It has no data when memory ran out.
class GlobalBuffer {
 public:
  explicit GlobalBuffer(std::size_t size)
      : block_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size)), data_(GlobalLock(block_)) {}
  GlobalBuffer(const GlobalBuffer&) = delete;
  GlobalBuffer& operator=(const GlobalBuffer&) = delete;
  ~GlobalBuffer() {
    GlobalUnlock(block_);
    GlobalFree(block_);
  }

  [[nodiscard]] char* data() const { return data_; }

 private:
  HANDLE block_;
  char* data_;
};

// The whole text of an edit control, with CR LF ending its lines. False when it cannot be had.
class EditText {
 public:
  explicit EditText(HWND edit)
      : block_(SendMessage(edit, EM_GETHANDLE, 0, 0)), text_(LocalLock(block_)) {}
  EditText(const EditText&) = delete;
  EditText& operator=(const EditText&) = delete;
  ~EditText() { LocalUnlock(block_); }

  explicit operator bool() const { return text_ != nullptr; }
  [[nodiscard]] std::string_view view() const { return text_; }

 private:
  HANDLE block_;
  const char* text_;
};
