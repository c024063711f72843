// List boxes as people use them.
#include <utility>

#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

class ListBoxInUse : public HostedControlTest {
 protected:
  // Its items start at column 3 of rows 3 to 7, and its right border is column 13.
  void OpenList(DWORD style, const Texts& texts, const RECT& rect = RectOfSize(2, 2, 12, 7)) {
    list = Add("LISTBOX", rect, style);
    // Filling comes before Open, which empties the log, so messages from the setup never count in
    // a test.
    Fill(list, texts);
    Open(list);
  }

  [[nodiscard]] int Current() const { return Send(list, LB_GETCURSEL); }
  [[nodiscard]] int Top() const { return Send(list, LB_GETTOPINDEX); }

  // A star for each row that is highlighted.
  [[nodiscard]] std::string Highlights() const {
    std::string marks;
    // Column 12 is the last cell inside the frame, so a star also proves that the highlight runs
    // on past a short text.
    for (int row = 3; row <= 7; ++row) marks += screen.At({12, row}).attr == kAttr ? '-' : '*';
    return marks;
  }

  HWND list = 0;
};
INSTANTIATE_TEST_SUITE_P(Controls, ListBoxInUse, kBothHosts, HostName);

TEST_P(ListBoxInUse, KeysMoveTheCurrentItemAndTheViewFollows) {
  OpenList(LBS_NOTIFY | WS_VSCROLL, Numbered(20));
  // Five of the 20 items fit in the view. Page Down from item 1 goes to 1 + 5 = 6 and the view
  // moves along, so the highlight keeps its row. End shows a full last page, from 20 - 5 = 15.
  // Down from 14 scrolls by one row, and Up from 15 scrolls nothing as 14 is still in view. Home
  // notifies even when item 0 is current already, while Page Up there does not.
  const struct {
    WORD key;
    int current;
    int top;
    const char* highlights;
    bool notifies;
  } steps[] = {
      {kKeyUp, LB_ERR, 0, "-----", false}, {kKeyDown, 0, 0, "*----", true},
      {kKeyHome, 0, 0, "*----", true},     {kKeyPageUp, 0, 0, "*----", false},
      {kKeyDown, 1, 0, "-*---", true},     {kKeyPageDown, 6, 5, "-*---", true},
      {kKeyRight, 6, 5, "-*---", false},   {kKeyEnd, 19, 15, "----*", true},
      {kKeyDown, 19, 15, "----*", false},  {kKeyPageUp, 14, 10, "----*", true},
      {kKeyDown, 15, 11, "----*", true},   {kKeyUp, 14, 11, "---*-", true},
  };
  for (const auto& [key, current, top, highlights, notifies] : steps) {
    screen.Type({key});
    EXPECT_EQ(std::pair(Current(), Top()), std::pair(current, top));
    EXPECT_EQ(Highlights(), highlights);
    // The bool serves as the length of the vector, so a step expects one code or none.
    EXPECT_EQ(TakeCodes(), Words(notifies, LBN_SELCHANGE)) << key;
  }
  EXPECT_EQ(screen.Picture(list),
            "╔══════════╗\n"
            "║item 11   ↑\n"
            "║item 12   ░\n"
            "║item 13    \n"
            "║item 14   ░\n"
            "║item 15   ↓\n"
            "╚══════════╝\n");
}

TEST_P(ListBoxInUse, ALetterFindsTheNextItemThatStartsWithIt) {
  OpenList(LBS_SORT, {"apple", "banana", "berry", "cherry"});
  // The third "b" stays on berry and does not go back to banana, yet "a" does reach apple, above
  // the current item. A letter that nothing starts with changes nothing.
  for (const auto& [letter, current] :
       {std::pair{"b", 1}, {"B", 2}, {"b", 2}, {"a", 0}, {"z", 0}, {"c", 3}}) {
    screen.Type(letter);
    EXPECT_EQ(Current(), current) << letter;
  }
}

