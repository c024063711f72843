// The fixtures of the controls' tests: a parent that writes down what its controls tell it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <orvex/buttons.h>
#include <orvex/classes.h>
#include <orvex/colors.h>
#include <orvex/dialogs.h>
#include <orvex/drawing.h>
#include <orvex/geometry.h>
#include <orvex/icons.h>
#include <orvex/list_boxes.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/scroll_bars.h>
#include <orvex/state.h>
#include <orvex/styles.h>
#include <orvex/windows.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {

using Words = std::vector<WORD>;
using Texts = std::vector<std::string>;

// The controls stand in a plain window that covers the screen.
class ControlTest : public testing::Test {
 protected:
  static constexpr WORD kId = 50;
  static constexpr Attr kAttr = 0x17;

  // A visible control, in screen cells.
  HWND Add(const char* className, const RECT& rect, DWORD style = 0, const char* text = "",
           WORD id = kId);

  static LRESULT Send(HWND hwnd, WORD message, int wParam = 0, LPARAM lParam = 0);
  static LRESULT Send(HWND hwnd, WORD message, int wParam, const char* text);
  static void Fill(HWND list, const Texts& texts);
  static Texts Items(HWND list);
  static std::string TextOf(HWND hwnd);

  // "item 0", "item 1" and so on.
  static Texts Numbered(int count);

  // The codes of the WM_COMMAND messages since the log was last taken, or just those among
  // `wanted`.
  Words TakeCodes(const Words& wanted = {});

  // Has the parent destroy the control when it next gets that message.
  void DestroyOn(WORD message, HWND control);

  Screen screen;
  Recorder recorder;
  HWND window = recorder.Create({0, 0, 79, 24});
  HWND parent = window;
};

enum class Host : BYTE { kWindow, kModalDialog };

// The same, and again in a modal dialog that passes what it hears on to the window.
class HostedControlTest : public ControlTest, public testing::WithParamInterface<Host> {
 protected:
  HostedControlTest();

  static bool InDialog() { return GetParam() == Host::kModalDialog; }

  // Hands the controls to the user, with the focus on one of them and the log empty.
  void Open(HWND focus);
};

inline const auto kBothHosts = testing::Values(Host::kWindow, Host::kModalDialog);

std::string HostName(const testing::TestParamInfo<Host>& info);

}  // namespace orvex::test
