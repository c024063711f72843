/*
 * Checks how buttons draw themselves, what they report to their parent and how they answer keys
 * and the mouse. A test adds controls, drives them through the screen, then compares the drawn
 * cells and their attributes with what is expected, and likewise the messages that the recorder
 * caught. The tests of ButtonInUse run in both a plain window and a modal dialog; they add their
 * controls first and then call Open, which starts the dialog, sets the focus and empties the
 * recorder. The others use the plain window and set the focus themselves where they need it.
 */
#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

using Button = ControlTest;
using ButtonInUse = HostedControlTest;
INSTANTIATE_TEST_SUITE_P(Controls, ButtonInUse, kBothHosts, HostName);

TEST_F(Button, EachKindTakesTheRoomOfItsText) {
  // The given sizes differ from the drawn ones: this box is given 20 x 3 and draws 8 x 1, the
  // radio button 1 x 1 and draws 7 x 1, and the narrow push button grows from 3 to 8 columns. The
  // ampersand takes no cell.
  const HWND box = Add("BUTTON", RectOfSize(2, 2, 20, 3), BS_CHECKBOX, "&Bold");
  const HWND radio = Add("BUTTON", RectOfSize(2, 3, 1, 1), BS_RADIOBUTTON, "Red");
  const HWND narrow = Add("BUTTON", RectOfSize(2, 4, 3, 1), 0, "Cancel");
  const HWND byDefault = Add("BUTTON", RectOfSize(2, 5, 8, 1), BS_DEFPUSHBUTTON, "&OK");
  const HWND tall = Add("BUTTON", RectOfSize(2, 6, 8, 3), 0, "Go");
  const HWND tallDefault = Add("BUTTON", RectOfSize(2, 9, 8, 3), BS_DEFPUSHBUTTON, "Go");

  EXPECT_EQ(screen.Picture(box), "[ ] Bold\n");
  EXPECT_EQ(screen.Picture(radio), "( ) Red\n");
  EXPECT_EQ(screen.Picture(narrow), "<Cancel>\n");
  EXPECT_EQ(screen.Picture(byDefault), "≤  OK  ≥\n");
  EXPECT_EQ(screen.Picture(tall),
            "┌──────╖\n"
            "│  Go  ║\n"
            "╘══════╝\n");
  EXPECT_EQ(screen.Picture(tallDefault),
            "╔══════╕\n"
            "║  Go  │\n"
            "╙──────┘\n");

  // The four answers share 0x2000 and differ in their low bits, so the code alone tells the kinds
  // apart.
  EXPECT_EQ(Send(box, WM_GETDLGCODE), 0x2000);
  EXPECT_EQ(Send(radio, WM_GETDLGCODE), 0x2040);
  EXPECT_EQ(Send(narrow, WM_GETDLGCODE), 0x2020);
  EXPECT_EQ(Send(byDefault, WM_GETDLGCODE), 0x2010);
}

TEST_F(Button, TheHotKeyStandsOutUnlessTheButtonIsFocusedOrDisabled) {
  for (const char* className : {"PUSHBUTTON", "CHECKBOX"}) {
    SCOPED_TRACE(className);
    const HWND button = Add(className, RectOfSize(2, 2, 6, 1), 0, "&Bold");
    // The ampersand stands before the B, so the first cell of the text is the hot key's.
    const POINT letter = screen.Locate("Bold");
    EXPECT_EQ(screen.At(letter).attr, GetSysAttr(0, COLOR_BUTTONHOTKEY));

    SetFocus(button);
    EXPECT_EQ(screen.At(letter).attr, ReversedAttr(kAttr));
    EXPECT_EQ(screen.At({2, 2}).attr, ReversedAttr(kAttr));

    // The focus has to leave first: a focused button is drawn reversed, which would hide what
    // disabling does to the letter.
    SetFocus(window);
    EnableWindow(button, FALSE);
    EXPECT_EQ(screen.At(letter).attr, kAttr);
    DestroyWindow(button);
  }
}

