/*
 * Supplies what the control tests share: creating controls, reading their contents, collecting
 * notification codes and running them in either host. In the dialog host the controls are children
 * of a dialog that passes commands and scroll messages to its owner, the same window that receives
 * them directly in the other host, so one expectation serves both. Controls are added first, and
 * Open then starts the host.
 */
#include "tests/winsys/controls/control_host.h"

#include <algorithm>

namespace orvex::test {
namespace {

BOOL PassToOwner(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_COMMAND && message != WM_VSCROLL && message != WM_HSCROLL) return FALSE;
  SendMessage(DlgGetOwner(dialog), message, wParam, lParam);
  return TRUE;
}

}  // namespace

HWND ControlTest::Add(const char* className, const RECT& rect, DWORD style, const char* text,
                      WORD id) {
  // The control goes into parent, which a fixture or a test may have replaced.
  const HWND control =
      WinCreate(className, text, style | WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.Width(),
                rect.Height(), kAttr, id, parent, 0, 0, nullptr);
  screen.Settle();
  return control;
}

LRESULT ControlTest::Send(HWND hwnd, WORD message, int wParam, LPARAM lParam) {
  return SendMessage(hwnd, message, wParam, lParam);
}

LRESULT ControlTest::Send(HWND hwnd, WORD message, int wParam, const char* text) {
  return SendMessage(hwnd, message, wParam, ToLParam(text));
}

void ControlTest::Fill(HWND list, const Texts& texts) {
  for (const std::string& text : texts) Send(list, LB_ADDSTRING, 0, text.c_str());
}

Texts ControlTest::Items(HWND list) {
  Texts texts;
  for (int index = 0; index < Send(list, LB_GETCOUNT); ++index) {
    // The string is sized first, so the copied text fills it and the terminating zero falls on the
    // string's own terminator. An empty item works the same way.
    std::string& text = texts.emplace_back(Send(list, LB_GETTEXTLEN, index), ' ');
    Send(list, LB_GETTEXT, index, ToLParam(text.data()));
  }
  return texts;
}

std::string ControlTest::TextOf(HWND hwnd) {
  std::string text(GetWindowTextLength(hwnd), ' ');
  // The size passed counts the terminating zero, hence the 1 added to the length.
  GetWindowText(hwnd, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

Texts ControlTest::Numbered(int count) {
  Texts texts(count);
  for (int index = 0; index < count; ++index) texts[index] = "item " + std::to_string(index);
  return texts;
}

Words ControlTest::TakeCodes(const Words& wanted) {
  screen.Settle();
  Words codes;
  for (const Message& command : recorder.Take({WM_COMMAND})) {
    // The high word holds the code and the low word the control's handle. An empty list of wanted
    // codes lets every code through.
    const WORD code = HIWORD(command.lParam);
    if (wanted.empty() || std::ranges::count(wanted, code) > 0) codes.push_back(code);
  }
  return codes;
}

void ControlTest::DestroyOn(WORD message, HWND control) {
  recorder.handler = [this, message, control](const Message& got) {
    if (got.message == message) {
      recorder.handler = nullptr;
      DestroyWindow(control);
    }
    return std::nullopt;
  };
}

HostedControlTest::HostedControlTest() {
  if (!InDialog()) return;
  // With parent replaced here, whatever Add creates later lands in the dialog.
  parent = CreateDialogWindow(window, {0, 0, 79, 24}, "", kDefaultAttr, 0, PassToOwner, 0, nullptr);
}

void HostedControlTest::Open(HWND focus) {
  // DialogRunModal returns only when the dialog ends, so it is started through the screen while
  // the test goes on.
  if (InDialog()) screen.Start([this] { DialogRunModal(parent); });
  SetFocus(focus);
  screen.Settle();
  // Discards the messages of creation, start and focus, so a test sees only what it causes itself.
  recorder.Take();
}

// Becomes part of the test's name, where googletest accepts only letters, digits and underscores.
std::string HostName(const testing::TestParamInfo<Host>& info) {
  return info.param == Host::kWindow ? "InWindow" : "InModalDialog";
}

}  // namespace orvex::test
