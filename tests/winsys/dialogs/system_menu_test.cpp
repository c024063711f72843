/*
 * Drives the system menu of a window through a simulated screen and checks the commands, focus
 * changes and messages that come out. The fixture adds to MenuTest a recorder that answers
 * WM_SYSCOMMAND itself, so a test can pick Close or Minimize and still have its window. Tests open
 * the menu with Alt+Space, with the mouse on the glyph at {0, 0}, or by calling the tracking
 * function, and then compare what the recorder took.
 */
#include <optional>
#include <vector>

#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>

#include "tests/winsys/dialogs/menu_scene.h"

namespace orvex::test {
namespace {

class SystemMenu : public MenuTest {
 protected:
  // The commands are written down, and not carried out.
  SystemMenu() {
    // The answer 1 is given for WM_SYSCOMMAND alone; any other message gets nullopt, which is no
    // answer.
    recorder.handler = [](const Message& m) {
      return m.message == WM_SYSCOMMAND ? std::optional<LRESULT>(1) : std::nullopt;
    };
  }

  [[nodiscard]] Messages Commanded(WORD id) const { return {{owner, WM_SYSCOMMAND, id, 0}}; }

  // Initialized once MenuTest has made the owner, and before the constructor's body runs. FALSE
  // asks for the menu as it stands, where TRUE puts the built-in one back.
  HMENU menu = GetSystemMenu(owner, FALSE);
};

TEST_F(SystemMenu, DropsFromTheCornerWithTheProgramsOwnItems) {
  AppendMenu(menu, 0, 1, "A&bout this...");
  screen.TypeAlt(' ');
  EXPECT_EQ(screen.Picture({0, 1, 16, 10}),
            "┌───────────────┐\n"
            "│ Restore       │\n"
            "│ Move          │\n"
            "│ Size          │\n"
            "│ Minimize      │\n"
            "│ Maximize      │\n"
            "│───────────────│\n"
            "│ Close         │\n"
            "│ About this... │\n"
            "└───────────────┘\n");
  EXPECT_EQ(recorder.Take({WM_ENTERIDLE}).at(0), (Message{owner, WM_ENTERIDLE, kIdleInMenu, menu}));
  screen.Type("b");
  EXPECT_EQ(TakeCommands(), Commanded(1));
  ExpectClosed();

  // Reverting drops the appended item: five commands, the separator and Close make 7.
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(owner, TRUE)), 7);
}

