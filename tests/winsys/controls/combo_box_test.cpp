/*
 * Drives combo boxes with keys, mouse and messages, then checks that field, list, focus, mouse
 * capture and the screen around them agree. OpenCombo builds a box among other controls and keeps
 * a picture of the area below the field; ExpectClosed compares the screen with that picture, so a
 * list that leaves traces behind fails the test. A second fixture works in the plain window and
 * lets one allocation after another fail while the parent destroys windows in answer, to show that
 * a box is never left in pieces.
 */
#include "platform/pc/far_heap.h"
#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

// A box at column 2 that is 12 wide ends at column 13, where its arrow is.
constexpr POINT kArrow{13, 2};
constexpr RECT kBelowField{1, 3, 78, 23};  // without the frame, which follows the focus
// A filter for TakeCodes that leaves out selection and focus codes, so a test sees just drops and
// final choices.
const Words kChoiceCodes{CBN_DROPDOWN, LBN_DBLCLK};
constexpr int kListWord = 2;  // the class word that holds the list's handle

// A combo box on row 2, over a label and a button that its list covers when it drops.
class ComboBox : public HostedControlTest {
 protected:
  void OpenCombo(DWORD style, const RECT& rect = RectOfSize(2, 2, 12, 7)) {
    // The items are added out of order; CBS_SORT makes the list apple, fig, pear, plum, and the
    // rows and indexes in the tests rely on that.
    combo = Add("COMBOBOX", rect, style | CBS_SORT);
    Fill(combo, {"pear", "apple", "fig", "plum"});
    Add("STATIC", RectOfSize(2, 12, 16, 1), 0, "a label", kId + 1);
    if (style & CBS_DROPDOWN) Add("STATIC", RectOfSize(2, 4, 16, 1), 0, "under the list", kId + 1);
    button = Add("BUTTON", RectOfSize(30, 2, 6, 1), 0, "Go", kId + 2);
    Open(combo);
    // A box passes the focus on to its field, so the window that has it now is the field.
    field = GetFocus();
    covered = screen.Picture(kBelowField);
  }

  // A list row is 10 cells wide and the field 9. Plum with six blanks therefore matches only in
  // the list, not in a field that shows plum.
  [[nodiscard]] bool IsDropped() const { return screen.Shows("plum      "); }
  [[nodiscard]] std::string FieldRow() const { return screen.Picture(RECT{2, 2, 13, 2}); }

  void ExpectClosed(HWND focus) const {
    EXPECT_EQ(screen.Picture(kBelowField), covered);
    EXPECT_EQ(GetFocus(), focus);
    EXPECT_EQ(CaptureWindow, 0);
  }

  HWND combo = 0;
  HWND field = 0;
  HWND button = 0;
  std::string covered;
};
INSTANTIATE_TEST_SUITE_P(Controls, ComboBox, kBothHosts, HostName);

TEST_P(ComboBox, ASimpleOneCopiesItsListsItemIntoItsField) {
  OpenCombo(CBS_SIMPLE);
  screen.Type("kiwi");
  EXPECT_EQ(TextOf(combo), "kiwi");
  // F4 does nothing here, the first Down chooses apple and the second fig. Home stays in the
  // field; in the list it would have gone back to apple.
  screen.Type({kKeyF4, kKeyDown, kKeyDown, kKeyHome});
  EXPECT_EQ(screen.Picture(combo),
            "[fig      ] \n"
            "┌──────────┐\n"
            "│apple     ↑\n"
            "│fig        \n"
            "│pear      ░\n"
            "│plum      ↓\n"
            "└──────────┘\n");
  EXPECT_EQ(screen.At(kArrow).attr, kAttr);

  // The list's frame is on row 3 and its items are on rows 4 to 7, so row 6 is pear.
  screen.Click({5, 6});
  EXPECT_EQ(TextOf(combo), "pear");
  screen.DoubleClick({5, 7});
  EXPECT_EQ(TextOf(combo), "plum");
  EXPECT_EQ(GetFocus(), field);
  // The single click and F4 report neither code; only the double click does.
  EXPECT_EQ(TakeCodes(kChoiceCodes), Words{LBN_DBLCLK});
}

