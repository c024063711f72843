/*
 * Types keys and clicks at dialogs and checks where the focus goes, which commands come out and
 * what text the fields receive. Parameterised fixtures run each test on a modal dialog, which has
 * its own message loop, and on a modeless one, whose messages pass through IsDialogMessage in the
 * screen's filter. The scene's procedure collects the ids of button commands, and TakeCommands
 * returns and empties that list, so each check covers what happened since the one before.
 * DialogKeyForms repeats the Alt keys under each combination of two CompatFlags bits.
 */
#include <string>
#include <tuple>

#include "tests/winsys/dialogs/dialog_scene.h"

namespace orvex::test {
namespace {

using namespace resources;

enum : WORD { kName = 10, kNotes, kList, kCombo, kBar, kBold, kRed, kGreen, kBlue, kApply, kSave };

constexpr DWORD kStop = WS_TABSTOP | WS_GROUP;

// The order of the controls is the tab order, and a label's hot key leads to the control after it.
// WS_GROUP opens a group that runs until the next control with that style: kRed, kGreen and kBlue
// form one, kApply and kSave another. Of the radio buttons, kRed alone starts as a tab stop.
Dialog EveryControl() {
  return {.place = {2, 1, 60, 18},
          .style = WS_SYSMENU | WS_CAPTION,
          .caption = "All",
          .controls = {
              {kText, kNoId, {4, 2, 5, 1}, "~Name", WS_GROUP},
              {kEdit, kName, {10, 2, 12, 1}, "", kStop},
              {kEdit, kNotes, {4, 4, 18, 4}, "", kStop | ES_MULTILINE},
              {kText, kNoId, {24, 2, 5, 1}, "~List", WS_GROUP},
              {kListBox, kList, {24, 3, 12, 5}, "", kStop | WS_BORDER},
              {kComboBox, kCombo, {38, 2, 14, 5}, "", kStop | CBS_DROPDOWN},
              {kScrollBar, kBar, {4, 9, 18, 1}, "", kStop | SBS_CTL},
              {kCheckBox, kBold, {4, 11, 9, 1}, "~Bold", kStop},
              {kFrame, kNoId, {24, 9, 14, 5}, "Colour", WS_GROUP},
              {kRadioButton, kRed, {25, 10, 9, 1}, "~Red", kStop},
              {kRadioButton, kGreen, {25, 11, 9, 1}, "~Green"},
              {kRadioButton, kBlue, {25, 12, 9, 1}, "Bl~ue"},
              {kPushButton, kApply, {4, 15, 9, 3}, "~Apply", kStop},
              {kPushButton, kSave, {16, 15, 9, 3}, "Save", WS_TABSTOP | BS_DEFPUSHBUTTON},
          }};
}

std::string ModalOrModeless(const testing::TestParamInfo<bool>& each) {
  return each.param ? "Modal" : "Modeless";
}

// The parameter says whether the dialog is modal.
class DialogKeys : public DialogScene, public testing::WithParamInterface<bool> {
 protected:
  explicit DialogKeys(const Dialog& layout = EveryControl()) {
    // The parameter is already set while the fixture is constructed, so the dialog is open before
    // a test body starts.
    GetParam() ? RunModal(layout) : OpenModeless(layout);
  }

  HWND Item(WORD id) const { return GetDlgItem(dialog, id); }

