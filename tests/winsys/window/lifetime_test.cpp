// Classes, and a window from its creation to its destruction.
#include <array>
#include <string>

#include "tests/winsys/window/window_fixture.h"
#include "winsys/window/window_record.h"

namespace orvex::test {
namespace {

using Lifetime = WindowTest;

// Creates a window of 10 by 3 at a fixed place, for tests that care about the class, handle or
// text. Returns 0 when creation fails, which some tests expect.
HWND Make(const char* className, DWORD style = 0, HWND parent = 0, const char* text = "") {
  return CreateWindow(className, text, style, 1, 1, 10, 3, parent, 0, 0, nullptr);
}

// Cuts a text after 31 characters, since the size given to GetWindowText includes the terminator.
std::string TextOf(HWND hwnd) {
  std::array<char, 32> text{};
  GetWindowText(hwnd, text.data(), text.size());
  return text.data();
}

TEST_F(Lifetime, CreationTellsTheWindowWhereItIsBeforeItShows) {
  const HWND parent = recorder.Create({9, 4, 40, 20}, WS_BORDER);
  Quieten();
  CREATESTRUCT seen;
  // The structure is copied while the message is handled, when lParam is sure to point at it.
  On(WM_CREATE, [&](const Message& message) { seen = *FromLParam<CREATESTRUCT>(message.lParam); });
  const HWND child =
      CreateWindow("recorder", nullptr, WS_CHILD | WS_VISIBLE, 2, 1, 5, 3, parent, 77, 0, &seen);

  std::vector<WORD> order;
  for (const Message& message : recorder.Take()) order.push_back(message.message);
  EXPECT_EQ(order, (std::vector{WM_NCCREATE, WM_CREATE, WM_SHOWWINDOW, WM_SIZE, WM_NCPAINT,
                                WM_PAINT, WM_ERASEBKGND}));
  // The structure holds screen cells, not the arguments: the parent's client area starts at {10,
  // 5}, so 2, 1 becomes 12, 6, and 5 by 3 ends at 16, 8.
  EXPECT_EQ(RectOfSize(seen.x, seen.y, seen.cx, seen.cy), RECT(12, 6, 16, 8));
  EXPECT_EQ(seen.hMenu, 77);
  EXPECT_EQ(seen.lpCreateParams, ToLParam(&seen));
  EXPECT_EQ(GetWindowWord(child, GWW_ID), 77);
  // A child created with no size fills the parent's client area.
  EXPECT_EQ(WindowRect(CreateWindow("Normal", "", WS_CHILD, 0, 0, 0, 0, parent, 0, 0, nullptr)),
            RECT(10, 5, 39, 19));
}

TEST_F(Lifetime, TheClassAndTheStyleChooseTheCreator) {
  const HWND parent = Make("Normal");
  EXPECT_STREQ(WinGetClassName(Make("Button", BS_CHECKBOX, parent)), "CHECKBOX");
  EXPECT_STREQ(WinGetClassName(Make("Button", BS_GROUPBOX, parent)), "FRAME");
  EXPECT_TRUE(GetWindowStyle(Make("Static", 0, parent)) & SS_TEXT);
  // Three ways to fail: a class that CreateWindow does not make, a name that is not registered,
  // and a parent that is no window.
  EXPECT_EQ(Make("Menu"), 0);
  EXPECT_EQ(Make("Unheard of"), 0);
  EXPECT_EQ(Make("Normal", 0, 999), 0);

  // A window that destroys itself during WM_CREATE must not have its dead handle returned.
  On(WM_CREATE, [](const Message& message) { DestroyWindow(message.hwnd); });
  EXPECT_EQ(Make(Recorder::kClassName, WS_VISIBLE), 0);
}

TEST_F(Lifetime, ClassesAndHandlesOutgrowTheirTables) {
  EXPECT_EQ(ClassIdFromName(Recorder::kClassName), 36);
  // The name given to RegisterClass lives for one turn of the loop, so the lookup of "class64"
  // below needs the class's own copy; it also ignores case.
  for (int id = 37; id <= 64; ++id) {
    const std::string name = "Class" + std::to_string(id);
    const WNDCLASS description{.cbWndExtra = 4, .lpszClassName = name.c_str()};
    ASSERT_TRUE(RegisterClass(&description));
  }
  // Handles are given out in order from 2, so 256 windows reach 257, a number that no longer fits
  // a byte.
  for (HWND expected = 2; expected <= 257; ++expected) ASSERT_EQ(Make("class64"), expected);
  EXPECT_EQ(WinGetClassId(257), 64);
  EXPECT_EQ(DefWindowProc(257, WM_QUERYOPEN, 0, 0), 1);

  SetWindowLong(257, 0, 0x12345678);
  // The class has 4 extra bytes. A long at 2 would end past them, so the call returns 0 and writes
  // nothing: the word at 2 keeps the upper half of 0x12345678. A word at 3 is refused in the same
  // way, and the neighbour's bytes stay 0.
  EXPECT_EQ(SetWindowLong(257, 2, -1), 0);
  EXPECT_EQ(GetWindowWord(257, 2), 0x1234);
  EXPECT_EQ(GetWindowWord(257, 3), 0);
  EXPECT_EQ(GetWindowLong(256, 0), 0);
}

TEST_F(Lifetime, TheTextIsTheWindowsOwnCopy) {
  std::string label = "&Save && go";
  const HWND window = Make("Normal", 0, 0, label.c_str());
  EXPECT_EQ(label, "&Save && go");
  EXPECT_EQ(TextOf(window), "~Save && go");
  EXPECT_EQ(FindWindow("NORMAL", "~SAVE && GO"), window);

  // The new text points into the old one, at "&& go", so it has to be read before the old text is
  // let go. The doubled sign at its start becomes a single one.
  SetWindowText(window, WinFromHandle(window)->text.c_str() + 6);
  EXPECT_EQ(TextOf(window), "& go");
  // A size of 3 leaves room for two characters and the terminator, and the result counts the two.
  EXPECT_EQ(GetWindowText(window, label.data(), 3), 2);
  EXPECT_STREQ(label.c_str(), "& ");
}

TEST_F(Lifetime, DestructionGoesFromTheNewestChildUpAndHappensOnce) {
  const HWND other = recorder.Create({40, 0, 50, 5}, kCaptioned);
  const HWND parent = recorder.Create({0, 0, 20, 9}, kCaptioned);
  const HWND older = recorder.Create({1, 1, 3, 3}, WS_CHILD, parent);
  const HWND newer = recorder.Create({5, 1, 8, 3}, WS_CHILD, parent);
  SetFocus(older);
  Quieten();
  // Each window asks again for its own destruction and its parent's while that is going on. These
  // nested calls must add no second round of messages.
  On(WM_DESTROY, [&](const Message& message) {
    DestroyWindow(message.hwnd);
    DestroyWindow(parent);
  });
  EXPECT_TRUE(DestroyWindow(parent));

  Messages expected;
  for (const HWND hwnd : {newer, older, parent}) {
    // The older child has the focus, so it loses it before its own three messages, and the other
    // window gains it after the parent is gone.
    if (hwnd == older) expected.push_back({hwnd, WM_KILLFOCUS});
    for (const WORD number : {WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY}) {
      expected.push_back({hwnd, number});
    }
  }
  expected.push_back({other, WM_SETFOCUS});
  EXPECT_EQ(recorder.Take({WM_KILLFOCUS, WM_SHOWWINDOW, WM_DESTROY, WM_NCDESTROY, WM_SETFOCUS}),
            expected);
  EXPECT_EQ(screen.Picture({0, 0, 3, 1}), "    \n    \n");
  EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(Lifetime, TheNextHolderOfAHandleInheritsNothing) {
  const HWND window = recorder.Create({0, 0, 20, 9}, WS_OVERLAPPEDWINDOW);
  const HMENU bar = CreateMenu();
  SetMenu(window, bar);
  ASSERT_EQ(ActiveWindow, window);
  // The steps from here to the posted message tie state to the handle: an icon, the capture, a
  // timer and a message still in the queue. All of it has to go with the window.
  WinIconizeToggle(window);
  SetCapture(window);
  SetTimer(window, 1, 55, nullptr);
  PostMessage(window, kPrivateMessage, 0, 0);
  DestroyWindow(window);
  EXPECT_EQ(ActiveWindow, 0);
  EXPECT_EQ(CaptureWindow, 0);
  EXPECT_FALSE(IsWindow(bar));

  // The test depends on the handle being used again; otherwise a leftover timer or message would
  // have no window to reach.
  ASSERT_EQ(recorder.Create({0, 0, 20, 9}), window);
  screen.Wait(3);
  EXPECT_TRUE(recorder.Take({WM_TIMER, kPrivateMessage}).empty());
}

TEST_F(Lifetime, AHoldTellsAWindowThatDiedFromNoWindowAtAll) {
  const HWND window = recorder.Create({0, 0, 20, 9});
  const WindowRef held(window);
  EXPECT_FALSE(held.WasDestroyed());

  DestroyWindow(window);
  // The same number now names a living window, so comparing handles would not be enough: the hold
  // has to know that its own window died.
  ASSERT_EQ(recorder.Create({0, 0, 20, 9}), window);
  EXPECT_TRUE(held.WasDestroyed());
  EXPECT_FALSE(held);
  // A hold on no window, or on a number that was never one, is empty without counting as
  // destroyed.
  for (const HWND none : {HWND{0}, HWND{999}}) EXPECT_FALSE(WindowRef(none).WasDestroyed());
}

TEST_F(Lifetime, ClosingATopLevelWindowQuitsUnlessItRefuses) {
  const HWND window = recorder.Create({0, 0, 20, 9}, WS_OVERLAPPEDWINDOW);
  // A reply of 0 refuses in two places: to WM_QUERYENDSESSION it says no, and to WM_CLOSE it means
  // that the message was dealt with and the default, which destroys the window, is not run.
  for (const WORD question : {WM_QUERYENDSESSION, WM_CLOSE}) {
    Reply(question, 0);
    SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Posted messages get their turn first, so a close that was merely delayed would be noticed.
    screen.Settle();
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(screen.Quits(), 0);
  }
  // With no handler the default answers apply, and the same command now closes the window.
  recorder.handler = nullptr;
  SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  screen.Settle();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(screen.Quits(), 2);
}

}  // namespace
}  // namespace orvex::test