TEST_P(ComboBox, KeysChooseWhileTheListIsClosed) {
  OpenCombo(CBS_DROPDOWNLIST);
  // End chooses plum and Up then pear, which makes the two selection changes expected below. They
  // carry the box's own id and handle, not those of its list.
  screen.Type({kKeyEnd, kKeyUp});
  EXPECT_EQ(FieldRow(), "[pear     ]↓\n");
  EXPECT_EQ(screen.At({3, 2}).attr, ReversedAttr(kAttr));
  EXPECT_EQ(recorder.Take({WM_COMMAND}),
            Messages(2, {window, WM_COMMAND, kId, MAKELONG(combo, LBN_SELCHANGE)}));

  screen.Click({32, 2});
  EXPECT_EQ(screen.At({3, 2}).attr, kAttr);
  EXPECT_EQ(TakeCodes(), (Words{LBN_KILLFOCUS, BN_CLICKED}));
  screen.Click({5, 2});
  ExpectClosed(field);
}

TEST_P(ComboBox, KeysDropAndCloseTheList) {
  OpenCombo(CBS_DROPDOWN);
  // Dropping the list of an empty box makes apple current, so Down goes on to fig.
  screen.Type({kKeyF4, kKeyDown});
  EXPECT_EQ(screen.Picture(combo),
            "[fig      ]↓\n"
            "╔══════════╗\n"
            "║apple     ↑\n"
            "║fig        \n"
            "║pear      ░\n"
            "║plum      ↓\n"
            "╚══════════╝\n");
  EXPECT_EQ(TakeCodes(kChoiceCodes), Words{CBN_DROPDOWN});
  screen.Type({kKeyEscape});
  ExpectClosed(field);

  for (const WORD key : {kKeyF4, kKeyAltDown}) {
    screen.Type({key});
    EXPECT_TRUE(IsDropped());
    screen.Type({key});
    ExpectClosed(field);
  }
  // The p finds pear, the first item with that letter, and Tab closes the list with it chosen.
  // Only a dialog also moves the focus on to the button.
  screen.Type({kKeyF4, 'p', kKeyTab});
  ExpectClosed(InDialog() ? button : field);
  EXPECT_EQ(TextOf(combo), "pear");
}

TEST_P(ComboBox, TheMouseChoosesByClicksOrInOneDrag) {
  for (const DWORD style : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
    if (combo) DestroyWindow(combo);
    combo = Add("COMBOBOX", RectOfSize(2, 2, 12, 7), style);
    Fill(combo, {"apple", "fig", "pear", "plum"});
    // Open is called in the first round only, since in a dialog it starts the modal loop, which
    // keeps running for the second box. That box gets the focus from the click on its arrow.
    if (style == CBS_DROPDOWN) Open(combo);
    covered = screen.Picture(kBelowField);

    screen.Click(kArrow);
    screen.Click({5, 6});
    EXPECT_EQ(FieldRow(), "[pear     ]↓\n");
    // The press on the arrow drops the list and the release on row 5 chooses fig. Like the two
    // clicks before, this reports one drop and one choice.
    screen.Drag(kArrow, {5, 5});
    EXPECT_EQ(FieldRow(), "[fig      ]↓\n");
    EXPECT_EQ(TakeCodes(kChoiceCodes), (Words{CBN_DROPDOWN, LBN_DBLCLK, CBN_DROPDOWN, LBN_DBLCLK}));
    ExpectClosed(GetWindow(combo, GW_CHILD));
  }
}