TEST_P(ListBoxInUse, AnEmptyListNeverHasACurrentItem) {
  OpenList(LBS_NOTIFY, {});
  screen.Type({kKeyHome, kKeyEnd, kKeyPageDown, kKeySpace, kKeyDown, 'a'});
  EXPECT_EQ(TakeCodes(), Words{});
  screen.Click({4, 3});
  EXPECT_EQ(Current(), LB_ERR);
}

TEST_P(ListBoxInUse, SpaceAndClicksToggleItemsAndArrowsMoveTheMarker) {
  OpenList(LBS_MULTIPLESEL, Numbered(4));
  // Space toggles item 0, two steps down lead to item 2, and Space toggles that. The last Down
  // moves the marker to item 3 and selects nothing.
  screen.Type({kKeySpace, kKeyDown, kKeyDown, kKeySpace, kKeyDown});
  EXPECT_EQ(Highlights(), "*-*--");

  screen.Click({5, 3});
  screen.Click({5, 4});
  EXPECT_EQ(Highlights(), "-**--");
  // The marker takes the first cell of its row and pushes the text one cell right. It stands at
  // item 1, the last one clicked.
  EXPECT_EQ(screen.Picture(RECT{3, 3, 9, 6}),
            "item 0 \n"
            "►item 1\n"
            "item 2 \n"
            "item 3 \n");
}

TEST_P(ListBoxInUse, DraggingChoosesAndBeyondAnEdgeScrolls) {
  OpenList(LBS_NOTIFY, Numbered(12));
  screen.Press({5, 4});
  screen.MoveTo({6, 4});
  // The move within row 4 stays on item 1 and sends nothing. Only the press and the arrival at
  // item 3 notify, which makes two codes.
  screen.MoveTo({6, 6});
  EXPECT_EQ(Highlights(), "---*-");
  EXPECT_EQ(TakeCodes(), Words(2, LBN_SELCHANGE));

  // Row 8 is the bottom line of the frame and row 1 lies above the list. Holding the pointer there
  // scrolls on with time, to the last item with 12 - 5 = 7 on top, or back to item 0.
  screen.MoveTo({6, 8});
  screen.Wait(60);
  EXPECT_EQ(std::pair(Current(), Top()), std::pair(11, 7));
  screen.MoveTo({6, 1});
  screen.Wait(60);
  EXPECT_EQ(std::pair(Current(), Top()), std::pair(0, 0));

  screen.Release({6, 1});
  screen.MoveTo({6, 5});
  EXPECT_EQ(Current(), 0);
  EXPECT_EQ(CaptureWindow, 0);
}

TEST_P(ListBoxInUse, ADragThatArrivesAllAtOnceEndsOnItsLastItem) {
  OpenList(0, Numbered(12));
  screen.Drag({5, 3}, {5, 6});
  EXPECT_EQ(Current(), 3);
}

TEST_P(ListBoxInUse, TheScrollBarMovesTheViewAndNotTheCurrentItem) {
  OpenList(WS_VSCROLL, Numbered(12));
  screen.Type({kKeyDown});
  // The bar has its arrows in rows 3 and 7 and its track between them. An arrow moves the view by
  // one and the track by a page: 0, 1, 1 + 5 = 6, 7, still 7 as the last page is reached, 7 - 5 =
  // 2, and 1.
  for (const auto& [row, top] : {std::pair{7, 1}, {6, 6}, {7, 7}, {7, 7}, {4, 2}, {3, 1}}) {
    screen.Click({13, row});
    EXPECT_EQ(Top(), top) << row;
  }
  EXPECT_EQ(Current(), 0);

  // The item that was current is out of view, right under the frame's top line.
  screen.Type({kKeyDown});
  EXPECT_EQ(screen.Picture(RECT{2, 2, 12, 3}), "╔══════════\n║item 1    \n");
  screen.Drag({13, 4}, {13, 7});
  EXPECT_EQ(Top(), 7);
}

