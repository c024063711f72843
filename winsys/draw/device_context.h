// The record behind the handle of a device context.
#pragma once

#include <cstdint>

#include <orvex/cells.h>
#include <orvex/drawing.h>
#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

struct DC {
  WindowRef window;
  HWND madeFor = 0;  // the handle that releases it, even after the window is gone
  RECT clip;         // client cells
  Attr attr = 0;     // of text
  HPEN pen = 0;
  HBRUSH brush = 0;
  HFONT font = 0;
  POINT viewportOrg;
  POINT viewportExt;
  POINT windowOrg;
  POINT windowExt;
  std::int16_t attrA = 0;
  std::int16_t mapMode = 0;
  std::int16_t attrB = 0;
  COLORREF bkColor = 0;
  COLORREF textColor = 0;
  int (*deviceCaps)(HDC hdc, int index) = nullptr;
};

// The record of a handle, or null. The pointer is good until the next message.
DC* DCFromHandle(HDC hdc);

// The same, but null too once the context's window is gone and there is nothing to draw on.
DC* DrawableDC(HDC hdc);

// A context from GetDC for the length of a scope.
class [[nodiscard]] ScopedDC {
 public:
  explicit ScopedDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
  ScopedDC(const ScopedDC&) = delete;
  ScopedDC& operator=(const ScopedDC&) = delete;
  ~ScopedDC() { ReleaseDC(hwnd_, hdc_); }

  explicit operator bool() const { return hdc_ != 0; }
  [[nodiscard]] HDC handle() const { return hdc_; }

  // The colours of the text that is written through it.
  void SetAttr(Attr attr) const {
    if (DC* dc = DCFromHandle(hdc_)) dc->attr = attr;
  }

 private:
  HWND hwnd_;
  HDC hdc_;
};

}  // namespace orvex
