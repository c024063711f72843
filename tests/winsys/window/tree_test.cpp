// The tree, the z-order, the focus and enabling.
#include "tests/winsys/window/window_fixture.h"
#include "winsys/screen/scoped_value.h"

namespace orvex::test {
namespace {

// Each window is created in front of its earlier siblings, so the order of these members is the
// z-order that the tests count on. At first, front covers columns 6 to 9 and rows 2 to 4 of back.
struct Tree : WindowTest {
  HWND back = recorder.Create({0, 0, 9, 4}, kCaptioned, 0, "B");
  HWND first = recorder.Create({1, 1, 2, 2}, WS_CHILD, back);
  HWND second = recorder.Create({3, 1, 4, 2}, WS_CHILD, back);
  HWND front = recorder.Create({6, 2, 15, 5}, kCaptioned, 0, "F");
};

TEST_F(Tree, RaisingCarriesTheChildrenAndTheMenuBar) {
  const HMENU bar = CreateMenu();
  SetMenu(back, bar);
  EXPECT_TRUE(BringWindowToTop(back));
  EXPECT_EQ(FrontToBack(), (std::vector{bar, second, first, back, front}));
  EXPECT_TRUE(BringWindowToTop(first));
  EXPECT_FALSE(BringWindowToTop(first));
  EXPECT_EQ(GetWindow(back, GW_CHILD), first);
  EXPECT_EQ(GetWindow(first, GW_HWNDLAST), second);
  EXPECT_EQ(WinFirstChild(back), first);
  EXPECT_EQ(WinNextChild(first, GW_HWNDNEXT), second);
  EXPECT_FALSE(IsChild(back, bar));
}

TEST_F(Tree, AClickOnTheCaptionBringsAWindowOut) {
  SetFocus(front);
  screen.Click({2, 0});
  // back reaches column 9 and row 4, so it now hides the left four columns of front down to that
  // row.
  EXPECT_EQ(screen.Picture({5, 1, 15, 5}),
            "    ║      \n"
            "    ║F░░░░░\n"
            "    ║     │\n"
            "════╝     │\n"
            " └────────┘\n");
}

TEST_F(Tree, AnyDepthOfNestingCanBeRaised) {
  HWND deepest = back;
  for (int depth = 0; depth < 40; ++depth) {
    // All 40 lie on the same two cells, inside back and under front, so one point tells which
    // window is on top.
    deepest = recorder.Create({7, 3, 8, 3}, WS_CHILD, deepest);
  }
  BringWindowToTop(front);
  ASSERT_EQ(WindowFromPoint({7, 3}), front);
  EXPECT_TRUE(BringChainToTop(deepest));
  EXPECT_EQ(WindowFromPoint({7, 3}), deepest);
  EXPECT_EQ(FrontToBack().back(), front);
}

TEST_F(Tree, AWindowMovesUnderAnyParentButItsOwnTree) {
  const std::vector<HWND> order = FrontToBack();
  // Either call would close the chain of parents into a loop, so it answers 0 and must leave the
  // order as it was.
  EXPECT_EQ(SetParent(back, first), 0);
  EXPECT_EQ(SetParent(back, back), 0);
  EXPECT_EQ(GetParent(back), DesktopWindow);
  EXPECT_EQ(FrontToBack(), order);

  EXPECT_EQ(SetParent(first, front), back);
  EXPECT_EQ(GetWindow(front, GW_CHILD), first);
  // By now first has left the tree of back, so it must survive this.
  DestroyWindow(back);
  EXPECT_TRUE(IsChild(front, first));
}

TEST_F(Tree, TheParentWordAnswersTheParentThatWasThereTakenOrNot) {
  // Unlike SetParent, a refused change answers the current parent too, so only reading the word
  // back tells whether it was taken.
  EXPECT_EQ(SetWindowWord(back, GWW_HWNDPARENT, first), DesktopWindow);
  EXPECT_EQ(GetWindowWord(back, GWW_HWNDPARENT), DesktopWindow);
  EXPECT_EQ(SetWindowWord(second, GWW_HWNDPARENT, second), back);
  EXPECT_EQ(GetWindowWord(second, GWW_HWNDPARENT), back);

  EXPECT_EQ(SetWindowWord(second, GWW_HWNDPARENT, front), back);
  EXPECT_EQ(GetWindowWord(second, GWW_HWNDPARENT), front);
  EXPECT_TRUE(IsChild(front, second));
  EXPECT_EQ(SetWindowWord(second, GWW_HWNDPARENT, 0), front);
  EXPECT_EQ(GetWindowWord(second, GWW_HWNDPARENT), 0);
  EXPECT_EQ(SetWindowWord(DesktopWindow, GWW_HWNDPARENT, front), 0);
}

TEST_F(Tree, TheFocusActivatesTheCaptionedAncestor) {
  SetFocus(front);
  Quieten();
  EXPECT_EQ(SetFocus(first), front);
  // Clearing the focus is refused: the next call still finds it on first, and sends nothing
  // because it is there already.
  EXPECT_EQ(SetFocus(0), 0);
  EXPECT_EQ(SetFocus(first), first);
  EXPECT_EQ(SetFocus(second), first);
  // WM_ACTIVATE passes the filter too, so its absence below means that none was sent. Moving
  // between two children of back changes no activation.
  EXPECT_EQ(recorder.Take({WM_KILLFOCUS, WM_SETFOCUS, WM_NCACTIVATE, WM_ACTIVATE}),
            (Messages{{front, WM_KILLFOCUS, first},
                      {front, WM_NCACTIVATE, FALSE},
                      {back, WM_NCACTIVATE, TRUE},
                      {first, WM_SETFOCUS, front},
                      {first, WM_KILLFOCUS, second},
                      {second, WM_SETFOCUS, first}}));
}

TEST_F(Tree, EnablingReachesEachWindowOnceAndModalDisablesNest) {
  EnableWindow(back, FALSE);
  EXPECT_EQ(recorder.Take({WM_ENABLE}),
            (Messages{{back, WM_ENABLE}, {second, WM_ENABLE}, {first, WM_ENABLE}}));

  const ScopedBits counting(SysStateFlags, kStateCountingDisables);
  // The count of disables goes 0, 1, 2, 1: a TRUE with nothing to undo earns no credit, and front
  // stays disabled until one more TRUE.
  for (const BOOL enable : {TRUE, FALSE, FALSE, TRUE}) EnableWindow(front, enable);
  EXPECT_EQ(WinFromMousePoint({7, 3}), DesktopWindow);
  EnableWindow(front, TRUE);
  EXPECT_EQ(WinFromMousePoint({7, 3}), front);
  // The disabling of back came before the counting began, and a counted TRUE does not undo it.
  EnableWindow(back, TRUE);
  EXPECT_EQ(WinFromMousePoint({1, 1}), DesktopWindow);
  EXPECT_TRUE(recorder.Take({WM_ENABLE}).empty());
}

TEST_F(Tree, AWindowCreatedDisabledCanBeEnabled) {
  const HWND window = recorder.Create({30, 0, 35, 3}, WS_DISABLED);
  EXPECT_EQ(WinFromMousePoint({31, 1}), DesktopWindow);
  EnableWindow(window, TRUE);
  EXPECT_EQ(WinFromMousePoint({31, 1}), window);
}

}  // namespace
}  // namespace orvex::test
