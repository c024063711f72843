/*
 * Opens menus by key and click and compares the characters and colour attributes on the screen
 * with the expected ones. Rectangles give columns and rows of the screen, counted from 0, with
 * both ends included. ExpectClosed compares with the view last stored by Remember, so a test that
 * changes the bar or adds a window stores it anew before opening a menu.
 */
#include <string>
#include <vector>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>

#include "tests/winsys/dialogs/menu_scene.h"

namespace orvex::test {
namespace {

using MenuLook = MenuTest;

TEST_F(MenuLook, PopupsHangUnderTheBarAndBesideEachOther) {
  screen.TypeAlt('f');
  screen.Type("rm");
  EXPECT_EQ(screen.Picture({1, 1, 38, 9}),
            "  File  Edit  Run  Tools        │Help \n"
            "┌────────┐                            \n"
            "│ New    │                            \n"
            "│ Open   │         ┌────┐             \n"
            "│────────│┌──────┐ │    │             \n"
            "│ Recent»││ One  │ └────┘             \n"
            "│ Print  ││ Two  │┌──────┐            \n"
            "│ Exit   ││ More»││ Deep │            \n"
            "└────────┘└──────┘└──────┘            \n");

  screen.TapAlt();
  ExpectClosed();
  screen.TypeAlt('e');
  EXPECT_EQ(screen.Picture({7, 2, 25, 5}),
            "┌─────────────────┐\n"
            "│ Undo   F9       │\n"
            "│√Wrap            │\n"
            "└─────────────────┘\n");
}

TEST_F(MenuLook, SystemColorsMarkTheSelectionTheHotKeysAndWhatIsGrayed) {
  screen.TypeAlt('f');
  // Selected, File covers columns 2 to 7, a blank on each side of its text, and its hot key in
  // column 3 has 14 instead of 1F.
  EXPECT_EQ(screen.Colors({1, 1, 10, 1}), "30 1F 14 1F 1F 1F 1F 30 34 30\n");
  // A grayed item does not set off its hot key: T and o are both 38.
  EXPECT_EQ(screen.Colors({19, 1, 21, 1}), "30 38 38\n");
  EXPECT_EQ(screen.Colors({2, 3, 4, 4}), "1F 14 1F\n30 34 30\n");
  EXPECT_EQ(screen.Colors({2, 7, 4, 7}), "38 38 38\n");
  EXPECT_EQ(screen.At({12, 10}).attr, GetSysAttr(0, COLOR_SHADOW));

  // A grayed item can still be selected, here Print above Exit.
  screen.Type({kKeyEnd, kKeyUp});
  EXPECT_EQ(screen.Colors({2, 7, 4, 7}), "17 17 17\n");
}

TEST_F(MenuLook, WithoutSystemColorsAMenuTakesTheDefaultAttribute) {
  SetSysColorMode(0, FALSE);
  SendMessage(bar, WM_SYSCOLORCHANGE, COLOR_MENU, 0);
  const HMENU plain = CreateMenu();
  AppendMenu(plain, 0, 1, "~Aa");
  AppendMenu(plain, 0, 2, "~Bb");
  AppendMenu(plain, MF_GRAYED, 3, "~Cc");
  SetMenu(owner, plain);
  screen.TapAlt();
  // Selecting swaps the halves of the attribute, 30 to 03, and a hot key or a grayed letter adds
  // 08, which gives 0B and 38.
  EXPECT_EQ(screen.Colors({2, 1, 12, 1}), "03 0B 03 03 30 38 30 30 30 38 38\n");
}

TEST_F(MenuLook, TheBarFollowsItsOwnerAndGivesItsRowBack) {
  screen.TypeAlt('f');
  MoveWindow(owner, 10, 3, 27, 12, TRUE);
  EXPECT_EQ(FocusWindow, child);
  EXPECT_FALSE(screen.Shows("Open"));
  // In the 25 columns left, Help keeps its place at the right end and Tools is dropped.
  EXPECT_EQ(screen.Picture({11, 4, 35, 4}), "  File  Edit  Run  │Help \n");

  // The popup of Edit would pass the bar's right end.
  screen.TypeAlt('e');
  EXPECT_EQ(screen.Locate("Undo"), POINT(19, 6));
  SetMenu(owner, 0);
  EXPECT_EQ(FocusWindow, child);
  EXPECT_EQ(WinGetClientScreenRect(owner).top, 4);
  EXPECT_FALSE(IsWindowVisible(bar));
}

TEST_F(MenuLook, LongTextsAreCutAtTheEdges) {
  const std::string text(40000, 'x');
  AppendMenu(edit, 0, 1, text.c_str());
  DeleteMenu(bar, kHelp, MF_BYCOMMAND);
  AppendMenu(bar, 0, 2, text.c_str());
  AppendMenu(bar, 0, 3, "Unseen");
  Remember();
  // The text ends at column 38, just before the frame at 39, and the item after it gets no room.
  EXPECT_EQ(screen.Picture({33, 1, 40, 1}), "xxxxxx║ \n");

  screen.TypeAlt('e');
  EXPECT_EQ(screen.Picture({0, 5, 79, 5}), "│ " + std::string(78, 'x') + "\n");
  screen.Type({kKeyEscape});
  ExpectClosed();
}

TEST_F(MenuLook, APopupThatChangesWhileOpenLeavesNothingBehind) {
  screen.TypeAlt('f');
  screen.Type("r");
  AppendMenu(file, 0, 1, "A much longer item");
  EXPECT_TRUE(screen.Shows("│ A much longer item │"));
  // One Escape is enough, since the change has already closed the popup of Recent.
  screen.Type({kKeyEscape});
  ExpectClosed();
}

TEST_F(MenuLook, ABarSinksBackUnderTheWindowThatLayOnIt) {
  focus = recorder.Create({14, 0, 30, 5}, WS_BORDER | WS_CAPTION, 0, "Cover");
  SetFocus(focus);
  Remember();
  // Left of Cover, whose edge is at column 14, so the click reaches the bar.
  screen.Click({4, 1});
  EXPECT_TRUE(screen.Shows("Open"));
  screen.Type({kKeyEscape});
  ExpectClosed();
}

TEST_F(MenuLook, PopupsBeyondTheSaveStackStillLeaveTheScreenRight) {
  HMENU inner = more;
  for (int depth = 0; depth < 8; ++depth) {
    const HMENU popup = CreateMenu();
    AppendMenu(inner, MF_POPUP, popup, "~X");
    inner = popup;
  }
  AppendMenu(inner, 0, 1, "End");
  screen.TypeAlt('f');
  screen.Type("rm");

  std::vector<std::string> views;
  for (int depth = 0; depth < 8; ++depth) {
    // The view is taken with the last item, X, selected, which is how it must look again once the
    // next popup closes.
    screen.Type({kKeyEnd});
    views.push_back(screen.Picture());
    screen.Type("x");
  }
  EXPECT_TRUE(screen.Shows("End"));
  for (; !views.empty(); views.pop_back()) {
    screen.Type({kKeyEscape});
    EXPECT_EQ(screen.Picture(), views.back());
  }
  screen.TapAlt();
  ExpectClosed();
}

TEST(MenuAtTheEdge, APopupWithNoRoomBelowOpensAboveAndGoesBack) {
  MenuScene scene({}, {40, 18, 79, 24});
  RECT closed;
  GetWindowRect(scene.file, &closed);
  scene.screen.TypeAlt('f');
  scene.screen.Type("r");
  // The bar is in row 19, and the eight rows of the popup do not fit between it and row 24, so
  // they take rows 11 to 18.
  EXPECT_EQ(scene.screen.Locate("Exit"), POINT(43, 17));
  EXPECT_EQ(scene.screen.Locate("One").y, scene.screen.Locate("Recent").y);

  scene.screen.TapAlt();
  scene.ExpectClosed();
  RECT rect;
  GetWindowRect(scene.file, &rect);
  EXPECT_EQ(rect, closed);
}

TEST(MenuAtTheEdge, OnTheSmallestScreenAPopupSlidesUpAndTheClickChoosesNothing) {
  MenuScene scene({.size = pc::kSmallestScreen}, {0, 2, 39, 9});
  // The popup slides over the bar, which puts New under the mouse in row 3. The release of this
  // same click must not choose it; the second click does.
  scene.screen.Click({4, 3});
  EXPECT_EQ(scene.screen.Locate("New"), POINT(3, 3));
  EXPECT_EQ(scene.screen.Locate("Exit"), POINT(3, 8));
  EXPECT_EQ(scene.TakeCommands(), Messages{});

  scene.screen.Click({4, 3});
  EXPECT_EQ(scene.TakeCommands(), scene.Chosen(MenuScene::kNew));
  scene.ExpectClosed();
}

}  // namespace
}  // namespace orvex::test