  // The control that has or holds the focus after each of several presses.
  Commands Walk(WORD key, int presses) {
    Commands stops;
    for (int press = 0; press < presses; ++press) {
      screen.Type({key});
      // Inside the combo box the focus is on a child window, whose own id would say nothing about
      // the stop, so the combo's id is recorded instead.
      stops.push_back(IsChild(Item(kCombo), GetFocus()) ? WORD{kCombo} : FocusId());
    }
    return stops;
  }
};

INSTANTIATE_TEST_SUITE_P(, DialogKeys, testing::Bool(), ModalOrModeless);

TEST_P(DialogKeys, TabGoesRoundTheStopsAndIsNeverTyped) {
  EXPECT_EQ(FocusId(), kName);
  // Nine presses make a full round: kGreen and kBlue are no tab stops, and the ninth press is back
  // at kName.
  EXPECT_EQ(Walk(kKeyTab, 9),
            (Commands{kNotes, kList, kCombo, kBar, kBold, kRed, kApply, kSave, kName}));
  EXPECT_EQ(Walk(kKeyShiftTab, 9),
            (Commands{kSave, kApply, kRed, kBold, kBar, kCombo, kList, kNotes, kName}));
  screen.Type("Ada");
  EXPECT_EQ(TextOf(kName), "Ada");
  // The multiline field had the focus twice, and no Tab was left in it as text.
  EXPECT_EQ(TextOf(kNotes), "");
}

TEST_P(DialogKeys, DisabledAndHiddenControlsArePassedOver) {
  EnableWindow(Item(kList), FALSE);
  EnableWindow(Item(kGreen), FALSE);
  ShowWindow(Item(kNotes), SW_HIDE);
  ShowWindow(Item(kSave), SW_HIDE);

  screen.TypeAlt('l');
  screen.TypeAlt('g');
  // A hot key that leads to a disabled control leaves the focus where it was.
  EXPECT_EQ(FocusId(), kName);
  // kNotes is hidden and kList disabled, so the next stop is kCombo.
  EXPECT_EQ(Walk(kKeyTab, 1), Commands{kCombo});
  SetFocus(Item(kRed));
  EXPECT_EQ(Walk(kKeyDown, 2), (Commands{kBlue, kRed}));
  SetFocus(Item(kApply));
  // With kSave hidden, kApply is alone in its group and the arrow comes back to it.
  EXPECT_EQ(Walk(kKeyRight, 1), Commands{kApply});
}

TEST_P(DialogKeys, ArrowsTakeTheCheckAndTheTabStopRoundARadioGroup) {
  SetFocus(Item(kRed));
  EXPECT_EQ(Walk(kKeyDown, 3), (Commands{kGreen, kBlue, kRed}));
  // An arrow with Shift isn't a move within the group.
  EXPECT_EQ(Walk(kKeyShiftDown, 1), Commands{kRed});
  EXPECT_EQ(Walk(kKeyLeft, 1), Commands{kBlue});
  // Each move by arrow clicks the button that it reaches. SetFocus on kRed adds no command.
  EXPECT_EQ(TakeCommands(), (Commands{kGreen, kBlue, kRed, kBlue}));
  EXPECT_EQ(IsDlgButtonChecked(dialog, kRed), 0);
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBlue), 1);

  SetFocus(Item(kBold));
  // The tab stop has moved from kRed to the checked kBlue, so Tab enters the group there.
  EXPECT_EQ(Walk(kKeyTab, 2), (Commands{kBlue, kApply}));
}

TEST_P(DialogKeys, AControlGivesUpOnlyTheArrowsThatItHasNoUseFor) {
  for (const WORD id : {kNotes, kList, kCombo, kBar, kBold}) {
    // Each of these controls opens a group of its own, where an arrow would lead back to the same
    // control and prove nothing. Without the style kNotes joins kName, and kCombo, kBar and kBold
    // join kList. The label before kList still separates the two groups.
    SetWindowStyle(Item(id), GetWindowStyle(Item(id)) & ~WS_GROUP);
  }
  const struct {
    WORD from, key, to;
  } cases[] = {{kName, kKeyRight, kName}, {kName, kKeyDown, kNotes}, {kNotes, kKeyUp, kNotes},
               {kList, kKeyDown, kList},  {kList, kKeyRight, kList}, {kCombo, kKeyUp, kCombo},
               {kBar, kKeyRight, kBar},   {kBold, kKeyUp, kBar},     {kSave, kKeyRight, kApply}};
  for (const auto& [from, key, to] : cases) {
    SetFocus(Item(from));
    EXPECT_EQ(Walk(key, 1), Commands{to}) << "from " << from;
  }
}

