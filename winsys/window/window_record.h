// The record behind a window handle, and the one way to stay safe from its destruction.
//
// Any message, and so any allocation, may destroy any window. A WindowRef keeps the record, with
// its control state, in memory; a destroyed record has handle 0 and no links, so whatever is done
// through `window.hwnd` afterwards reaches no window, not even a new one with the same handle.
// Hence the rule: hold a WindowRef to every window that is used after a message, and take its
// handle from the record each time. A function that is given a WINDOW& relies on its caller's hold.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/styles.h>
#include <orvex/types.h>

#include "winsys/screen/owned.h"

namespace orvex {

struct WINDOW;

// The record of a handle, or null. The pointer is good until the next message.
WINDOW* WinFromHandle(HWND hwnd);

class WindowRef {
 public:
  constexpr WindowRef() = default;
  explicit WindowRef(WINDOW* record);
  explicit WindowRef(HWND hwnd) : WindowRef(WinFromHandle(hwnd)) {}
  WindowRef(const WindowRef& other) : WindowRef(other.record_) {}
  WindowRef(WindowRef&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  ~WindowRef();

  WindowRef& operator=(WindowRef other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }

  // False, and 0, for no window and for a destroyed one.
  explicit operator bool() const { return handle() != 0; }
  [[nodiscard]] HWND handle() const;

  // True when it held a window that has been destroyed since; false for no window at all, which
  // may have been asked for on purpose.
  [[nodiscard]] bool WasDestroyed() const;

  [[nodiscard]] WINDOW* get() const { return record_; }
  WINDOW* operator->() const { return record_; }
  WINDOW& operator*() const { return *record_; }

 private:
  WINDOW* record_ = nullptr;
};

// The base of what a class keeps for each window beyond plain words. It lives as long as the
// record.
struct ControlState {
  virtual ~ControlState() = default;
};

// What a minimised window needs to come back.
struct ICONSTATE {
  RECT rcWindow;
  WindowRef menu;
  WindowRef hiddenHorzBar;  // the frame bars that were visible before
  WindowRef hiddenVertBar;
  DWORD style = 0;
};

inline constexpr std::size_t kControlDataSize = 28;

struct WINDOW {
  WINDOW* next = nullptr;        // in WindowList
  WINDOW* parent = nullptr;      // a menu has one too, but is in none of its child lists
  WINDOW* firstChild = nullptr;  // the newest
  WINDOW* nextSibling = nullptr;
  WINDOW* firstZChild = nullptr;  // the topmost
  WINDOW* nextZSibling = nullptr;

  HWND hwnd = 0;  // 0 once the window is destroyed
  WORD id = 0;
  std::int16_t classId = 0;
  WindowProc wndProc = nullptr;
  DWORD style = 0;
  DWORD flags = 0;
  int disableCount = 0;  // the modal dialogs that keep it disabled

  RECT rcWindow;  // screen cells
  RECT rcClient;
  RECT rcVisible;
  RECT rcUpdate;  // client cells

  Text text;
  Attr attr = 0;
  BYTE fillChar = kGlyphBackground;
  std::int16_t caretRow = 0;
  std::int16_t caretCol = 0;
  HMENU hMenu = 0;
  HMENU hSysMenu = 0;
  HICON hIcon = 0;

  alignas(DWORD) std::array<BYTE, kControlDataSize> ctlData{};  // the class words reach these
  Owned<ControlState> control;
  Owned<ICONSTATE> iconState;
  Buffer<BYTE> extra;

  bool destroying = false;  // its destruction has begun
  int holds = 0;            // WindowRefs, the handle table's among them

  // Whether the style has any of the bits.
  [[nodiscard]] bool Has(DWORD styleBits) const { return (style & styleBits) != 0; }

  [[nodiscard]] bool IsDisabled() const { return Has(WS_DISABLED) || disableCount != 0; }
  [[nodiscard]] bool IsDialog() const { return (flags & WF_DIALOG) != 0; }
  [[nodiscard]] bool IsMenu() const { return (flags & WF_MENU) != 0; }
  [[nodiscard]] HWND ParentHandle() const { return parent ? parent->hwnd : 0; }

  // A rectangle of client cells in screen cells.
  [[nodiscard]] RECT OnScreen(const RECT& rect) const {
    return rect.Moved(rcClient.left, rcClient.top);
  }

  // The control data as a record of plain words. A program can write any value into them.
  template <typename Record>
  Record& Data() {
    static_assert(std::is_trivially_copyable_v<Record> && sizeof(Record) <= kControlDataSize);
    return *std::launder(reinterpret_cast<Record*>(ctlData.data()));
  }

  // The control state, or null when the window keeps none of that kind.
  template <typename Kind>
  [[nodiscard]] Kind* State() const {
    return dynamic_cast<Kind*>(control.get());
  }
};

inline WindowRef::WindowRef(WINDOW* record) : record_(record) {
  if (record_) ++record_->holds;
}

inline HWND WindowRef::handle() const { return record_ ? record_->hwnd : 0; }

inline bool WindowRef::WasDestroyed() const { return record_ && record_->hwnd == 0; }

// Every window but the desktop, front-most first.
inline WINDOW* WindowList = nullptr;

// A chain of records as it stands now, for a walk that sends messages and must skip those that die.
std::vector<WindowRef> Snapshot(WINDOW* first, WINDOW* WINDOW::*link);

inline std::vector<WindowRef> AllWindows() { return Snapshot(WindowList, &WINDOW::next); }

// Newest first.
inline std::vector<WindowRef> Children(const WINDOW& window) {
  return Snapshot(window.firstChild, &WINDOW::nextSibling);
}

// Topmost first.
inline std::vector<WindowRef> ZChildren(const WINDOW& window) {
  return Snapshot(window.firstZChild, &WINDOW::nextZSibling);
}

}  // namespace orvex
