// An edit control with the focus, in a parent that writes down what it is told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <orvex/clipboard.h>
#include <orvex/edit.h>
#include <orvex/message_queue.h>
#include <orvex/styles.h>
#include <orvex/windows.h>

#include "tests/support/recorder.h"
#include "tests/support/screen.h"

namespace orvex::test {

// A line too long for the control breaks at a blank under kWrapping, while the ES_AUTOHSCROLL in
// kScrolling leaves it whole.
inline constexpr DWORD kWrapping = ES_MULTILINE | ES_AUTOVSCROLL;
inline constexpr DWORD kScrolling = kWrapping | ES_AUTOHSCROLL;

class EditTest : public testing::Test {
 protected:
  using Codes = std::vector<WORD>;
  using Pair = std::pair<int, int>;

  static constexpr WORD kId = 7;

  // At the top left of the screen, in place of the one before.
  void Create(int width, int height, DWORD style, const std::string& text = "") {
    DestroyWindow(edit);
    edit = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | style, 0, 0, width, height, parent, kId,
                        0, nullptr);
    SetFocus(edit);
    SetWindowText(edit, text.c_str());
    screen.Settle();
    // Drops what the focus and the first text made the parent hear, so that a test sees just its
    // own notifications.
    recorder.Take();
  }

  LRESULT Send(WORD message, WPARAM wParam = 0, LPARAM lParam = 0) const {
    return SendMessage(edit, message, wParam, lParam);
  }

  LRESULT Key(WORD key) const { return Send(WM_CHAR, key); }
  // The ends travel as two 16-bit halves, and the character at end is not selected: 1 and 3 in
  // "abcdef" take "bc".
  void Select(int start, int end) const { Send(EM_SETSEL, 0, MAKELONG(start, end)); }

  LRESULT Paste(const std::string& text) const {
    SetClipboardData(CF_TEXT, text.c_str());
    return Send(WM_PASTE);
  }

  // As a program saves it.
  [[nodiscard]] std::string Text() const {
    // One byte more than the length, for the terminating zero; the count that WM_GETTEXT returns
    // then cuts the string to what was delivered.
    std::string text(Send(WM_GETTEXTLENGTH) + 1, '?');
    text.resize(Send(WM_GETTEXT, text.size(), ToLParam(text.data())));
    return text;
  }

  // Points into the control's own buffer, where a hard break is "\n" and a soft one "\n\r", so it
  // differs from Text() wherever a line ends.
  [[nodiscard]] char* Stored() const { return FromLParam<char>(Send(EM_GETHANDLE)); }
  [[nodiscard]] int Caret() const { return Selection().first; }

  [[nodiscard]] Pair Selection() const {
    const LRESULT ends = Send(EM_GETSEL);
    return {LOWORD(ends), HIWORD(ends)};
  }

  Codes TakeNotifications() {
    Codes codes;
    for (const Message& message : recorder.Take({WM_COMMAND})) {
      EXPECT_EQ(message.wParam, kId);
      EXPECT_EQ(LOWORD(message.lParam), edit);
      codes.push_back(HIWORD(message.lParam));
    }
    return codes;
  }

  Screen screen;
  Recorder recorder;
  // Members are set up in the order of declaration, so recorder has to stand above the window it
  // creates.
  HWND parent = recorder.Create({0, 0, 59, 19});
  HWND edit = 0;
};

}  // namespace orvex::test