TEST_P(DialogKeys, HotKeysFocusToggleAndPress) {
  screen.TypeAlt('l');
  EXPECT_EQ(FocusId(), kList);
  screen.TypeAlt('b');
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBold), 1);
  screen.TypeAlt('u');
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBlue), 1);
  screen.TypeAlt('a');
  EXPECT_EQ(TakeCommands(), (Commands{kBold, kBlue, kApply}));

  screen.TypeAlt('n');
  // Without Alt the letter is text, even though it is the hot key of kBold.
  screen.Type("b");
  EXPECT_EQ(TextOf(kName), "b");
}

TEST_P(DialogKeys, EnterPressesTheFocusedOrTheDefaultButtonAndEscCancels) {
  for (const WORD id : {kName, kList, kApply, kNotes}) {
    SetFocus(Item(id));
    screen.Type({kKeyEnter});
  }
  // Three commands come from four presses: kName and kList press the default button, kApply
  // presses itself, and kNotes takes Enter as a line break.
  EXPECT_EQ(TakeCommands(), (Commands{kSave, kSave, kApply}));
  EXPECT_EQ(TextOf(kNotes), "\r\n");

  DestroyWindow(Item(kSave));
  SetFocus(Item(kName));
  screen.Type({kKeyEnter, kKeyEscape});
  // With no default button left Enter sends IDOK, and Esc sends IDCANCEL, though the dialog has no
  // item with either id.
  EXPECT_EQ(TakeCommands(), (Commands{IDOK, IDCANCEL}));
}

TEST_P(DialogKeys, AControlThatRefusesToLoseTheFocusKeepsIt) {
  SetFocus(Item(kRed));
  // Answering 0 refuses the change of focus. The button's own procedure is replaced altogether, so
  // its other messages get default handling.
  SetWindowProc(Item(kRed), [](HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) -> LRESULT {
    return message == WM_QUERYFOCUSCHANGE ? 0 : DefWindowProc(hwnd, message, wParam, lParam);
  });
  screen.Type({kKeyTab, kKeyDown});
  screen.TypeAlt('a');
  EXPECT_EQ(FocusId(), kRed);
  EXPECT_EQ(TakeCommands(), Commands{});
  // One beep for each refused key: Tab, Down and Alt+A. The refusal also keeps kApply from being
  // pressed.
  EXPECT_EQ(screen.TakeBeeps(), 3);
}

TEST_P(DialogKeys, AControlThatWantsAllKeysGetsThemAndTheDialogIsStillPainted) {
  const HWND greedy = recorder.Create({40, 10, 45, 11}, WS_TABSTOP, dialog);
  recorder.handler = [](const Message& got) {
    // The dialog asks the focused control with this message before it uses a key itself.
    return got.message == WM_GETDLGCODE ? std::optional<LRESULT>(DLGC_WANTALLKEYS) : std::nullopt;
  };
  SetFocus(greedy);
  recorder.Take();
  screen.Type({kKeyTab, kKeyEscape});
  EXPECT_EQ(recorder.Take({WM_CHAR, WM_KEYDOWN}).size(), 2U);
  EXPECT_EQ(TakeCommands(), Commands{});

  // The scene's modeless filter offers each message to the dialog, paint messages included, so the
  // caption must still appear after a full redraw.
  RedrawScreen();
  EXPECT_TRUE(screen.Shows("All"));
}

TEST_P(DialogKeys, AltSpaceOpensTheSystemMenuOnce) {
  screen.TypeAlt(' ');
  EXPECT_TRUE(screen.Shows("Close"));
  EXPECT_FALSE(screen.Shows("Move"));
  screen.Type({kKeyEscape});
  EXPECT_FALSE(screen.Shows("Close"));
  // A menu opened a second time would take this letter instead of the field.
  screen.Type("x");
  EXPECT_EQ(TextOf(kName), "x");
}

// Whether the dialog is modal, and the forms that CompatFlags gives the keys.
class DialogKeyForms : public DialogScene,
                       public testing::WithParamInterface<std::tuple<bool, WORD>> {
 protected:
  DialogKeyForms() {
    const auto [modal, forms] = GetParam();
    // Set before the dialog opens, so its keys come in the chosen form from the start.
    CompatFlags = forms;
    modal ? RunModal(EveryControl()) : OpenModeless(EveryControl());
  }
};