TEST_F(Button, APushButtonTakesOnlyItsOwnKeys) {
  const HWND button = Add("BUTTON", RectOfSize(2, 2, 10, 1), 0, "Sa&ve");
  SetFocus(button);
  EXPECT_EQ(Send(button, BM_GETSTATE), 1);

  // Neither x nor a is the hot key, although a is a letter of the text, and the Down key does not
  // click either.
  screen.Type("xa");
  screen.Type({kKeyDown});
  EXPECT_EQ(TakeCodes(), Words{});
  // Five characters make five clicks: the hot key in both cases, the first letter of the text, the
  // space and Enter.
  screen.Type("vVs \r");
  const Message click{window, WM_COMMAND, kId, MAKELONG(button, BN_CLICKED)};
  EXPECT_EQ(recorder.Take({WM_COMMAND}), Messages(5, click));
}

TEST_P(ButtonInUse, AThreeStateBoxGoesRoundAndAPlainOneToggles) {
  const HWND plain = Add("BUTTON", RectOfSize(2, 2, 1, 1), BS_CHECKBOX, "A");
  const HWND three = Add("BUTTON", RectOfSize(2, 3, 1, 1), BS_3STATE, "B", kId + 1);
  Open(plain);

  screen.Type(" ");
  EXPECT_EQ(screen.Picture(plain), "[X] A\n");
  // A focused check box also toggles on a letter that its text does not contain.
  screen.Type("q");
  EXPECT_EQ(screen.Picture(plain), "[ ] A\n");
  // The cycle is checked, indeterminate, unchecked. Column 6 holds the B, so a click on the text
  // counts like one on the brackets.
  for (const char* look : {"[X] B\n", "[░] B\n", "[ ] B\n"}) {
    screen.Click({6, 3});
    EXPECT_EQ(screen.Picture(three), look);
  }
  EXPECT_EQ(TakeCodes(), Words(5, BN_CLICKED));

  // Only a three-state box keeps the third state; a plain one that is set to it reports that it is
  // checked.
  Send(plain, BM_SETCHECK, kIndeterminate);
  Send(three, BM_SETCHECK, kIndeterminate);
  EXPECT_EQ(Send(plain, BM_GETCHECK), kChecked);
  EXPECT_EQ(Send(three, BM_GETCHECK), kIndeterminate);
}

// BS_3STATE has the value of WS_SYSMENU, which a button never reads as such.
TEST_F(Button, NoButtonHasASystemMenuWhateverItsStyle) {
  // Add creates its controls in parent, so from here on they belong to this window, which does
  // have a system menu.
  parent = recorder.Create({10, 5, 40, 12}, WS_OVERLAPPEDWINDOW, 0, "Host");
  const HWND three = Add("BUTTON", RectOfSize(20, 8, 1, 1), BS_3STATE, "B");
  for (const char* className : {"CHECKBOX", "RADIOBUTTON", "PUSHBUTTON"}) {
    const HWND button = Add(className, RectOfSize(12, 10, 8, 1), BS_3STATE, "C");
    EXPECT_EQ(GetSystemMenu(button, FALSE), 0) << className;
    EXPECT_EQ(GetSystemMenu(button, TRUE), 0) << className;
    DestroyWindow(button);
  }

  SetFocus(three);
  // Alt+Space in the focused box opens the host's menu, found just inside the host's corner at 10,
  // 5. Escape must close it before the spaces below can reach the box.
  screen.TypeAlt(' ');
  EXPECT_EQ(screen.Locate("Restore"), POINT(12, 7));
  screen.Type({kKeyEscape});
  EXPECT_FALSE(screen.Shows("Restore"));
  for (const char* look : {"[X] B\n", "[░] B\n", "[ ] B\n"}) {
    screen.Type(" ");
    EXPECT_EQ(screen.Picture(three), look);
  }
}

