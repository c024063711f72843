/*
 * Edits menus through the menu calls and reads them back by label, state, command and handle,
 * nearly always without opening one. Positions and handles refer to the bar that the MenuTest
 * fixture builds, or to menus a test makes itself. The last two tests make allocations fail, to
 * see a half-built menu undone and items added in the meantime kept.
 */
#include <array>
#include <string>

#include <orvex/geometry.h>

#include "platform/pc/far_heap.h"
#include "tests/winsys/dialogs/menu_scene.h"

namespace orvex::test {
namespace {

using MenuItems = MenuTest;

// Ends every label with a semicolon, so an item without text still shows as an empty entry: a
// separator between two items gives ";;". The buffer keeps at most 31 characters of a label.
std::string Labels(HMENU menu) {
  std::string labels;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    std::array<char, 32> text{};
    GetMenuString(menu, position, text.data(), text.size(), MF_BYPOSITION);
    labels += std::string(text.data()) + ';';
  }
  return labels;
}

TEST_F(MenuItems, GoWhereTheFlagsAndTheTextSay) {
  const HMENU menu = CreateMenu();
  // Only the & before a letter becomes the ~ mark; the one before a blank stays as text.
  AppendMenu(menu, 0, 1, "&Cut & run");
  InsertMenu(menu, 0, MF_BYPOSITION, 2, "First");
  InsertMenu(menu, 1, MF_BYCOMMAND, 3, "Before cut");
  InsertMenu(menu, 99, MF_BYCOMMAND, 4, "Unknown id");
  // MF_HELP, or a leading \a in the text, sends the item to the end in spite of position 0.
  InsertMenu(menu, 0, MF_BYPOSITION | MF_HELP, 5, "Flag");
  InsertMenu(menu, 0, MF_BYPOSITION, 6, "\\aText");
  InsertMenu(menu, 50, MF_BYPOSITION, 7, nullptr);

  EXPECT_EQ(Labels(menu), "First;Before cut;~Cut & run;Unknown id;Flag;Text;;");
  // Command 6 is Text, while position 6 is the item without text, which reports 0 and not its 7.
  EXPECT_EQ(GetMenuState(menu, 6, MF_BYCOMMAND), MF_HELP);
  EXPECT_EQ(GetMenuState(menu, 6, MF_BYPOSITION), MF_SEPARATOR);
  EXPECT_EQ(GetMenuItemID(menu, 6), 0);
}

TEST_F(MenuItems, AreFoundByCommandThroughThePopups) {
  EXPECT_TRUE(CheckMenuItem(bar, kDeep, MF_CHECKED));
  EXPECT_EQ(GetMenuState(more, 0, MF_BYPOSITION), MF_CHECKED);
  // Only the state is taken over here: the label stays, and 999 is not found afterwards.
  EXPECT_TRUE(ModifyMenu(bar, kDeep, MF_UNCHECKED | MF_GRAYED, 999, "Other"));
  EXPECT_EQ(GetMenuState(bar, kDeep, MF_BYCOMMAND), MF_UNCHECKED | MF_GRAYED);
  EXPECT_EQ(Labels(more), "~Deep;");
  EXPECT_FALSE(EnableMenuItem(bar, 999, MF_ENABLED));

  // -1 stands for a popup, 0 for a position past the end.
  EXPECT_EQ(GetMenuItemID(bar, 0), -1);
  EXPECT_EQ(GetMenuItemID(bar, 2), kRun);
  EXPECT_EQ(GetMenuItemID(bar, 9), 0);
  EXPECT_EQ(GetSubMenu(bar, 1), edit);
  EXPECT_EQ(GetSubMenu(bar, 2), 0);
  EXPECT_FALSE(AppendMenu(owner, 0, 1, "A window is no menu"));
}

TEST_F(MenuItems, AHandleThatNamesNoMenuFindsNothingAndChangesNothing) {
  const HMENU destroyed = CreateMenu();
  DestroyMenu(destroyed);
  const std::string before = Labels(bar);
  for (const HMENU handle : {HMENU{0}, HMENU{0x7777}, destroyed, HMENU{owner}}) {
    SCOPED_TRACE(testing::Message() << "handle " << handle);
    std::string buffer = "#";
    EXPECT_FALSE(AppendMenu(handle, 0, 1, "a"));
    EXPECT_FALSE(CheckMenuItem(handle, 0, MF_CHECKED | MF_BYPOSITION));
    EXPECT_EQ(GetMenuItemCount(handle), 0);
    EXPECT_EQ(GetMenuState(handle, 0, MF_BYPOSITION), 0);
    EXPECT_EQ(GetMenuString(handle, 0, buffer.data(), 1, MF_BYPOSITION), 0);
    EXPECT_EQ(GetSubMenu(handle, 0), 0);
    EXPECT_FALSE(AppendMenu(bar, MF_POPUP, handle, "Nowhere"));
  }
  EXPECT_EQ(Labels(bar), before);
}

TEST_F(MenuItems, TextIsCutToTheBuffer) {
  std::string buffer = "#####";
  // The result is the full length of ~Open, 5, however small the buffer. Size 0 writes nothing,
  // and size 3 gives two characters and the terminator.
  EXPECT_EQ(GetMenuString(bar, kOpen, buffer.data(), 0, MF_BYCOMMAND), 5);
  EXPECT_EQ(buffer, "#####");
  EXPECT_EQ(GetMenuString(bar, kOpen, buffer.data(), 3, MF_BYCOMMAND), 5);
  EXPECT_EQ(buffer, std::string("~O\0##", 5));
}

TEST_F(MenuItems, DeletingDestroysAPopupAndRemovingHandsItBack) {
  // Removed, not deleted: edit stays alive and so outlives DestroyMenu(owner) below.
  RemoveMenu(bar, 1, MF_BYPOSITION);
  DeleteMenu(bar, recent, MF_BYCOMMAND);
  ChangeMenu(bar, kOpen, nullptr, 0, MF_CHECKED);  // without a command, the bit is MF_REMOVE
  EXPECT_EQ(Labels(file), "~New;;~Print;E~xit;");
  EXPECT_FALSE(IsWindow(recent) || IsWindow(more));

  EXPECT_TRUE(DestroyMenu(owner));
  EXPECT_EQ(GetMenu(owner), 0);
  EXPECT_EQ(WinGetClientScreenRect(owner).top, 1);
  EXPECT_FALSE(IsWindow(file));
  EXPECT_EQ(Labels(edit), "~Undo\tF9;~Wrap;");
  EXPECT_FALSE(DestroyMenu(owner));
}

TEST_F(MenuItems, ACommandThatEqualsAPopupsHandleIsNotMistakenForIt) {
  // A plain command whose number is the popup's handle; Alt+E must still open the popup.
  InsertMenu(bar, 0, MF_BYPOSITION, edit, "~Same");
  screen.TypeAlt('e');
  EXPECT_EQ(FocusWindow, edit);

  AppendMenu(edit, 0, file, "Same");
  DeleteMenu(bar, file, MF_BYCOMMAND);
  EXPECT_TRUE(IsWindow(file));
  EXPECT_EQ(GetMenuItemCount(edit), 2);
}

TEST_F(MenuItems, NoMenuComesToContainItself) {
  EXPECT_FALSE(AppendMenu(file, MF_POPUP, file, "Self"));
  EXPECT_FALSE(AppendMenu(more, MF_POPUP, bar, "Ancestor"));
  // kDeep sits in more, which hangs below file, so file would end up inside itself.
  EXPECT_FALSE(ModifyMenu(bar, kDeep, MF_POPUP, file, nullptr));
  EXPECT_FALSE(AppendMenu(file, MF_POPUP, child, "No menu"));
  RedrawScreen();
  ExpectClosed();
}

TEST_F(MenuItems, APopupDestroyedOnItsOwnIsNotConfusedWithItsHandlesHeir) {
  DestroyMenu(edit);
  const HMENU heir = CreateMenu();
  // The handle must be reused, or the checks below would prove nothing.
  ASSERT_EQ(heir, edit);
  EXPECT_EQ(GetSubMenu(bar, 1), 0);
  DestroyMenu(bar);
  EXPECT_TRUE(IsWindow(heir));
}

TEST_F(MenuItems, RunningOutOfMemoryIsReportedAndLeavesNothingBehind) {
  recorder.handler = [](const Message& m) {
    return m.message == WM_COMPACTING ? std::optional<LRESULT>(1) : std::nullopt;
  };
  // The reply that counts is that of the window furthest back.
  for (const HMENU menu : {bar, GetSystemMenu(owner, FALSE)}) DestroyMenu(menu);
  const std::size_t blocks = pc::LiveBlocks();

  int failures = 0;
  // Each pass lets one more allocation succeed than the last. If the build needs n of them, pass n
  // + 1 is the first to succeed and failures ends at n + 1, so the final check asks for at least
  // seven allocations.
  for (HMENU menu = 0; !menu; ++failures) {
    pc::FailAllocationsFrom(failures + 1);
    menu = WinBuildSysMenu(owner);
    pc::StopFailingAllocations();
    EXPECT_EQ(GetSystemMenu(owner, FALSE), menu);
    EXPECT_EQ(GetMenuItemCount(menu), menu ? 7 : 0);
    DestroyMenu(menu);
    ASSERT_EQ(pc::LiveBlocks(), blocks);
  }
  EXPECT_GT(failures, 7);
}

TEST_F(MenuItems, ThoseAddedWhileMemoryIsAskedForAreKept) {
  constexpr int kAddedMeanwhile = 20;
  for (const HMENU menu : {bar, GetSystemMenu(owner, FALSE)}) DestroyMenu(menu);
  const HMENU menu = CreateMenu();
  recorder.handler = [this, menu](const Message& m) -> std::optional<LRESULT> {
    // Any other window that got the message would add twenty more.
    if (m.message != WM_COMPACTING || m.hwnd != owner) return std::nullopt;
    for (int i = 0; i < kAddedMeanwhile; ++i) AppendMenu(menu, 0, 0, nullptr);
    return 1;
  };
  pc::FailAllocation(1);
  EXPECT_TRUE(AppendMenu(menu, 0, 0, nullptr));
  EXPECT_EQ(GetMenuItemCount(menu), kAddedMeanwhile + 1);
}

}  // namespace
}  // namespace orvex::test