TEST_P(ListBoxInUse, ADoubleClickNotifiesOrActsAsEnter) {
  OpenList(LBS_NOTIFY, Numbered(3));
  screen.DoubleClick({5, 4});
  // Both presses of a double click send LBN_SELCHANGE, though the second finds the item already
  // current.
  EXPECT_EQ(TakeCodes(), (Words{LBN_SELCHANGE, LBN_SELCHANGE, LBN_DBLCLK}));

  SetWindowStyle(list, GetWindowStyle(list) & ~LBS_NOTIFY);
  screen.DoubleClick({5, 4});
  // Without LBS_NOTIFY the double click works through the dialog, which sends IDOK. In a plain
  // window nothing is sent, so the expected log is empty.
  EXPECT_EQ(recorder.Take({WM_COMMAND}), Messages(InDialog(), {window, WM_COMMAND, IDOK, 0}));
}

TEST_P(ListBoxInUse, TheFocusShowsInTheFrame) {
  const HWND button = Add("BUTTON", RectOfSize(20, 2, 6, 1), 0, "Go", kId + 1);
  OpenList(LBS_NOTIFY, Numbered(3));
  SetFocus(button);
  EXPECT_EQ(screen.Picture(RECT{2, 2, 3, 2}), "┌─\n");
  // Row 7 lies below the three items. The click takes the focus without choosing one, so no
  // LBN_SELCHANGE stands between the two focus codes.
  screen.Click({5, 7});
  EXPECT_EQ(screen.Picture(RECT{2, 2, 3, 2}), "╔═\n");
  EXPECT_EQ(TakeCodes(), (Words{LBN_KILLFOCUS, LBN_SETFOCUS}));
}

TEST_P(ListBoxInUse, ColumnsAreReachedByKeysMouseAndBar) {
  OpenList(LBS_MULTICOLUMN, Numbered(9), RectOfSize(2, 2, 18, 4));
  Send(list, LB_SETCOLUMNWIDTH, 8);
  const auto firstRow = [this] { return screen.Picture(RECT{3, 3, 18, 3}); };
  EXPECT_EQ(screen.Picture(list),
            "╔════════════════╗\n"
            "║item 0  item 2  ║\n"
            "║item 1  item 3  ║\n"
            "╚← ░░░░░░░░░░░░░→╝\n");

  // Two rows and columns of 8 cells: column 12 is in the second column and row 4 is its second
  // row, which gives 1 * 2 + 1 = 3. Right adds 2 for 5 and 7, and the third Right stays, as there
  // is no item 9.
  screen.Click({12, 4});
  EXPECT_EQ(Current(), 3);
  screen.Type({kKeyRight, kKeyRight, kKeyRight});
  EXPECT_EQ(Current(), 7);
  EXPECT_EQ(firstRow(), "item 4  item 6  \n");
  screen.Type({kKeyLeft, kKeyLeft});
  EXPECT_EQ(firstRow(), "item 2  item 4  \n");

  screen.Click({3, 5});
  EXPECT_EQ(firstRow(), "item 0  item 2  \n");
  screen.Click({15, 5});
  EXPECT_EQ(firstRow(), "item 4  item 6  \n");
  // The bar's range ends at the last column, so item 8 can stand alone at the left with blank
  // cells beside it.
  screen.Drag({10, 5}, {18, 5});
  EXPECT_EQ(firstRow(), "item 8          \n");
  EXPECT_EQ(Current(), 3);
}

TEST_P(ListBoxInUse, AListWithoutRowsOrAColumnWidthStillWorks) {
  const HWND flat = Add("LISTBOX", RectOfSize(20, 2, 12, 2), LBS_MULTICOLUMN | WS_VSCROLL);
  Fill(flat, Numbered(9));
  OpenList(LBS_MULTICOLUMN, Numbered(9));
  screen.Click({9, 4});
  // A column without a set width fills the ten cells inside. Right adds the five rows, from item 1
  // to item 6, and brings the second column into view.
  screen.Type({kKeyRight});
  EXPECT_EQ(Current(), 6);
  EXPECT_EQ(screen.Picture(RECT{3, 3, 12, 3}), "item 5    \n");

  SetFocus(flat);
  // The frame of this list leaves no row inside. The three keys together still end on a real item,
  // one above the last, 8.
  screen.Type({kKeyEnd, kKeyLeft, kKeyPageUp});
  EXPECT_EQ(Send(flat, LB_GETCURSEL), 7);
}

}  // namespace
}  // namespace orvex::test