TEST_P(ButtonInUse, AClickChecksOneRadioButtonOfItsGroup) {
  // The first group has no WS_GROUP to start it.
  const HWND first = Add("RADIOBUTTON", RectOfSize(2, 2, 1, 1), WS_TABSTOP, "A", 10);
  const HWND second = Add("RADIOBUTTON", RectOfSize(2, 3, 1, 1), 0, "B", 11);
  Add("RADIOBUTTON", RectOfSize(2, 4, 1, 1), WS_GROUP, "C", 12);
  Add("RADIOBUTTON", RectOfSize(2, 5, 1, 1), 0, "D", 13);
  Open(first);

  // The clicks alternate between the groups: A, C, B, D. B clears A but not C, and D then clears
  // C, so a group that reached into the other would leave a different picture.
  for (const int row : {2, 4, 3, 5}) screen.Click({3, row});
  EXPECT_EQ(screen.Picture(RECT{2, 2, 6, 5}),
            "( ) A\n"
            "(X) B\n"
            "( ) C\n"
            "(X) D\n");
  // The tab stop moves along with the check mark, from A, which was created with it, to B, which
  // was not.
  EXPECT_FALSE(GetWindowStyle(first) & WS_TABSTOP);
  EXPECT_TRUE(GetWindowStyle(second) & WS_TABSTOP);
}

TEST_P(ButtonInUse, AButtonStaysPressedUntilTheReleaseAndKeysWait) {
  const HWND button = Add("BUTTON", RectOfSize(2, 2, 8, 1), 0, "Go");
  Open(button);

  screen.Press({4, 2});
  // Leaving the button neither ends the press nor reports a click, and the space typed meanwhile
  // stays unhandled.
  screen.MoveTo({30, 9});
  screen.Type(" ");
  screen.Wait(20);
  EXPECT_EQ(screen.At({4, 2}).attr, ReversedAttr(kAttr));
  EXPECT_EQ(TakeCodes(), Words{});

  // The button covers columns 2 to 9, so this release is on its last cell and clicks. The waiting
  // space then makes the second click.
  screen.Release({9, 2});
  EXPECT_EQ(screen.At({4, 2}).attr, kAttr);
  EXPECT_EQ(TakeCodes(), Words(2, BN_CLICKED));
}

TEST_F(Button, OnlyTheButtonBeingPressedShowsThePressedFrame) {
  const HWND tall = Add("BUTTON", RectOfSize(2, 2, 8, 3), 0, "Go");
  constexpr std::string_view kResting = "┌──────╖\n│  Go  ║\n╘══════╝\n";
  screen.Press({4, 3});
  EXPECT_EQ(screen.Picture(tall), "╔══════╕\n║  Go  │\n╙──────┘\n");
  screen.Release({4, 3});
  EXPECT_EQ(screen.Picture(tall), kResting);

  // Neither a hidden button nor one without a border passes its press on to the next painted.
  const HWND hidden = Add("BUTTON", RectOfSize(20, 2, 8, 3), 0, "Off");
  ShowWindow(hidden, SW_HIDE);
  const HWND flat = Add("BUTTON", RectOfSize(20, 6, 8, 1), 0, "Flat");
  for (const HWND pressed : {hidden, flat}) {
    // BM_SETSTATE marks a button as pressed without a click. If that mark were shared, repainting
    // the other button would draw it with the pressed frame.
    Send(pressed, BM_SETSTATE, TRUE);
    RepaintWindow(tall);
    EXPECT_EQ(screen.Picture(tall), kResting);
  }
}

TEST_F(Button, AReleaseOutsideIsNoClick) {
  const HWND box = Add("CHECKBOX", RectOfSize(2, 2, 1, 1), 0, "A");
  // The box draws five cells, columns 2 to 6, so column 7 is the first one outside. The parent
  // hears of the press but gets no command.
  screen.Drag({3, 2}, {7, 2});
  EXPECT_EQ(recorder.Take({WM_LBUTTONDOWN, WM_COMMAND}),
            (Messages{{window, WM_LBUTTONDOWN, kId, MAKELONG(box, BN_MOUSEDOWN)}}));
  EXPECT_EQ(ButtonGetCheck(box), kUnchecked);
}

TEST_F(Button, TheLeftButtonEndsAPressEvenWhileTheRightIsDown) {
  Add("BUTTON", RectOfSize(2, 2, 8, 1), 0, "Go");
  for (const bool rightFirst : {false, true}) {
    screen.Press({4, 2});
    screen.Press({4, 2}, pc::kRightButton);
    if (rightFirst) screen.Release({4, 2}, pc::kRightButton);
    screen.Release({4, 2});
    EXPECT_EQ(TakeCodes(), Words{BN_CLICKED}) << rightFirst;
    // This late release must add nothing: a click sent by it would turn up among the codes of the
    // next round.
    if (!rightFirst) screen.Release({4, 2}, pc::kRightButton);
    EXPECT_EQ(screen.At({4, 2}).attr, kAttr) << rightFirst;
  }
}

