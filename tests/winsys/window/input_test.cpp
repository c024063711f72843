// Keys and clicks on their way to a window.
#include "tests/winsys/window/window_fixture.h"

namespace orvex::test {
namespace {

// A cell in the client area of the right window, clear of its sizing border.
constexpr POINT kInRight{35, 3};

struct Input : WindowTest {
  Input() {
    // The pointer moves before Quieten, so the messages of that move are dropped and a later press
    // comes without one.
    screen.MoveTo(kInRight);
    Quieten();
  }

  // This window has the focus and the activation when a test begins, although the other is created
  // after it.
  HWND left = recorder.Create({0, 0, 19, 9}, WS_OVERLAPPEDWINDOW);
  HWND right = recorder.Create({30, 0, 49, 9}, kCaptioned | WS_THICKFRAME);
};

TEST_F(Input, APressActivatesItsWindowBeforeItArrives) {
  // The window is first asked whether it wants to be activated, then activation and focus change
  // hands, and the press comes last, when the window already has both.
  screen.Press(kInRight);
  const LPARAM point = ToLParam(kInRight);
  // The low word says which part of the window was hit, the high word which mouse message is on
  // its way.
  const LPARAM hit = MAKELONG(HTCLIENT, WM_LBUTTONDOWN);
  EXPECT_EQ(recorder.Take({WM_MOUSEACTIVATE, WM_ACTIVATE, WM_NCACTIVATE, WM_KILLFOCUS, WM_SETFOCUS,
                           WM_SETCURSOR, WM_LBUTTONDOWN}),
            (Messages{{right, WM_MOUSEACTIVATE, 0, hit},
                      {left, WM_ACTIVATE, kDeactivated, right},
                      {left, WM_NCACTIVATE, FALSE},
                      {right, WM_ACTIVATE, kActivatedByClick, left},
                      {left, WM_KILLFOCUS, right},
                      {right, WM_SETFOCUS, left},
                      {right, WM_NCACTIVATE, TRUE},
                      {right, WM_SETCURSOR, right, hit},
                      {right, WM_LBUTTONDOWN, MK_LBUTTON, point}}));
}

TEST_F(Input, AWindowCanRefuseActivationOrTheWholePress) {
  struct Case {
    WORD question;
    LRESULT reply;
    std::size_t presses;
    int beeps;
  };
  // Two of the answers let the press through without activation, HTTRANSPARENT drops it in
  // silence, and HTERROR drops it with a beep. In all four cases focus and activation stay with
  // the left window.
  for (const auto& [question, reply, presses, beeps] :
       {Case{WM_NCHITTEST, HTNOACTIVATE, 1, 0}, Case{WM_NCHITTEST, HTTRANSPARENT, 0, 0},
        Case{WM_NCHITTEST, HTERROR, 0, 1}, Case{WM_MOUSEACTIVATE, kMouseNoActivate, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << question << " answered with " << reply);
    Reply(question, reply);
    screen.Click(kInRight);
    // Without a pause, the next click on the same cell could count as the second half of a double
    // click and arrive as another message.
    screen.Wait(9);
    EXPECT_EQ(recorder.Take({WM_LBUTTONDOWN}).size(), presses);
    EXPECT_EQ(screen.TakeBeeps(), beeps);
    EXPECT_EQ(FocusWindow, left);
    EXPECT_EQ(ActiveWindow, left);
  }
}

TEST_F(Input, TheMousePassesThroughLabelsAndHiddenTreesButNotTheCapture) {
  CreateWindow("Text", "label", WS_CHILD | WS_VISIBLE, 0, 0, 5, 1, right, 0, 0, nullptr);
  EXPECT_EQ(WinFromMousePoint({32, 1}), right);
  // The child reaches to column 60 but its parent ends at 49, so column 55 belongs to the desktop.
  // Hiding the parent then takes the child out of the search as well.
  const HWND child = recorder.Create({45, 5, 60, 6}, WS_CHILD, right);
  EXPECT_EQ(WinFromMousePoint({46, 5}), child);
  EXPECT_EQ(WinFromMousePoint({55, 5}), DesktopWindow);
  ShowWindow(right, SW_HIDE);
  EXPECT_EQ(WinFromMousePoint({46, 5}), DesktopWindow);

  SetCapture(left);
  // Drops what hiding and capturing sent, because the check below takes every message. The
  // captured press arrives alone, with no question about activation or the cursor.
  Quieten();
  screen.Press(kInRight);
  EXPECT_EQ(recorder.Take(), (Messages{{left, WM_LBUTTONDOWN, MK_LBUTTON, ToLParam(kInRight)}}));
}

TEST_F(Input, TheSizingBorderKnowsItsSides) {
  // The middle of the top edge answers HTCLIENT, not a sizing code. The last point is a corner of
  // the left window, which was not given WS_THICKFRAME and has no sizing corner there.
  for (const auto& [point, hit] :
       std::initializer_list<std::pair<POINT, int>>{{{30, 0}, HTTOPLEFT},
                                                    {{35, 0}, HTCLIENT},
                                                    {{49, 0}, HTTOPRIGHT},
                                                    {{30, 4}, HTLEFT},
                                                    {{49, 4}, HTRIGHT},
                                                    {{30, 9}, HTBOTTOMLEFT},
                                                    {{35, 9}, HTBOTTOM},
                                                    {{49, 9}, HTBOTTOMRIGHT},
                                                    {{0, 9}, HTCLIENT}}) {
    EXPECT_EQ(SendMessage(WinFromMousePoint(point), WM_NCHITTEST, 0, ToLParam(point)), hit);
  }
}

TEST_F(Input, KeysGoToTheFocusUnlessTheyAreTheSystems) {
  screen.Type({'a', kKeyCtrlF6, kKeyCtrlTab | kShiftHeld});
  EXPECT_EQ(recorder.Take({WM_CHAR, WM_SYSCOMMAND}),
            (Messages{{left, WM_CHAR, 'a'},
                      {left, WM_SYSCOMMAND, SC_NEXTWINDOW},
                      {left, WM_SYSCOMMAND, SC_PREVWINDOW}}));
  screen.TypeAlt(' ');
  EXPECT_TRUE(screen.Shows("Close"));
  screen.Type({kKeyEscape});
  // Neither the space that opened the menu nor the Escape that closed it may reach the window as a
  // character.
  EXPECT_TRUE(recorder.Take({WM_CHAR}).empty());

  // The right window opens no menu on Alt and space, so the key comes to it as a character, with
  // Alt noted in lParam.
  SetFocus(right);
  screen.TypeAlt(' ');
  EXPECT_EQ(recorder.Take({WM_CHAR}), (Messages{{right, WM_CHAR, ' ', kAltHeld}}));
}

}  // namespace
}  // namespace orvex::test
