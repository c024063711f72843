// The forms of messages that CompatFlags switches on.
#include <algorithm>
#include <string>
#include <type_traits>

#include "tests/winsys/window/window_fixture.h"

namespace orvex::test {
namespace {

// Gives each test a framed window over screen cells {10, 5, 29, 12}, whose client area starts at
// {11, 6}. Tests set CompatFlags themselves, after the window exists, so its creation runs before
// the flags of the test apply.
struct CompatForms : WindowTest {
  // Members are initialised before this body runs, so the window is already there and Quieten
  // drops the messages of its creation.
  CompatForms() { Quieten(); }

  // A control in the window, at a place in its client area.
  HWND AddControl(const char* className, DWORD style, const RECT& rect) const {
    // RECT edges are inclusive: {1, 0, 12, 5} makes a control 12 wide and 6 high, which from the
    // client origin {11, 6} covers {12, 6, 23, 11}.
    return CreateWindow(className, "", style | WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                        rect.Width(), rect.Height(), window, 0, 0, nullptr);
  }

  // A list box over screen cells {12, 6, 23, 11}, whose items start at {13, 7}.
  HWND AddList() const {
    const HWND list = AddControl("LISTBOX", WS_BORDER, {1, 0, 12, 5});
    for (const char* item : {"alpha", "beta", "gamma", "delta"}) {
      SendMessage(list, LB_ADDSTRING, 0, ToLParam(item));
    }
    return list;
  }

  HWND window = recorder.Create({10, 5, 29, 12}, WS_OVERLAPPEDWINDOW | WS_DLGFRAME | WS_THICKFRAME);
};

// How a program's procedure for a control passes on what it leaves to the control's own.
enum class PassOn : BYTE { kSavedProcedure, kClassProcedure, kDefWindowProc };

// Takes the place of a control's procedure, notes the mouse and key messages that arrive and
// passes everything on in the way Install was told. A window procedure gets no pointer to an
// object, so the state is static and serves one control at a time.
struct Subclass {
  static LRESULT Procedure(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
    if (IsMouseMessage(message) || IsKeyMessage(message)) {
      seen.push_back({hwnd, message, wParam, lParam});
    }
    switch (way) {
      case PassOn::kSavedProcedure: return CallWindowProc(saved, hwnd, message, wParam, lParam);
      // SetWindowLong replaced the procedure of one window; the class still holds the control's
      // own, so this does not lead back here.
      case PassOn::kClassProcedure:
        return CallWindowProc(
            FromLParam<std::remove_pointer_t<WindowProc>>(GetClassLong(hwnd, GCL_WNDPROC)), hwnd,
            message, wParam, lParam);
      case PassOn::kDefWindowProc: return DefWindowProc(hwnd, message, wParam, lParam);
    }
    return 0;
  }

  static void Install(HWND control, PassOn passOn) {
    way = passOn;
    // The record is shared by all uses, so it starts empty for each control; a caller that still
    // needs the old one has to copy it first.
    seen.clear();
    // SetWindowLong returns the procedure it replaces, which is what kSavedProcedure calls later.
    saved = FromLParam<std::remove_pointer_t<WindowProc>>(
        SetWindowLong(control, GWL_WNDPROC, ToLParam(Procedure)));
  }