TEST_F(Button, HelpButtonsAndDoubleClicksHaveTheirOwnMessages) {
  const HWND help = Add("BUTTON", RectOfSize(2, 2, 8, 1), BS_HELP, "Help", 7);
  const HWND radio = Add("RADIOBUTTON", RectOfSize(2, 3, 1, 1), WS_GROUP, "A", 8);
  screen.Click({4, 2});
  // Only the first of the two kinds is compared, so WM_HELP has to come before any command.
  EXPECT_EQ(recorder.Take({WM_HELP, WM_COMMAND}).front(),
            (Message{window, WM_HELP, 7, MAKELONG(help, BN_CLICKED)}));

  // Both buttons are double-clicked, but only the radio button, with the id 8, may report it.
  screen.DoubleClick({4, 2});
  screen.DoubleClick({4, 3});
  EXPECT_EQ(recorder.Take({WM_LBUTTONDBLCLK}),
            (Messages{{window, WM_LBUTTONDBLCLK, 8, MAKELONG(radio, BN_MOUSEDBLCLK)}}));
}

TEST_F(Button, TheParentDrawsAnOwnerDrawnButton) {
  std::vector<std::pair<int, int>> requests;
  recorder.handler = [&](const Message& got) -> std::optional<LRESULT> {
    if (got.message != WM_DRAWITEM) return std::nullopt;
    const auto& request = *FromLParam<DRAWITEMSTRUCT>(got.lParam);
    EXPECT_EQ(request.CtlType, ODT_BUTTON);
    EXPECT_EQ(request.CtlID, kId);
    // The rectangle is relative to the button and includes its last cell, so a button of 6 x 1
    // gives 5 and 0.
    EXPECT_EQ(request.rcItem, RECT(0, 0, 5, 0));
    TextOut(request.hDC, 0, 0, "custom", 6);
    // Full repaints are not recorded, so the expected list holds only changes of focus and
    // selection, however often the button is painted.
    if (request.itemAction != ODA_DRAWENTIRE) {
      requests.emplace_back(request.itemAction, request.itemState);
    }
    return 1;
  };
  const HWND button = Add("BUTTON", RectOfSize(2, 2, 6, 1), BS_OWNERDRAW, "Go");
  EXPECT_EQ(screen.Picture(button), "custom\n");

  SetFocus(button);
  screen.Click({3, 2});
  EnableWindow(button, FALSE);
  SetFocus(window);
  // In order: the focus arrives, the press selects, the release deselects, and the focus leaves a
  // button that is disabled by then. Disabling itself adds no entry.
  EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{ODA_FOCUS, ODS_FOCUS},
                                                        {ODA_SELECT, ODS_SELECTED | ODS_FOCUS},
                                                        {ODA_SELECT, ODS_FOCUS},
                                                        {ODA_FOCUS, ODS_DISABLED}}));
}

TEST_F(Button, TheParentMayDestroyItAtAnyNotification) {
  for (const WORD message : {WM_DRAWITEM, WM_LBUTTONDOWN, WM_COMMAND}) {
    const HWND box = Add("CHECKBOX", RectOfSize(2, 2, 1, 1), BS_OWNERDRAW, "A");
    SetFocus(box);
    DestroyOn(message, box);
    screen.Click({3, 2});
    EXPECT_FALSE(IsWindow(box));
    // Destroyed while drawing or at the press, the box never gets as far as its command. Only in
    // the last round has the command been recorded before the box goes.
    EXPECT_EQ(TakeCodes().size(), message == WM_COMMAND ? 1U : 0U);
  }
}

TEST_F(Button, ClicksWorkInTheCompatibleMouseForms) {
  CompatFlags = kCompatClientPoints | kCompatNonClientMouse;
  Add("BUTTON", RectOfSize(20, 5, 8, 3), 0, "Go");
  // The first click hits the corner of the frame and the second the inside; both must count in
  // these mouse forms.
  screen.Click({20, 5});
  screen.Click({23, 6});
  EXPECT_EQ(TakeCodes(), Words(2, BN_CLICKED));
}

}  // namespace
}  // namespace orvex::test
