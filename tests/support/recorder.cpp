/*
 * Registers a window class whose procedure logs each message, offers it to the handler and falls
 * back on DefWindowProc. The procedure is static and finds its Recorder through Current, so that
 * is set before any window can exist. Create makes the windows, and Take drains the log.
 */
#include "tests/support/recorder.h"

#include <algorithm>
#include <utility>

#include <orvex/classes.h>
#include <orvex/geometry.h>
#include <orvex/styles.h>
#include <orvex/windows.h>

namespace orvex::test {
namespace {

Recorder* Current = nullptr;

}  // namespace

void PrintTo(const Message& message, std::ostream* out) {
  *out << '{' << message.hwnd << std::hex << std::showbase << ", " << message.message << ", "
       << message.wParam << ", " << message.lParam << std::dec << '}';
}

Recorder::Recorder() {
  Current = this;
  const WNDCLASS description{.lpfnWndProc = Procedure, .lpszClassName = kClassName};
  RegisterClass(&description);
}

// Windows that outlive the Recorder go on with DefWindowProc alone.
Recorder::~Recorder() { Current = nullptr; }

HWND Recorder::Create(const RECT& rect, DWORD style, HWND parent, const char* text) {
  POINT origin = rect.TopLeft();
  // CreateWindow takes a child's origin relative to its parent's client area, so the screen
  // position is converted.
  if (parent && (style & WS_CHILD)) ScreenToClient(parent, &origin);
  return CreateWindow(kClassName, text, style | WS_VISIBLE, origin.x, origin.y, rect.Width(),
                      rect.Height(), parent, 0, 0, nullptr);
}

Messages Recorder::Take(std::initializer_list<WORD> numbers) {
  // The whole log is emptied even when numbers are given, so messages that do not match are lost
  // to later calls.
  Messages taken = std::exchange(log_, {});
  if (numbers.size() == 0) return taken;
  std::erase_if(taken, [&](const Message& entry) {
    return std::find(numbers.begin(), numbers.end(), entry.message) == numbers.end();
  });
  return taken;
}

LRESULT Recorder::Procedure(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (Current) {
    // A local copy, since the handler may cause further messages that grow the log and move its
    // entries.
    const Message entry{hwnd, message, wParam, lParam};
    Current->log_.push_back(entry);
    if (const auto handler = Current->handler) {  // a copy, so that it may replace itself
      if (const auto reply = handler(entry)) return *reply;
    }
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace orvex::test
