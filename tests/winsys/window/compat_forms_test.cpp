// The forms of messages that CompatFlags switches on.
#include "tests/winsys/window/window_fixture.h"

namespace orvex::test {
namespace {

struct CompatForms : WindowTest {
  CompatForms() { Quieten(); }

  HWND window = recorder.Create({10, 5, 29, 12}, WS_OVERLAPPEDWINDOW | WS_DLGFRAME | WS_THICKFRAME);
};

TEST_F(CompatForms, KeysThatAreNoCharactersGoDown) {
  CompatFlags = kCompatKeyDown;
  screen.Type({'a', kKeyTab, kKeyEnter, kKeyLeft, kKeyAltDown});
  EXPECT_EQ(recorder.Take({WM_CHAR, WM_KEYDOWN, WM_SYSKEYDOWN}),
            (Messages{{window, WM_CHAR, 'a'},
                      {window, WM_KEYDOWN, kKeyTab},
                      {window, WM_KEYDOWN, kKeyEnter},
                      {window, WM_KEYDOWN, kKeyLeft},
                      {window, WM_SYSKEYDOWN, kKeyAltDown, kAltHeld}}));
}

TEST_F(CompatForms, TheRebuiltKeyParameterStillServesTheSystemKeys) {
  CompatFlags = kCompatKeyLParam;
  screen.Type({'a', kKeyAltDown, kKeyCtrlF6});
  EXPECT_EQ(recorder.Take({WM_CHAR, WM_SYSCOMMAND}),
            (Messages{{window, WM_CHAR, 'a', 0x1E01},
                      {window, WM_CHAR, kKeyAltDown, 0x2100A001},
                      {window, WM_SYSCOMMAND, SC_NEXTWINDOW}}));
  screen.TypeAlt(' ');
  EXPECT_TRUE(screen.Shows("Close"));
}

TEST_F(CompatForms, TheClientAreaMayBeTheWindowsOwnChoice) {
  recorder.handler = [](const Message& message) -> std::optional<LRESULT> {
    if (message.message != WM_NCCALCSIZE) return std::nullopt;
    InflateRect(FromLParam<RECT>(message.lParam), -3, -2);
    return 1;
  };
  WinRecalcClientRect(window);
  EXPECT_EQ(WinGetClientScreenRect(window), RECT(11, 6, 28, 11));
  CompatFlags = kCompatNcCalcSize;
  WinRecalcClientRect(window);
  EXPECT_EQ(WinGetClientScreenRect(window), RECT(13, 7, 26, 10));
}

TEST_F(CompatForms, TheParentMayColourAControl) {
  const HWND label =
      CreateWindow("Text", "", WS_CHILD | WS_VISIBLE, 0, 0, 2, 1, window, 0, 0, nullptr);
  const auto erase = [&] {
    InvalidateRect(label, nullptr, TRUE);
    const HDC hdc = GetDC(label);
    NormalWndProc(label, WM_ERASEBKGND, hdc, 0);
    ReleaseDC(label, hdc);
    return recorder.Take({WM_CTLCOLOR});
  };
  Reply(WM_CTLCOLOR, CreateSolidBrush(RGB(0, 255, 0)));
  EXPECT_TRUE(erase().empty());

  CompatFlags = kCompatCtlColor;
  const Messages asked = erase();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].lParam, MAKELONG(label, CTLCOLOR_STATIC));
  EXPECT_EQ(screen.Colors(WindowRect(label)), "A0 A0\n");
}

struct MouseForms : CompatForms, testing::WithParamInterface<WORD> {
  MouseForms() { CompatFlags = GetParam(); }
};

TEST_P(MouseForms, ShapeTheMessages) {
  const bool nonClient = CompatFlags & kCompatNonClientMouse;
  const bool clientPoints = CompatFlags & kCompatClientPoints;
  screen.MoveTo({13, 7});
  screen.MoveTo({10, 7});
  const POINT inside = clientPoints ? POINT(2, 1) : POINT(13, 7);
  const POINT onFrame = clientPoints && !nonClient ? POINT(-1, 1) : POINT(10, 7);
  EXPECT_EQ(recorder.Take({WM_MOUSEMOVE, WM_NCMOUSEMOVE}),
            (Messages{{window, WM_MOUSEMOVE, 0, ToLParam(inside)},
                      {window, nonClient ? WM_NCMOUSEMOVE : WM_MOUSEMOVE, 0, ToLParam(onFrame)}}));
}

TEST_P(MouseForms, LeaveTheFrameAndTheSystemMenuWorking) {
  screen.Drag({14, 5}, {24, 7});
  EXPECT_EQ(WindowRect(window), RECT(20, 7, 39, 14));
  screen.Drag({25, 14}, {25, 17});
  EXPECT_EQ(WindowRect(window), RECT(20, 7, 39, 17));
  screen.Click({20, 7});
  screen.Click(screen.Locate("Maximize"));
  EXPECT_TRUE(IsZoomed(window));
}

INSTANTIATE_TEST_SUITE_P(Flags, MouseForms,
                         testing::Values(kCompatNonClientMouse, kCompatClientPoints,
                                         kCompatNonClientMouse | kCompatClientPoints));

}  // namespace
}  // namespace orvex::test