TEST_P(ComboBox, TheArrowDropsTheListHoweverItWasClosed) {
  OpenCombo(CBS_DROPDOWNLIST);
  const std::function<void()> ways[] = {
      [this] { screen.Click(kArrow); },
      [this] { screen.Type({kKeyEscape}); },
      [this] {
        screen.Click({5, 2});
      },
      [this] { Send(combo, CB_SHOWDROPDOWN, FALSE); },
  };
  // Each way is followed by another drop, so state left over from one kind of closing would spoil
  // the next round.
  for (const auto& close : ways) {
    screen.Click(kArrow);
    EXPECT_TRUE(IsDropped());
    close();
    ExpectClosed(field);
  }
  screen.Click(kArrow);
  // Empties the recorder, so the codes below come from the click on the button alone.
  TakeCodes();
  screen.Click({32, 2});
  ExpectClosed(button);
  EXPECT_EQ(TakeCodes(), (Words{LBN_KILLFOCUS, BN_CLICKED}));
}

TEST_P(ComboBox, ADroppedListScrollsWithoutClosing) {
  OpenCombo(CBS_DROPDOWNLIST, RectOfSize(2, 2, 12, 6));
  screen.Click(kArrow);
  // One row less leaves three items in view, on rows 4 to 6. This click on the scroll bar moves
  // the list by one, which brings plum to row 6 for the next click.
  screen.Click({13, 6});
  screen.Click({5, 6});
  EXPECT_EQ(TextOf(combo), "plum");
  ExpectClosed(field);
}

TEST_P(ComboBox, AProgramsChoiceShowsAtOnceWhateverItsLength) {
  OpenCombo(CBS_DROPDOWNLIST | WS_BORDER | WS_VSCROLL);
  const std::string text(2000, 'z');
  // The inner call answers the index at which the sorted list put the text, and that index is then
  // made current. The field shows 9 of the 2000 letters, but its text stays whole.
  Send(combo, LB_SETCURSEL, Send(combo, LB_ADDSTRING, 0, text.c_str()));
  screen.Settle();
  EXPECT_EQ(FieldRow(), "[zzzzzzzzz]↓\n");
  EXPECT_EQ(TextOf(combo), text);
  Send(combo, LB_SELECTSTRING, -1, "f");
  EXPECT_EQ(TextOf(combo), "fig");
}

// A static field shows the list's current item or nothing; an edit field keeps what was typed.
TEST_P(ComboBox, AFieldNeverShowsAnItemThatTheListLost) {
  OpenCombo(CBS_DROPDOWNLIST);
  Send(combo, LB_SETCURSEL, 2);
  // The changes build on each other, starting with pear at index 2. In the third, apple goes from
  // above fig, so the current index drops from 1 to 0 while the field stays the same.
  const std::pair<std::function<void()>, std::string> changes[] = {
      {[this] { Send(combo, LB_DELETESTRING, 2); }, "plum"},  // the next item becomes current
      {[this] { Send(combo, LB_DELETESTRING, 2); }, "fig"},   // the last one: the one before
      {[this] { Send(combo, LB_DELETESTRING, 0); }, "fig"},
      {[this] { Send(combo, LB_SETCURSEL, -1); }, ""},
      {[this] { Send(combo, LB_SELECTSTRING, -1, "f"); }, "fig"},
      {[this] { Send(combo, LB_RESETCONTENT); }, ""},
  };
  for (const auto& [change, shown] : changes) {
    change();
    screen.Settle();
    EXPECT_EQ(TextOf(combo), shown);
    // Padding to the full nine cells also catches letters left over from a longer text, as when
    // fig follows plum.
    EXPECT_EQ(FieldRow(), "[" + shown + std::string(9 - shown.size(), ' ') + "]↓\n");
  }

  DestroyWindow(combo);
  combo = Add("COMBOBOX", RectOfSize(2, 2, 12, 7), CBS_DROPDOWN);
  Fill(combo, {"apple", "fig"});
  Open(combo);
  screen.Type("kiwi");
  Send(combo, LB_RESETCONTENT);
  screen.Settle();
  EXPECT_EQ(TextOf(combo), "kiwi");
}

