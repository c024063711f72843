/*
 * Drives open menus by keys, by mouse and by calls from outside, and checks which messages the
 * owner gets, where focus and capture end up and what is left on the screen. The recorder logs the
 * messages, and its handler lets a test step in while a menu is running. The parameterised
 * fixtures repeat the same steps for several CompatFlags, or for each moment at which the owner
 * may die.
 */
#include <functional>
#include <string>
#include <vector>

#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/screen.h>
#include <orvex/state.h>

#include "tests/winsys/dialogs/menu_scene.h"

namespace orvex::test {
namespace {

using MenuKeys = MenuTest;
using MenuTracking = MenuTest;

// The first Down opens File with New selected, and the second moves to Open. The child has its
// focus back and WM_MENUSELECT with 0, 0 has reported the end of the menu before WM_COMMAND comes,
// so the command's handler finds no menu open.
TEST_F(MenuKeys, TheOwnerHearsOfEveryStepInOrder) {
  screen.TapAlt();
  screen.Type({kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(recorder.Take({WM_INITMENU, WM_INITMENUPOPUP, WM_MENUSELECT, WM_COMMAND, WM_SETFOCUS,
                           WM_KILLFOCUS}),
            (Messages{{child, WM_KILLFOCUS, bar, 0},
                      {owner, WM_INITMENU, bar, 0},
                      {owner, WM_MENUSELECT, file, MAKELONG(MF_POPUP, bar)},
                      {owner, WM_INITMENUPOPUP, file, 0},
                      {owner, WM_MENUSELECT, kNew, MAKELONG(MF_SHADOW, file)},
                      {owner, WM_INITMENU, file, 0},
                      {owner, WM_MENUSELECT, kOpen, MAKELONG(0, file)},
                      {child, WM_SETFOCUS, 0, 0},
                      {owner, WM_MENUSELECT, 0, 0},
                      {owner, WM_COMMAND, kOpen, 0}}));
  ExpectClosed();
}

TEST_F(MenuKeys, LeadToTheirCommands) {
  struct Case {
    const char* what;
    std::vector<WORD> keys;  // after a tap of Alt
    WORD command;
  };
  // The tap of Alt selects File without opening it. In the first case, one Up opens File on New
  // and the next goes round to Exit. Left from File passes Help and Tools and lands on Run. Enter
  // on a grayed item leaves the menu open, while the item's letter closes it with neither command
  // nor beep.
  const std::vector<Case> cases{
      {"Up wraps", {kKeyUp, kKeyUp, kKeyEnter}, kExit},
      {"Home", {'f', kKeyEnd, kKeyHome, kKeyEnter}, kNew},
      {"Down skips a separator", {'f', kKeyDown, kKeyDown, kKeyRight, kKeyEnter}, kOne},
      {"Enter waits on a grayed item", {'f', kKeyEnd, kKeyUp, kKeyEnter, 'x'}, kExit},
      {"three popups deep", {'F', 'r', 'm', 'D'}, kDeep},
      {"Esc leaves an inner popup", {'f', 'r', 'm', kKeyEscape, 't'}, kTwo},
      {"Left leaves an inner popup", {'f', 'r', kKeyLeft, kKeyEnter, 't'}, kTwo},
      {"Right goes to the next popup", {'f', kKeyRight, 'w'}, kWrap},
      {"Left skips help and grayed items", {'f', kKeyLeft, kKeyEnter}, kRun},
      {"Right wraps and opens", {'e', kKeyRight, kKeyRight, 'o'}, kOpen},
      {"arrows open nothing after a tap", {kKeyRight, 'r'}, kRun},
      {"Esc in a popup", {'f', kKeyEscape}, 0},
      {"Esc on the bar", {kKeyEscape}, 0},
      {"a grayed item's letter", {'f', 'p'}, 0},
      {"a grayed bar item's letter", {'t'}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    screen.TapAlt();
    for (const WORD key : c.keys) screen.Type({key});
    EXPECT_EQ(TakeCommands(), c.command ? Chosen(c.command) : Messages{});
    EXPECT_EQ(screen.TakeBeeps(), 0);
    ExpectClosed();
  }
}

TEST_F(MenuKeys, ASharedLetterMovesAndAnUnknownOneBeeps) {
  AppendMenu(edit, 0, 1, "wind");
  screen.TypeAlt('e');
  // A letter that fits two items only moves: the first w selects Wrap, the second wind, whose
  // first letter counts as it has no ~. Nothing fits q, hence the beep.
  screen.Type("wwq");
  EXPECT_EQ(screen.TakeBeeps(), 1);
  screen.Type("\r");
  EXPECT_EQ(TakeCommands(), Chosen(1));
}

TEST_F(MenuKeys, AGrayedPopupStaysShut) {
  EnableMenuItem(file, 3, MF_BYPOSITION | MF_GRAYED);
  screen.TypeAlt('f');
  // Down goes to Open and then, over the separator, to Recent at position 3, where Enter opens
  // nothing.
  screen.Type({kKeyDown, kKeyDown, kKeyEnter});
  EXPECT_EQ(FocusWindow, file);
}

TEST_F(MenuKeys, AreSafeWithoutItemsAndWithoutTheCurrentOne) {
  // Each key is tried in a popup whose only item has gone, and again after the bar has lost its
  // item too. The deletions use the menus up, so every key gets new ones.
  for (const WORD key :
       {kKeyEnter, kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyHome, kKeyEnd, kKeyF1, WORD{'z'}}) {
    const HMENU emptied = CreateMenu();
    const HMENU popup = CreateMenu();
    AppendMenu(popup, 0, 1, "~Only");
    AppendMenu(emptied, MF_POPUP, popup, "~Popup");
    SetMenu(owner, emptied);
    screen.TypeAlt('p');
    DeleteMenu(popup, 1, MF_BYCOMMAND);
    screen.Type({key});
    DeleteMenu(emptied, 0, MF_BYPOSITION);
    screen.TapAlt();
    screen.Type({key, kKeyEscape});
    EXPECT_EQ(TakeCommands(), Messages{});
    EXPECT_EQ(FocusWindow, child);
    SetMenu(owner, bar);
    ExpectClosed();
  }
}

TEST_F(MenuTracking, HelpOnAnItemMayRunADialogAndTheMenuStillClosesCleanly) {
  recorder.handler = [this](const Message& m) -> std::optional<LRESULT> {
    if (m.message != WM_HELP) return std::nullopt;
    // The box runs inside the menu's WM_HELP, so messages are handled in a nested loop before the
    // menu gets its answer.
    return MessageBox(owner, "No help here", "Help", MB_OK);
  };
  screen.TypeAlt('f');
  screen.Type({'r', kKeyF1});
  EXPECT_EQ(TakeCommands(), (Messages{{owner, WM_HELP, kOne, 0}}));
  EXPECT_FALSE(screen.Shows("Recent"));

  screen.Type({kKeyEnter, kKeyEscape, kKeyEscape});
  ExpectClosed();
}

TEST_F(MenuTracking, AFocusThatIsTakenAwayIsNotHandedBackAsWell) {
  SetFocus(owner);
  Remember();
  screen.TypeAlt('f');
  screen.Type("rm");
  SetFocus(child);
  // The child gets the focus once, straight from the innermost popup. A menu that also restored
  // the earlier focus on closing would hand it to the owner.
  EXPECT_EQ(recorder.Take({WM_SETFOCUS}), (Messages{{child, WM_SETFOCUS, more, 0}}));
  SetFocus(focus = owner);
  ExpectClosed();
}

TEST_F(MenuTracking, AFrameThatShowsTheFocusLosesItWhereverTheFocusGoesFromTheBar) {
  const HWND plain = recorder.Create({45, 2, 70, 10}, WS_BORDER);
  const HWND other = recorder.Create({45, 13, 70, 20}, WS_OVERLAPPEDWINDOW, 0, "Other");
  const HMENU itsBar = CreateMenu();
  const HMENU go = CreateMenu();
  AppendMenu(go, 0, kOne, "~Stay");
  AppendMenu(itsBar, MF_POPUP, go, "~Go");
  SetMenu(plain, itsBar);
  RedrawScreen();
  RECT rect;
  GetWindowRect(plain, &rect);
  const auto look = [&] { return screen.Picture(rect) + screen.Colors(rect); };
  // Only the bottom row is compared while a menu is open, as the bar and its popup change the
  // upper part.
  const auto bottomRow = [&] {
    const RECT row{rect.left, rect.bottom, rect.right, rect.bottom};
    return screen.Picture(row) + screen.Colors(row);
  };
  SetFocus(plain);
  const std::string focused = bottomRow();
  SetFocus(child);
  const std::string unfocused = look();
  // If the frame looked the same in both states, the checks below would prove nothing.
  ASSERT_NE(focused, bottomRow());

  const struct {
    const char* what;
    std::function<void()> open;
    std::function<void()> leave;
  } ways[] = {
      {"tap, a child", [&] { screen.TapAlt(); }, [&] { SetFocus(child); }},
      {"tap, another window", [&] { screen.TapAlt(); }, [&] { SetFocus(other); }},
      {"popup, a child", [&] { screen.TypeAlt('g'); }, [&] { SetFocus(child); }},
      {"popup, another window", [&] { screen.TypeAlt('g'); }, [&] { SetFocus(other); }},
  };
  for (const auto& [what, open, leave] : ways) {
    SCOPED_TRACE(what);
    SetFocus(plain);
    open();
    EXPECT_EQ(bottomRow(), focused);
    leave();
    screen.Settle();
    EXPECT_NE(FocusWindow, plain);
    EXPECT_EQ(look(), unfocused);
  }
}

TEST_F(MenuTracking, AMenuDestroyedWhileOpenGivesEverythingBack) {
  screen.TypeAlt('f');
  screen.Type("rm");
  // Recent is the middle one of three open popups; destroying it closes the whole menu.
  DestroyMenu(recent);
  ExpectClosed();

  screen.TypeAlt('e');
  DestroyMenu(bar);
  // ExpectClosed cannot be used here, since the bar's row is gone from the view.
  EXPECT_FALSE(screen.Shows("Undo"));
  EXPECT_EQ(FocusWindow, child);
  EXPECT_EQ(CaptureWindow, 0);
}

class MenuOwnerDies : public MenuTest, public testing::WithParamInterface<int> {};

TEST_P(MenuOwnerDies, DuringAnyMessage) {
  // The count is shared because std::function may copy the handler, and a copy must not count on
  // its own.
  recorder.handler = [this, seen = std::make_shared<int>()](const Message&) {
    // The count moves on before the window dies, so the messages that DestroyWindow itself causes
    // do not match again.
    if ((*seen)++ == GetParam()) DestroyWindow(owner);
    return std::nullopt;
  };
  screen.TapAlt();
  screen.Type("frt");
  screen.TypeAlt(' ');
  screen.Type({kKeyEscape});
  EXPECT_FALSE(IsWindow(owner));
  EXPECT_EQ(screen.Picture().find_first_not_of(" \n"), std::string::npos) << screen.Picture();
  EXPECT_EQ(FocusWindow, 0);
  EXPECT_EQ(CaptureWindow, 0);
}

// Parameters 0 to 17. A higher one needs steps that send more messages: if the count is not
// reached, the owner lives and the test fails.
INSTANTIATE_TEST_SUITE_P(Message, MenuOwnerDies, testing::Range(0, 18));

// With every form that CompatFlags can give the mouse messages.
class MenuMouse : public MenuTest, public testing::WithParamInterface<WORD> {
 protected:
  MenuMouse() { CompatFlags = GetParam(); }

  void Click(const char* text) { screen.Click(screen.Locate(text)); }
  void MoveTo(const char* text) { screen.MoveTo(screen.Locate(text)); }
};

INSTANTIATE_TEST_SUITE_P(Forms, MenuMouse,
                         testing::Values(0, kCompatClientPoints | kCompatNonClientMouse));

// With every form that CompatFlags can give the keys.
class MenuKeyForms : public MenuTest, public testing::WithParamInterface<WORD> {
 protected:
  MenuKeyForms() { CompatFlags = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Forms, MenuKeyForms,
                         testing::Values(kCompatKeyDown, kCompatKeyLParam,
                                         kCompatKeyDown | kCompatKeyLParam));

// Repeats three key paths of the MenuKeys test of this name, then Enter straight after Alt+F,
// which chooses New as the item selected on opening.
TEST_P(MenuKeyForms, LeadToTheirCommands) {
  const std::vector<std::vector<WORD>> ways{{'f', kKeyDown, kKeyDown, kKeyRight, kKeyEnter},
                                            {'f', 'r', kKeyLeft, kKeyEnter, 't'},
                                            {'e', kKeyRight, kKeyRight, 'o'}};
  const std::vector<WORD> commands{kOne, kTwo, kOpen};
  for (std::size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(i);
    screen.TapAlt();
    for (const WORD key : ways[i]) screen.Type({key});
    EXPECT_EQ(TakeCommands(), Chosen(commands[i]));
  }
  screen.TypeAlt('f');
  screen.Type({kKeyEnter});
  EXPECT_EQ(TakeCommands(), Chosen(kNew));
  ExpectClosed();
}

TEST_P(MenuMouse, ClicksOpenPopupsAndChoose) {
  for (const char* text : {"Edit", "File", "Recent", "More", "Two"}) Click(text);
  EXPECT_EQ(TakeCommands(), Chosen(kTwo));
  ExpectClosed();

  for (const char* text : {"File", "Recent", "More", "Exit"}) Click(text);
  EXPECT_EQ(TakeCommands(), Chosen(kExit));
  Click("Help");
  EXPECT_EQ(TakeCommands(), (Messages{{owner, WM_HELP, kHelp, 0}}));
  ExpectClosed();
}

TEST_P(MenuMouse, DraggingCrossesTheBar) {
  screen.Press(screen.Locate("File"));
  // Column 8 lies between File, whose text ends at 6, and Edit, which begins at 9. It is no item,
  // so the popup stays open.
  screen.MoveTo({8, 1});
  EXPECT_TRUE(screen.Shows("Open"));
  MoveTo("Run");
  EXPECT_FALSE(screen.Shows("Open"));
  MoveTo("Edit");
  MoveTo("Wrap");
  screen.Release(screen.Locate("Wrap"));
  EXPECT_EQ(TakeCommands(), Chosen(kWrap));
  ExpectClosed();
}

TEST_P(MenuMouse, AHastyDragChoosesWhereItEnds) {
  // The three reports go in together: press on File, drag over Open in row 4, release on Exit in
  // row 8. The place of the release decides, although the popup has to open in between.
  screen.Send({pc::MouseReport{4, 1, pc::kLeftButton}, pc::MouseReport{4, 4, pc::kLeftButton},
               pc::MouseReport{4, 8, 0}});
  EXPECT_EQ(TakeCommands(), Chosen(kExit));
  ExpectClosed();
}

TEST_P(MenuMouse, WhatIsNoItemChoosesNothing) {
  for (const POINT point : {POINT(8, 1), screen.Locate("Tools")}) {
    screen.Click(point);
    ExpectClosed();
  }
  screen.Press({4, 1}, pc::kRightButton);
  screen.Release({4, 1}, pc::kRightButton);
  ExpectClosed();
  screen.Drag({4, 1}, {60, 20});
  ExpectClosed();

  screen.TypeAlt('e');
  screen.Type({kKeyLeft});
  screen.Click({5, 5});  // the separator
  // A separator keeps the menu open, while a click on a grayed item closes it without a command.
  EXPECT_EQ(FocusWindow, file);
  Click("Print");
  EXPECT_EQ(TakeCommands(), Messages{});
  ExpectClosed();
}

TEST_P(MenuMouse, AClickInTheOwnerClosesTheMenuAndGoesOn) {
  for (const bool byMouse : {true, false}) {
    byMouse ? Click("File") : screen.TypeAlt('f');
    // Drops the press that opened the menu, so that only the one meant for the child is counted.
    recorder.Take();
    screen.Click({22, 5});
    const Messages presses = recorder.Take({WM_LBUTTONDOWN});
    ASSERT_EQ(presses.size(), 1U);
    EXPECT_EQ(presses[0].hwnd, child);
    EXPECT_FALSE(screen.Shows("Open"));
    EXPECT_EQ(FocusWindow, child);
  }
  Remember();
  Click("File");
  screen.Click({60, 20});
  ExpectClosed();
}

TEST_F(MenuTracking, OpenPopupsOutliveARedrawOfTheScreen) {
  for (const char menu : {'f', ' '}) {
    screen.TypeAlt(menu);
    if (menu == 'f') screen.Type("r");
    const std::string open = View();
    RedrawScreen();
    EXPECT_EQ(View(), open);
    screen.Type({kKeyEscape, kKeyEscape, kKeyEscape});
    ExpectClosed();
  }
}

// What lay under a popup comes back as it was, unless it changed while the popup was open: then
// it shows as it is now.
TEST_F(MenuTracking, ClosingShowsWhatChangedUnderThePopup) {
  // Client position 2, 5 is column 3, row 7 of the screen, which the popup of File covers.
  const HWND label = CreateWindow("STATIC", "aaaaaaaaaa", WS_CHILD | WS_VISIBLE, 2, 5, 10, 1, owner,
                                  1, 0, nullptr);
  Remember();
  // Written straight to the screen, unknown to the label. A repaint of the label would bring back
  // an a, so a # that survives shows that the saved cells were put back.
  PutCellChar(7, 3, '#', 0x4E);
  const Cell mark = screen.At({3, 7});
  screen.TypeAlt('f');
  ASSERT_NE(screen.At({3, 7}), mark);
  screen.Type({kKeyEscape, kKeyEscape});
  EXPECT_EQ(screen.At({3, 7}), mark);

  screen.TypeAlt('f');
  SetWindowText(label, "bbbbbbbbbb");
  screen.Settle();
  EXPECT_FALSE(screen.Shows("aaaaaaaaaa"));
  screen.Type({kKeyEscape, kKeyEscape});
  EXPECT_EQ(screen.Picture(label), "bbbbbbbbbb\n");
}

}  // namespace
}  // namespace orvex::test