  static inline PassOn way = PassOn::kSavedProcedure;
  static inline WindowProc saved = nullptr;
  static inline Messages seen;
};

TEST_F(CompatForms, KeysThatAreNoCharactersGoDown) {
  CompatFlags = kCompatKeyDown;
  // One key that is a character and four that are not: 'a' stays a WM_CHAR, and the one with Alt
  // held takes the system form.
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
  // Alt and the space arrive through the rebuilt parameter as well, and the system menu must still
  // open on them.
  screen.TypeAlt(' ');
  EXPECT_TRUE(screen.Shows("Close"));
}

// Each form of keys against the plain one: what the controls do, and what a program's procedure for
// one of them sees.
TEST_F(CompatForms, KeysReachTheControlsInEveryForm) {
  struct Outcome {
    LRESULT listChoice;
    std::string comboText;
    bool altDownDropsAndCloses;
    Messages seen;
  };
  // Does the same work under the given flags with fresh controls, and destroys them at the end, so
  // that the runs differ in nothing but the form of the keys.
  const auto run = [&](WORD forms) {
    CompatFlags = forms;
    const HWND list = AddList();
    const HWND combo = AddControl("COMBOBOX", CBS_DROPDOWNLIST, {1, 0, 10, 5});
    for (const char* item : {"pear", "apple", "fig"})
      SendMessage(combo, LB_ADDSTRING, 0, ToLParam(item));
    Subclass::Install(list, PassOn::kSavedProcedure);
    SetFocus(list);
    // End goes to the last of four items, index 3, and Up to index 2. A Down that was lost would
    // not show in the choice, but it would in the count of messages seen.
    screen.Type({kKeyDown, kKeyDown, kKeyEnd, kKeyUp});
    // The keys go to the window inside the combo box, so the focus is set on that child.
    SetFocus(GetWindow(combo, GW_CHILD));
    screen.Type({kKeyF4, kKeyDown, kKeyF4, kKeyAltDown, kKeyDown});
    // The box itself shows the chosen text, which ends as "fig", so "pear" on the screen means
    // that the list is down.
    const bool dropped = screen.Shows("pear");
    screen.Type({kKeyAltDown});
    const bool closed = !screen.Shows("pear");
    char text[8] = "";
    GetWindowText(combo, text, sizeof text);
    // Everything is read before the controls go, and the messages are copied because the next
    // Install clears them.
    Outcome outcome{SendMessage(list, LB_GETCURSEL, 0, 0), text, dropped && closed, Subclass::seen};
    DestroyWindow(list);
    DestroyWindow(combo);
    return outcome;
  };
  const Outcome plain = run(0);
  EXPECT_EQ(plain.listChoice, 2);
  EXPECT_EQ(plain.comboText, "fig");
  EXPECT_TRUE(plain.altDownDropsAndCloses);
  for (const WORD forms :
       {kCompatKeyDown, kCompatKeyLParam, WORD{kCompatKeyDown | kCompatKeyLParam}}) {
    SCOPED_TRACE(forms);
    const Outcome outcome = run(forms);
    EXPECT_EQ(outcome.listChoice, plain.listChoice);
    EXPECT_EQ(outcome.comboText, plain.comboText);
    EXPECT_TRUE(outcome.altDownDropsAndCloses);
    // A key that was passed on twice or swallowed in one form would change this count even where
    // the choice came out the same.
    ASSERT_EQ(outcome.seen.size(), plain.seen.size());
    // The rebuilt lParam alone does not change the message: without kCompatKeyDown an arrow is
    // still a WM_CHAR.
    const WORD down = forms & kCompatKeyDown ? WM_KEYDOWN : WM_CHAR;
    EXPECT_EQ(outcome.seen[0].message, down);
    EXPECT_EQ(outcome.seen[0].wParam, kKeyDown);
  }
}

TEST_F(CompatForms, TheClientAreaMayBeTheWindowsOwnChoice) {
  recorder.handler = [](const Message& message) -> std::optional<LRESULT> {
    if (message.message != WM_NCCALCSIZE) return std::nullopt;
    // The rectangle is changed in place through lParam. Shrinking {10, 5, 29, 12} by 3 and 2 gives
    // {13, 7, 26, 10}, which counts once kCompatNcCalcSize is set; before that the one-cell frame
    // leaves {11, 6, 28, 11}.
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
  // The answer is ready before the first erase, so an empty record there shows that the parent was
  // not asked, not that it had nothing to say.
  Reply(WM_CTLCOLOR, CreateSolidBrush(RGB(0, 255, 0)));
  EXPECT_TRUE(erase().empty());

  CompatFlags = kCompatCtlColor;
  const Messages asked = erase();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].lParam, MAKELONG(label, CTLCOLOR_STATIC));
  // Each of the label's two cells has background A, the bright green of the parent's brush.
  EXPECT_EQ(screen.Colors(WindowRect(label)), "A0 A0\n");
}

// Runs each test below once for each set of mouse flags. The base is built first, so the window is
// created and quietened before the flags are set.
struct MouseForms : CompatForms, testing::WithParamInterface<WORD> {
  MouseForms() { CompatFlags = GetParam(); }
};

TEST_P(MouseForms, ShapeTheMessages) {
  const bool nonClient = CompatFlags & kCompatNonClientMouse;
  const bool clientPoints = CompatFlags & kCompatClientPoints;
  screen.MoveTo({13, 7});
  screen.MoveTo({10, 7});
  // Client points count from {11, 6}: {13, 7} becomes (2, 1), and {10, 7} on the left frame
  // becomes (-1, 1). A non-client message keeps the screen point even with both flags set.
  const POINT inside = clientPoints ? POINT(2, 1) : POINT(13, 7);
  const POINT onFrame = clientPoints && !nonClient ? POINT(-1, 1) : POINT(10, 7);
  EXPECT_EQ(recorder.Take({WM_MOUSEMOVE, WM_NCMOUSEMOVE}),
            (Messages{{window, WM_MOUSEMOVE, 0, ToLParam(inside)},
                      {window, nonClient ? WM_NCMOUSEMOVE : WM_MOUSEMOVE, 0, ToLParam(onFrame)}}));
}

TEST_P(MouseForms, LeaveTheFrameAndTheSystemMenuWorking) {
  // Dragging the top row by 10 and 2 moves the whole window; dragging the bottom edge from 14 to
  // 17 then moves that edge alone. The corner clicked afterwards opens the system menu.
  screen.Drag({14, 5}, {24, 7});
  EXPECT_EQ(WindowRect(window), RECT(20, 7, 39, 14));
  screen.Drag({25, 14}, {25, 17});
  EXPECT_EQ(WindowRect(window), RECT(20, 7, 39, 17));
  screen.Click({20, 7});
  screen.Click(screen.Locate("Maximize"));
  EXPECT_TRUE(IsZoomed(window));
}

TEST_P(MouseForms, ReachAControlThatAProgramSubclassedInTheirOwnForms) {
  const bool clientPoints = CompatFlags & kCompatClientPoints;
  for (const PassOn way :
       {PassOn::kSavedProcedure, PassOn::kClassProcedure, PassOn::kDefWindowProc}) {
    SCOPED_TRACE(static_cast<int>(way));
    const HWND list = AddList();
    Subclass::Install(list, way);
    screen.Click({14, 9});
    // The items start at {13, 7}, so row 9 is index 2 whichever way the click was passed on. In
    // client points the same click is (1, 2).
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    const auto press = std::find_if(Subclass::seen.begin(), Subclass::seen.end(),
                                    [](const Message& m) { return m.message == WM_LBUTTONDOWN; });
    // The iterator is read on the next line, so the test has to stop here if no press was seen.
    ASSERT_NE(press, Subclass::seen.end());
    EXPECT_EQ(press->lParam, ToLParam(clientPoints ? POINT(1, 2) : POINT(14, 9)));
    DestroyWindow(list);
  }
}

TEST_P(MouseForms, LetAComboBoxDropItsListAndChoose) {
  const HWND combo = AddControl("COMBOBOX", CBS_DROPDOWNLIST, {1, 0, 10, 5});
  for (const char* item : {"pear", "apple", "fig"})
    SendMessage(combo, LB_ADDSTRING, 0, ToLParam(item));
  const RECT box = WindowRect(combo);
  screen.Click({box.right, box.top});
  ASSERT_TRUE(screen.Shows("apple"));
  screen.Click(screen.Locate("apple"));
  EXPECT_FALSE(screen.Shows("pear"));
  char text[8] = "";
  GetWindowText(combo, text, sizeof text);
  EXPECT_STREQ(text, "apple");
  // A list that kept the capture after closing would go on taking the mouse from the other
  // windows.
  EXPECT_EQ(CaptureWindow, 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, MouseForms,
                         testing::Values(kCompatNonClientMouse, kCompatClientPoints,
                                         kCompatNonClientMouse | kCompatClientPoints));

}  // namespace
}  // namespace orvex::test