TEST_P(ComboBox, TheListFollowsTheBoxAndDropsUpwardsAtTheBottom) {
  OpenCombo(CBS_DROPDOWN);
  screen.Type({kKeyF4});
  SetWindowPos(combo, 0, 40, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  // The list was dropped at the old place, so closing it after the move must bring back the label
  // there.
  screen.Type({kKeyEscape});
  EXPECT_TRUE(screen.Shows("under the list"));

  // The row comes first here: the box goes to row 22, column 40.
  WinSetPosition(combo, 22, 40);
  RedrawScreen();
  const std::string before = screen.Picture();
  screen.Type({kKeyF4});
  EXPECT_EQ(screen.Picture(RECT{40, 20, 51, 22}),
            "║plum      ↓\n"
            "╚══════════╝\n"
            "[apple    ]↓\n");
  // The list takes rows 16 to 21, with apple on row 17. The field already shows apple, so choosing
  // it must give back exactly the earlier screen.
  screen.Click({43, 17});
  EXPECT_EQ(screen.Picture(), before);

  screen.Type({kKeyF4, kKeyDown});
  screen.Click({32, 2});
  EXPECT_EQ(screen.Picture(RECT{40, 22, 51, 22}), "[fig      ]↓\n");
}

TEST_P(ComboBox, AMessageBoxOverADroppedListLeavesTheFocusInTheField) {
  OpenCombo(CBS_DROPDOWN);
  screen.Type({kKeyF4});
  // MessageBox does not return until it is answered, so it is started through the screen, which
  // leaves the test free to type the Enter that closes it.
  screen.Start([this] { MessageBox(parent, "Hello", nullptr, MB_OK); });
  screen.Type({kKeyEnter});
  ExpectClosed(field);
}

TEST_P(ComboBox, DestroyingItLeavesNoWindowAndNoSavedScreenBehind) {
  OpenCombo(CBS_DROPDOWN);
  const auto windowCount = [] {
    int count = 0;
    for (HWND hwnd = 1; hwnd < 64; ++hwnd) count += IsWindow(hwnd);
    return count;
  };
  const int windowsBefore = windowCount();
  // Three ends take turns, nine rounds each: destroyed while closed, while the arrow at column 51
  // is held down, and by the parent at the notification that the press causes.
  const std::function<void(HWND)> ends[] = {
      [](HWND closed) { DestroyWindow(closed); },
      [this](HWND held) {
        screen.Press({51, 2});
        DestroyWindow(held);
      },
      [this](HWND dropping) {
        SetFocus(dropping);
        // Lets the messages of the focus change pass before DestroyOn listens; otherwise one of
        // them could destroy the box before the press.
        screen.Settle();
        DestroyOn(WM_COMMAND, dropping);
        screen.Press({51, 2});
      },
  };
  // More rounds than the stack of saved screens has entries.
  for (int round = 0; round < 27; ++round) {
    const HWND other = Add("COMBOBOX", RectOfSize(40, 2, 12, 7), CBS_DROPDOWNLIST);
    ends[round % 3](other);
    screen.Release({51, 2});
    ASSERT_EQ(windowCount(), windowsBefore) << round;
    EXPECT_EQ(screen.Picture(kBelowField), covered);
    EXPECT_EQ(CaptureWindow, 0);
  }

  SetFocus(combo);
  screen.Type({kKeyF4});
  // Drops the messages recorded so far, so a WM_PAINT found afterwards can only come from closing
  // the list.
  recorder.Take();
  screen.Type({kKeyEscape});
  EXPECT_EQ(recorder.Take({WM_PAINT}), Messages{}) << "the screen was restored, not redrawn";
}

TEST_P(ComboBox, ItsClassWordsCannotTurnItOnAnotherWindow) {
  OpenCombo(CBS_DROPDOWN);
  const HWND stranger = Add("LISTBOX", RectOfSize(40, 2, 12, 7));
  // Each class word is overwritten with the handle of another window. The calls that follow must
  // neither fill that list box nor destroy it along with the combo box.
  for (int offset = 0; offset < 8; offset += 2) SetClassWord(combo, offset, stranger);
  Send(combo, LB_ADDSTRING, 0, "text");
  Send(combo, CB_SHOWDROPDOWN, TRUE);
  RepaintWindow(combo);
  DestroyWindow(combo);
  EXPECT_EQ(GetParent(stranger), parent);
  EXPECT_EQ(Items(stranger), Texts{});
}

class ComboBoxInWindow : public ControlTest {
 protected:
  // Fails the nth allocation from now, at which the parent gives memory back in its way. Answers
  // whether it was asked to.
  bool WhileShort(int nth, const std::function<void()>& call, std::function<void()> giveBack) {
    recorder.handler = [giveBack = std::move(giveBack)](const Message& got) {
      if (got.message != WM_COMPACTING) return std::optional<LRESULT>();
      giveBack();
      return std::optional<LRESULT>(1);
    };
    pc::FailAllocation(nth);
    call();
    const bool asked = pc::RefusedAllocations() > 0;
    pc::StopFailingAllocations();
    recorder.handler = nullptr;
    return asked;
  }

  static int WindowCount() {
    int count = 0;
    for (HWND hwnd = 1; hwnd < 64; ++hwnd) count += IsWindow(hwnd);
    return count;
  }
};

TEST_F(ComboBoxInWindow, OneThatItsParentDestroysForMemoryLeavesNoPartBehind) {
  HWND combo = 0;
  const auto create = [&] { combo = Add("COMBOBOX", RectOfSize(2, 2, 12, 7), CBS_DROPDOWN); };
  const auto destroyChildren = [this] {
    while (const HWND child = GetWindow(window, GW_CHILD)) DestroyWindow(child);
  };
  const int windowsBefore = WindowCount();
  create();
  // A combo box is made of several windows; this is how many one complete box adds.
  const int windowsOfOne = WindowCount() - windowsBefore;
  DestroyWindow(combo);

  // Each round fails a later allocation. The loop ends when creation no longer gets as far as the
  // nth one, so every allocation it makes has had its turn.
  for (int nth = 1;; ++nth) {
    if (!WhileShort(nth, create, destroyChildren)) break;
    // All or nothing: either the box exists with all its windows, or none of them is left.
    EXPECT_EQ(WindowCount(), windowsBefore + (IsWindow(combo) ? windowsOfOne : 0))
        << "allocation " << nth;
    DestroyWindow(combo);
  }
}

TEST_F(ComboBoxInWindow, ADropThatLosesTheListForMemoryLeavesTheBoxAsItWas) {
  for (int nth = 1;; ++nth) {
    const HWND combo = Add("COMBOBOX", RectOfSize(2, 2, 12, 7), CBS_DROPDOWNLIST);
    // The handle is read before the drop, since the list may be destroyed during it.
    const HWND list = GetClassWord(combo, kListWord);
    const auto drop = [combo] { SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0); };
    if (!WhileShort(nth, drop, [list] { DestroyWindow(list); })) break;
    if (!IsWindow(list)) {
      EXPECT_EQ(screen.Picture(combo), "[         ]↓\n") << "allocation " << nth;
    }
    DestroyWindow(combo);
  }
}

TEST_F(ComboBoxInWindow, ARequestForHelpClimbsFromTheFieldToTheParent) {
  SetFocus(Add("COMBOBOX", RectOfSize(2, 2, 12, 7), CBS_DROPDOWN));
  // Posted to the field, the request must pass through the box and reach the parent once, with its
  // parameters unchanged.
  PostMessage(GetFocus(), WM_HELP, 0, 0);
  screen.Settle();
  EXPECT_EQ(recorder.Take({WM_HELP}), (Messages{{window, WM_HELP, 0, 0}}));
}

}  // namespace
}  // namespace orvex::test