TEST_F(SystemMenu, EveryWayOutEndsTheLoopAndHandsTheFocusBackOnce) {
  struct Case {
    const char* what;
    std::function<void()> act;
    BOOL answer;
  };
  const std::vector<Case> cases{
      {"Esc",
       [&] {
         // Left and Right come first and must not end the loop with an answer of their own: FALSE
         // belongs to Esc.
         screen.Type({kKeyLeft, kKeyRight, kKeyEscape});
       },
       FALSE},
      {"Alt", [&] { screen.TapAlt(); }, TRUE},
      {"a command",
       [&] {
         screen.Type({kKeyUp, kKeyEnter});
       },
       TRUE},
      {"a grayed item's letter", [&] { screen.Type("r"); }, TRUE},
      {"a click on a grayed item",
       [&] {
         screen.Click({3, 2});
       },
       TRUE},
      {"a click on the frame",
       [&] {
         screen.Click({0, 4});
       },
       TRUE},
      {"a click on the glyph",
       [&] {
         screen.Click({0, 0});
       },
       TRUE},
      {"a click on the desktop",
       [&] {
         screen.Click({60, 20});
       },
       TRUE},
      {"the next window", [&] { screen.Type({kKeyCtrlF6}); }, TRUE},
      {"quitting", [&] { PostQuitMessage(0), screen.Settle(); }, TRUE},
      {"reverting", [&] { GetSystemMenu(owner, TRUE), screen.Settle(); }, TRUE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stays empty until the loop returns, so a loop that never ended fails the comparison below
    // instead of passing as FALSE.
    std::optional<BOOL> answer;
    screen.Start([&] { answer = WinTrackSysMenu(owner); });
    screen.TypeAlt(' ');  // no second loop
    c.act();
    screen.Settle();
    EXPECT_EQ(answer, c.answer);
    // Exactly one pair: a second loop started by the Alt+Space above would have added its own
    // focus messages.
    EXPECT_EQ(recorder.Take({WM_SETFOCUS, WM_KILLFOCUS}),
              (Messages{{child, WM_KILLFOCUS, menu, 0}, {child, WM_SETFOCUS, menu, 0}}));
    ExpectClosed();
  }
  // The quit posted inside the menu's loop still has to come out of it.
  EXPECT_GT(screen.Quits(), 0);
}

TEST_F(SystemMenu, FollowsTheMouseFromTheGlyph) {
  SetFocus(focus = owner);
  Remember();
  // The frame's top is in row 1 and Restore in row 2, so row 5 is Minimize. A press, a move and a
  // release choose in one go, while the plain click below leaves the menu open for a second click.
  screen.Drag({0, 0}, {3, 5});
  EXPECT_EQ(TakeCommands(), Commanded(SC_MINIMIZE));
  screen.Click({0, 0});
  screen.Click(screen.Locate("Size"));
  EXPECT_EQ(TakeCommands(), Commanded(SC_SIZE));

  screen.TypeAlt(' ');
  screen.DoubleClick({0, 0});
  EXPECT_EQ(TakeCommands(), Commanded(SC_CLOSE));
  ExpectClosed();
}

TEST_F(SystemMenu, TakesOverFromTheBarAndPassesOnAClickOutside) {
  screen.TypeAlt('e');
  screen.TypeAlt(' ');
  EXPECT_FALSE(screen.Shows("F9"));
  screen.Click({22, 5});
  const Messages presses = recorder.Take({WM_LBUTTONDOWN});
  ASSERT_EQ(presses.size(), 1U);
  EXPECT_EQ(presses[0].hwnd, child);
  EXPECT_EQ(ToPoint(presses[0].lParam), POINT(22, 5));
  EXPECT_EQ(FocusWindow, child);
}

// A posted message is lost while the menu is up, but an invalid area stays invalid. So nothing
// arrives before Esc, and after it the child gets its WM_PAINT and no WM_TIMER.
TEST_F(SystemMenu, OtherWindowsLoseTheirMessagesButNotTheirPaint) {
  screen.TypeAlt(' ');
  PostMessage(child, WM_TIMER, 1, 0);
  InvalidateRect(child, nullptr, TRUE);
  screen.Settle();
  EXPECT_EQ(recorder.Take({WM_TIMER, WM_PAINT}), Messages{});
  screen.Type({kKeyEscape});
  EXPECT_EQ(recorder.Take({WM_TIMER, WM_PAINT}), (Messages{{child, WM_PAINT, 0, 0}}));
}

TEST_F(SystemMenu, IsNotThereForADisabledWindow) {
  EXPECT_FALSE(WinTrackSysMenu(child));
  EnableWindow(owner, FALSE);
  EXPECT_FALSE(WinOpenSysMenu(child));
}

// Without WS_DLGFRAME the menu starts at Close; with it, Move comes first. A window that already
// has a system menu gets that same handle back.
TEST_F(SystemMenu, OfADialogMovesOnlyAMovableOne) {
  const auto menuOf = [&](DWORD style) {
    return WinCreateDialogSysMenu(recorder.Create({50, 5, 70, 10}, WS_BORDER | style));
  };
  EXPECT_EQ(GetMenuItemID(menuOf(0), 0), SC_CLOSE);
  const HMENU movable = menuOf(WS_DLGFRAME);
  EXPECT_EQ(GetMenuItemID(movable, 0), SC_MOVE);
  EXPECT_EQ(GetMenuItemID(movable, 1), SC_CLOSE);
  EXPECT_EQ(WinCreateDialogSysMenu(owner), menu);
}

}  // namespace
}  // namespace orvex::test
