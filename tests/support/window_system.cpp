// The part of the tests' screen that knows about windows.
#include <utility>

#include <orvex/accelerators.h>
#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/startup.h>

#include "tests/support/screen.h"

namespace orvex::test {

std::string BareScreen::Picture(HWND hwnd) const {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return Picture(rect);
}

Screen::Screen(const pc::Settings& settings) : BareScreen(settings) {
  Start([this] {
    WinInit();
    SetSysColorMode(0, TRUE);
    for (MSG msg;;) {
      // GetMessage answers 0 for WM_QUIT alone; the loop counts it and reads on, so the call
      // handed to Start never returns.
      if (!GetMessage(&msg, 0, 0, 0)) {
        ++quits_;
      } else if (!filter_ || !filter_(msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
      }
    }
  });
}

// The loop looks at filter_ afresh for every message, and an empty function lets them all through
// to dispatch.
void Screen::SetFilter(std::function<bool(MSG&)> filter) { filter_ = std::move(filter); }

}  // namespace orvex::test