INSTANTIATE_TEST_SUITE_P(, DialogKeyForms,
                         testing::Combine(testing::Bool(),
                                          testing::Values(0, kCompatKeyDown, kCompatKeyLParam,
                                                          kCompatKeyDown | kCompatKeyLParam)));

TEST_P(DialogKeyForms, TheAltKeysDoWhatTheyDoInThePlainForm) {
  // Alt+Space is the system menu's before the dialog's procedure hears of it.
  handler = [](const Message& got) { return IsKeyMessage(got.message); };
  screen.TypeAlt(' ');
  EXPECT_TRUE(screen.Shows("Close"));
  screen.Type({kKeyEscape});
  EXPECT_FALSE(screen.Shows("Close"));
  // The keys below must reach the dialog again.
  handler = nullptr;

  screen.TypeAlt('b');
  EXPECT_EQ(IsDlgButtonChecked(dialog, kBold), 1);

  for (const char* item : {"pear", "apple"}) {
    SendDlgItemMessage(dialog, kCombo, LB_ADDSTRING, 0, ToLParam(item));
  }
  // The focus goes to the combo box's inner window, as it would after Tab.
  SetFocus(GetWindow(GetDlgItem(dialog, kCombo), GW_CHILD));
  screen.Type({kKeyAltDown});
  EXPECT_TRUE(screen.Shows("apple"));
  screen.Type({kKeyAltDown});
  EXPECT_FALSE(screen.Shows("apple"));
  EXPECT_TRUE(IsChild(GetDlgItem(dialog, kCombo), GetFocus()));
}

TEST_P(DialogKeys, AClickReachesItsControl) {
  screen.Click(screen.Locate("Bold"));
  screen.Click(screen.Locate("Apply"));
  EXPECT_EQ(TakeCommands(), (Commands{kBold, kApply}));
}

TEST_P(DialogKeys, TheDialogMayBeDestroyedByItsOwnHotKey) {
  handler = [](const Message& got) {
    // The dialog is gone when the procedure returns, so the code that handled the key must not use
    // its handle afterwards. The focus goes back to the owner.
    return got.message == WM_COMMAND && got.wParam == kApply && DestroyWindow(got.hwnd);
  };
  screen.TypeAlt('a');
  EXPECT_FALSE(screen.Shows("Apply"));
  EXPECT_EQ(GetFocus(), owner);
}

// Three bordered fields, each under its label.
struct BorderedFields : DialogKeys {
  BorderedFields()
      : DialogKeys({.place = {2, 1, 40, 16},
                    .controls = {
                        {kText, kNoId, {4, 2, 8, 1}, "~First", WS_GROUP},
                        {kEdit, 11, {4, 3, 20, 3}, "", kStop | WS_BORDER},
                        {kText, kNoId, {4, 6, 8, 1}, "~Second", WS_GROUP},
                        {kEdit, 12, {4, 7, 20, 3}, "", kStop | WS_BORDER},
                        {kText, kNoId, {4, 10, 8, 1}, "~Third", WS_GROUP},
                        {kEdit, 13, {4, 11, 20, 3}, "", kStop | WS_BORDER},
                    }}) {}
};

INSTANTIATE_TEST_SUITE_P(, BorderedFields, testing::Bool(), ModalOrModeless);

TEST_P(BorderedFields, AClickOnABorderLeavesTheTabOrderAsTheTemplateGivesIt) {
  // These points lie on the top rows of fields 12 and 13, at 7 and 11.
  for (const POINT border : {POINT{10, 7}, POINT{10, 11}}) {
    screen.Click(border);
    SetFocus(Item(11));
    // Tab and the labels' hot keys both follow the order of the child windows. A click that moved
    // a field within that order would change these walks.
    EXPECT_EQ(Walk(kKeyTab, 3), (Commands{12, 13, 11}));
    EXPECT_EQ(Walk(kKeyShiftTab, 3), (Commands{13, 12, 11}));
    screen.TypeAlt('s');
    EXPECT_EQ(FocusId(), 12);
    screen.TypeAlt('t');
    EXPECT_EQ(FocusId(), 13);
  }
}

}  // namespace
}  // namespace orvex::test
