// A started system with a recording class, and the few questions that its tests keep asking.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <orvex.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {

// A number to which the system gives no meaning.
inline constexpr WORD kPrivateMessage = 0x6000;

inline constexpr DWORD kCaptioned = WS_BORDER | WS_CAPTION;

inline RECT WindowRect(HWND hwnd) {
  RECT rect;
  GetWindowRect(hwnd, &rect);
  return rect;
}

inline std::vector<HWND> FrontToBack() {
  HWND hwnd = GetWindow(DesktopWindow, GW_CHILD);
  while (const HWND before = GetWindow(hwnd, GW_HWNDPREV)) hwnd = before;
  std::vector<HWND> windows;
  for (; hwnd != 0; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) windows.push_back(hwnd);
  return windows;
}

struct WindowTest : testing::Test {
  // Acts on each message of that number before its default processing.
  void On(WORD number, std::function<void(const Message&)> action) {
    recorder.handler = [number, action = std::move(action)](const Message& message) {
      if (message.message == number) action(message);
      return std::optional<LRESULT>();
    };
  }

  void Reply(WORD number, LRESULT reply) {
    recorder.handler = [number, reply](const Message& message) {
      return message.message == number ? std::optional(reply) : std::nullopt;
    };
  }

  // Lets what is pending happen, and forgets it.
  void Quieten() {
    screen.Settle();
    recorder.Take();
  }

  Screen screen;
  Recorder recorder;
};

}  // namespace orvex::test
