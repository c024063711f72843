// List boxes as programs drive them.
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "platform/pc/far_heap.h"
#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

class ListBox : public ControlTest {
 protected:
  // Ten columns by three rows inside its frame.
  HWND AddList(DWORD style, const Texts& texts = {}) {
    const HWND list = Add("LISTBOX", RectOfSize(2, 2, 12, 5), style);
    Fill(list, texts);
    return list;
  }

  static std::vector<int> Selected(HWND list, int maximum = 10) {
    std::vector<int> indexes(maximum);
    // The reply is the number of indexes written, so the vector shrinks to it. This works for
    // lists with LBS_MULTIPLESEL; a single-selection list answers LB_ERR, which is no length.
    indexes.resize(Send(list, LB_GETSELITEMS, maximum, ToLParam(indexes.data())));
    return indexes;
  }
};

TEST_F(ListBox, AddingSortsByCharacterCodeAndInsertingNever) {
  // "\x80" sorts last, so characters count as unsigned codes, and capitals come before small
  // letters.
  const HWND list = AddList(LBS_SORT, {"b", "\x80", "A", "a", "B"});
  // An equal text goes before the one already there. Index 70 lies beyond the six items and means
  // the end, so the reply is 6. The "z" at 1 stays where it was put, although the list sorts.
  EXPECT_EQ(Send(list, LB_ADDSTRING, 0, "A"), 0);
  EXPECT_EQ(Send(list, LB_INSERTSTRING, 70, "0"), 6);
  EXPECT_EQ(Send(list, LB_INSERTSTRING, 1, "z"), 1);
  EXPECT_EQ(Items(list), (Texts{"A", "z", "A", "B", "a", "b", "\x80", "0"}));
}

TEST_F(ListBox, AnAddedItemGoesBeforeTheFirstThatIsNotLessInOrderOrOutOfIt) {
  const HWND list = AddList(LBS_SORT | LBS_NOREDRAW);
  Texts expected;
  // The fixed seed makes each run take the same steps, so a failure can be repeated with the step
  // number it prints.
  std::mt19937 random(1);
  for (int step = 0; step < 3000; ++step) {
    const std::string text(1, static_cast<char>('a' + random() % 12));
    const int index = static_cast<int>(random() % (expected.size() + 1));
    // One step in ten puts a text anywhere and so breaks the order. From then on a binary search
    // could miss the first item that is not less, which the plain search in the model below finds.
    if (random() % 10 == 0) {
      Send(list, LB_INSERTSTRING, index, text.c_str());
      expected.insert(expected.begin() + index, text);
    } else if (random() % 16 < expected.size()) {
      // The index may equal the size. Such a deletion answers 0 and must change nothing, so the
      // model drops an item only when the list reports that it did. The condition above makes
      // deletions likelier as the list grows, which keeps it short.
      if (Send(list, LB_DELETESTRING, index)) expected.erase(expected.begin() + index);
    } else {
      // Twelve letters give many duplicates, and a new one must go before its equals.
      const auto place = std::ranges::find_if(expected, [&](auto& item) { return item >= text; });
      ASSERT_EQ(Send(list, LB_ADDSTRING, 0, text.c_str()), place - expected.begin()) << step;
      expected.insert(place, text);
    }
  }
  EXPECT_EQ(Items(list), expected);
}

TEST_F(ListBox, AddingClearsTheSelectionAndScrollsToTheTop) {
  const HWND single = AddList(0, Numbered(9));
  Send(single, LB_SETCURSEL, 8);
  // The view scrolls just far enough to show item 8 in the last of its three rows: 8 - 2 = 6.
  EXPECT_EQ(Send(single, LB_GETTOPINDEX), 6);
  Send(single, LB_ADDSTRING, 0, "more");
  EXPECT_EQ(Send(single, LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(Send(single, LB_GETTOPINDEX), 0);

  const HWND multiple = AddList(LBS_MULTIPLESEL, Numbered(3));
  // The index -1 means the whole list.
  Send(multiple, LB_SETSEL, TRUE, -1);
  EXPECT_EQ(Send(multiple, LB_GETSELCOUNT), 3);
  Send(multiple, LB_ADDSTRING, 0, "more");
  EXPECT_EQ(Send(multiple, LB_GETSELCOUNT), 0);
}

TEST_F(ListBox, DeletingKeepsTheCurrentItemOrTakesItsNeighbour) {
  // In turn: the last item is current and goes, so the one before it takes over; an earlier item
  // goes, so the index drops by one; the current item goes and the next slides into its index; a
  // later item goes; index 5 does not exist, so nothing changes; the list becomes empty; nothing
  // was current.
  const struct {
    int count, current, deleted, currentAfter;
  } cases[] = {{5, 4, 4, 3}, {5, 4, 2, 3},      {5, 2, 2, 2},      {5, 1, 3, 1},
               {5, 1, 5, 1}, {1, 0, 0, LB_ERR}, {1, -1, 0, LB_ERR}};
  for (const auto& [count, current, deleted, currentAfter] : cases) {
    const HWND list = AddList(0, Numbered(count));
    Send(list, LB_SETCURSEL, current);
    EXPECT_EQ(Send(list, LB_DELETESTRING, deleted), deleted < count);
    EXPECT_EQ(Send(list, LB_GETCURSEL), currentAfter) << current << " less " << deleted;
  }
}

TEST_F(ListBox, InsertingBeforeTheCurrentItemKeepsItCurrent) {
  // An insertion at or before index 2 pushes the current item to 3. One behind it, or at -1 or 9,
  // leaves the index alone.
  for (const auto& [at, currentAfter] : {std::pair{0, 3}, {2, 3}, {3, 2}, {-1, 2}, {9, 2}}) {
    const HWND list = AddList(0, Numbered(5));
    Send(list, LB_SETCURSEL, 2);
    Send(list, LB_INSERTSTRING, at, "new");
    EXPECT_EQ(Send(list, LB_GETCURSEL), currentAfter) << "inserted at " << at;
    // The window text of a list is the text of its current item, so this proves that the same item
    // is current and not merely an index that looks right.
    EXPECT_EQ(TextOf(list), "item 2");
  }
}

TEST_F(ListBox, DeletingPullsTheViewBackToTheItemsThatRemain) {
  const HWND list = AddList(0, Numbered(9));
  Send(list, LB_SETTOPINDEX, 8);
  Send(list, LB_DELETESTRING, 8);
  // Eight items are left and three rows fit, so the view can start no later than 8 - 3 = 5. With
  // two left it starts at 0 and the last row is blank.
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 5);
  EXPECT_EQ(screen.Picture(RECT{3, 3, 12, 5}), "item 5    \nitem 6    \nitem 7    \n");
  for (int deleted = 0; deleted < 6; ++deleted) Send(list, LB_DELETESTRING, 0);
  EXPECT_EQ(Send(list, LB_GETTOPINDEX), 0);
  EXPECT_EQ(screen.Picture(RECT{3, 3, 12, 5}), "item 6    \nitem 7    \n          \n");

  const HWND columns = Add("LISTBOX", RectOfSize(20, 2, 12, 5), LBS_MULTICOLUMN);
  Fill(columns, Numbered(9));
  Send(columns, LB_SETCOLUMNWIDTH, 7);
  Send(columns, LB_SETCURSEL, 8);
  // Three rows put items 6 to 8 in a third column. Once they are gone the view must go back to the
  // second, or it would show nothing.
  for (const int index : {8, 7, 6}) Send(columns, LB_DELETESTRING, index);
  EXPECT_EQ(screen.Picture(RECT{21, 3, 30, 5}), "item 3    \nitem 4    \nitem 5    \n");
}

TEST_F(ListBox, ASearchIgnoresCaseAndDoesNotWrap) {
  const HWND list = AddList(0, {"apple", "apricot", "banana", "Apex"});
  // The search starts behind the index given, so -1 includes item 0. From 1 it finds "Apex" at 3,
  // and from 2 it passes over "banana" itself and does not return to the top.
  EXPECT_EQ(Send(list, LB_FINDSTRING, -1, "AP"), 0);
  EXPECT_EQ(Send(list, LB_FINDSTRING, 1, "ap"), 3);
  EXPECT_EQ(Send(list, LB_FINDSTRING, 2, "b"), LB_ERR);
  // An item must start with the whole text sought: "apple" does not match "apples".
  EXPECT_EQ(Send(list, LB_FINDSTRING, -1, "apples"), LB_ERR);

  EXPECT_EQ(Send(list, LB_SELECTSTRING, -1, "ban"), 2);
  // A failed LB_SELECTSTRING leaves the selection as it was, so "banana" stays current and
  // highlighted.
  EXPECT_EQ(Send(list, LB_SELECTSTRING, -1, "x"), LB_ERR);
  EXPECT_EQ(TextOf(list), "banana");
  EXPECT_EQ(screen.At(screen.Locate("banana")).attr, ReversedAttr(kAttr));

  std::array<char, 4> buffer{};
  // Four bytes hold three characters and the closing zero, and the reply counts the characters.
  // With a size of 0 nothing is written, so "ban" is still there afterwards.
  EXPECT_EQ(GetWindowText(list, buffer.data(), buffer.size()), 3);
  EXPECT_EQ(GetWindowText(list, buffer.data(), 0), 0);
  EXPECT_STREQ(buffer.data(), "ban");
}

TEST_F(ListBox, MissingItemsAndTheWrongKindOfListAreErrors) {
  const HWND single = AddList(0, {"a"});
  for (const WORD message :
       {LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_SETTOPINDEX, LB_GETITEMDATA, LB_SETITEMDATA}) {
    // With one item, 1 is the first index past the end.
    EXPECT_EQ(Send(single, message, 1), LB_ERR) << message;
    EXPECT_EQ(Send(single, message, -2), LB_ERR) << message;
  }
  // These messages need a style that this list lacks: several selections, tab stops or columns.
  // The last check is the reverse, as LB_SELECTSTRING refuses a list with LBS_MULTIPLESEL.
  for (const WORD message : {LB_SETSEL, LB_SELITEMRANGE, LB_GETSELCOUNT, LB_GETSELITEMS,
                             LB_SETTABSTOPS, LB_SETCOLUMNWIDTH}) {
    EXPECT_EQ(Send(single, message, 1), LB_ERR) << message;
  }
  EXPECT_EQ(Send(AddList(LBS_MULTIPLESEL, {"a"}), LB_SELECTSTRING, -1, "a"), LB_ERR);
}

TEST_F(ListBox, SeveralItemsCanBeSelected) {
  const HWND list = AddList(LBS_MULTIPLESEL, Numbered(8));
  // The low word is the first item and the high word the last. An end past the list is cut to item
  // 7, so 2 to 7 are selected, and taking out 3 to 5 leaves 2, 6 and 7.
  Send(list, LB_SELITEMRANGE, TRUE, MAKELONG(2, 0xFFFF));
  EXPECT_EQ(screen.At(screen.Locate("item 2")).attr, ReversedAttr(kAttr));
  Send(list, LB_SELITEMRANGE, FALSE, MAKELONG(3, 5));
  // Here LB_SETCURSEL adds item 0 to the selection and does not replace it, and LB_GETCURSEL has
  // no single answer to give.
  Send(list, LB_SETCURSEL, 0);
  EXPECT_EQ(Selected(list), (std::vector{0, 2, 6, 7}));
  EXPECT_EQ(Selected(list, 2), (std::vector{0, 2}));
  EXPECT_EQ(Send(list, LB_GETCURSEL), LB_ERR);

  // The flags move with their items: 2, 6 and 7 become 1, 5 and 6.
  Send(list, LB_DELETESTRING, 1);
  EXPECT_EQ(Selected(list), (std::vector{0, 1, 5, 6}));
}

TEST_F(ListBox, ItHoldsNoMoreItemsThanAnIndexCanName) {
  const HWND list = AddList(LBS_NOTIFY | LBS_NOREDRAW, Texts(32767, "x"));
  EXPECT_EQ(Send(list, LB_ADDSTRING, 0, "y"), LB_ERRSPACE);
  // The refusal reaches the owner as a code besides the reply. It is the sole code in the log, so
  // the additions before it sent none.
  EXPECT_EQ(TakeCodes(), Words{LBN_ERRSPACE});
  EXPECT_EQ(Send(list, LB_GETCOUNT), 32767);
}

// Each allocation may have the owner give memory back: by destroying the list, after which it keeps
// nothing and reports the failure, or by deleting items, among which a new one is then sorted.
TEST_F(ListBox, WhatTheOwnerDoesForMemoryLeavesTheListSound) {
  // Runs `call` with its nth allocation refused, while the owner answers WM_COMPACTING with
  // `giveBack`. The result is empty if no allocation was refused, which means that the call makes
  // fewer than `nth`; the loops below use that as their end. The failing and the handler are
  // switched off before returning, so the checks and the next setup run undisturbed.
  const auto whileShort = [this](int nth, const std::function<LRESULT()>& call,
                                 std::function<void()> giveBack) {
    recorder.handler = [giveBack = std::move(giveBack)](const Message& got) {
      // Both returns must have the same type for the lambda's result to be deduced, hence the
      // spelled-out empty optional.
      if (got.message != WM_COMPACTING) return std::optional<LRESULT>();
      giveBack();
      return std::optional<LRESULT>(1);
    };
    pc::FailAllocation(nth);
    const LRESULT reply = call();
    const bool asked = pc::RefusedAllocations() > 0;
    pc::StopFailingAllocations();
    recorder.handler = nullptr;
    return asked ? std::optional(reply) : std::nullopt;
  };

  // The messages are all sent with the size of this array, 2, as wParam: the count for
  // LB_SETTABSTOPS and the index for LB_INSERTSTRING.
  const std::array stops{4, 8};
  const struct {
    DWORD style;
    WORD message;
    LPARAM lParam;
    LRESULT reply;
    const char* className = "LISTBOX";
  } cases[] = {
      {LBS_SORT | LBS_NOREDRAW, LB_ADDSTRING, ToLParam("b"), LB_ERRSPACE},
      {LBS_NOREDRAW, LB_ADDSTRING, ToLParam("b"), LB_ERRSPACE},
      {LBS_SORT | LBS_NOREDRAW, LB_INSERTSTRING, ToLParam("b"), LB_ERRSPACE},
      {LBS_OWNERDRAW | LBS_SORT | LBS_NOREDRAW, LB_ADDSTRING, 7, LB_ERRSPACE},
      {LBS_OWNERDRAW | LBS_HASSTRINGS | LBS_NOREDRAW, LB_INSERTSTRING, ToLParam("b"), LB_ERRSPACE},
      {LBS_OWNERDRAW | LBS_NOREDRAW, LB_INSERTSTRING, 7, LB_ERRSPACE},
      // A closed list is hidden, so it paints nothing that would ask for memory afterwards.
      {CBS_DROPDOWNLIST | CBS_SORT, LB_ADDSTRING, ToLParam("b"), LB_ERRSPACE, "COMBOBOX"},
      {CBS_DROPDOWN, LB_INSERTSTRING, ToLParam("b"), LB_ERRSPACE, "COMBOBOX"},
      {LBS_USETABSTOPS | LBS_NOREDRAW, LB_SETTABSTOPS, ToLParam(stops.data()), 0}};
  for (const auto& test : cases) {
    for (int nth = 1;; ++nth) {
      // The list is made before the failing starts, so `nth` counts only allocations of the
      // message itself. Each round needs a new one, since the owner destroys it.
      const HWND list = Add(test.className, RectOfSize(2, 2, 12, 5), test.style);
      const auto call = [&] { return Send(list, test.message, stops.size(), test.lParam); };
      const auto reply = whileShort(nth, call, [list] { DestroyWindow(list); });
      if (!reply) break;
      EXPECT_EQ(*reply, test.reply) << "allocation " << nth << " for message " << test.message;
    }
  }

  const Texts letters{"a", "c", "d", "e", "f", "g", "h", "i"};
  for (int nth = 1;; ++nth) {
    const HWND list = AddList(LBS_SORT | LBS_NOREDRAW, letters);
    const auto add = [list] { return Send(list, LB_ADDSTRING, 0, "b"); };
    // Deleting "a" moves the others up while "b" is on its way in. A place worked out beforehand,
    // 1, would now put it behind "c"; the right one is 0.
    const auto got = whileShort(nth, add, [list] { Send(list, LB_DELETESTRING, 0); });
    if (!got) break;
    EXPECT_EQ(*got, 0) << "allocation " << nth;
    EXPECT_EQ(Items(list), (Texts{"b", "c", "d", "e", "f", "g", "h", "i"}));
    DestroyWindow(list);
  }
}

TEST_F(ListBox, TextsAreShownAsTheyAreWithTabsAtTheStops) {
  const HWND list = AddList(LBS_USETABSTOPS, {"a\tb\tc\td", "LONG~1.TXT", std::string(500, 'x')});
  // Sets the stops, checks the reply and returns the first row as painted with them.
  const auto firstRowWith = [&](const std::vector<int>& stops, int reply) {
    EXPECT_EQ(Send(list, LB_SETTABSTOPS, stops.size(), ToLParam(stops.data())), reply);
    RepaintWindow(list);
    return screen.Picture(RECT{3, 3, 12, 3});
  };
  // A single stop repeats: 3, 6, 9.
  EXPECT_EQ(firstRowWith({3}, 1), "a  b  c  d\n");
  // The letters stand at 0, 4, 7 and 9. In the next call the 4 behind the zero goes unused, and
  // each tab becomes one blank, as with no stops at all.
  EXPECT_EQ(firstRowWith({4, 7, 0, 9}, 1), "a   b  c d\n");
  EXPECT_EQ(firstRowWith({0, 4}, 1), "a b c d   \n");
  EXPECT_EQ(firstRowWith({}, 0), "a b c d   \n");
  EXPECT_EQ(firstRowWith({0}, 0), "a b c d   \n");
  EXPECT_EQ(Send(list, LB_SETTABSTOPS, 2), 0);  // a count without its array
  // The tilde, which marks a letter in menu texts, is shown like other characters here, and the
  // long text is cut at the frame.
  EXPECT_EQ(screen.Picture(RECT{2, 4, 13, 5}), "│LONG~1.TXT│\n│xxxxxxxxxx│\n");
}

TEST_F(ListBox, NothingIsPaintedWhileRedrawingIsOff) {
  const HWND list = AddList(0, {"old"});
  Send(list, WM_SETREDRAW, FALSE);
  Send(list, LB_RESETCONTENT);
  Fill(list, {"new"});
  Send(list, LB_SETCURSEL, 0);
  EXPECT_TRUE(screen.Shows("old"));
  // Turning redrawing on again is enough to paint the new content; no call to repaint follows.
  Send(list, WM_SETREDRAW, TRUE);
  EXPECT_TRUE(screen.Shows("new"));
}

TEST_F(ListBox, ANewColumnWidthShowsEvenWhileRedrawingIsOff) {
  const HWND list = AddList(LBS_MULTICOLUMN, {"a", "b", "c", "d"});
  Send(list, WM_SETREDRAW, FALSE);
  Send(list, LB_SETCOLUMNWIDTH, 4);
  // Three rows fit, so "d" heads the second column, four cells from the left.
  EXPECT_EQ(screen.Picture(RECT{3, 3, 12, 5}), "a   d     \nb         \nc         \n");
}

TEST_F(ListBox, ItsScrollBarFollowsItsSize) {
  const HWND list = AddList(WS_VSCROLL, Numbered(9));
  MoveWindow(list, 20, 4, 9, 6, TRUE);
  // Four rows fit after the move, so 5 is the last possible top item, and the thumb is at the
  // lower end of its two track cells.
  Send(list, LB_SETTOPINDEX, 5);
  EXPECT_EQ(screen.Picture(list),
            "┌───────┐\n"
            "│item 5 ↑\n"
            "│item 6 ░\n"
            "│item 7  \n"
            "│item 8 ↓\n"
            "└───────┘\n");
}

// The owner sorts the values downwards, and draws them with marks for their states.
class OwnerDrawnList : public ListBox {
 protected:
  OwnerDrawnList() {
    // The handler is set in the constructor's body, once the members it uses are built. It draws
    // or records first and destroys the list afterwards, so a fatal message still leaves its trace
    // in `deleted`.
    recorder.handler = [this](const Message& got) -> std::optional<LRESULT> {
      if (got.message == WM_DRAWITEM) Draw(*FromLParam<DRAWITEMSTRUCT>(got.lParam));
      if (got.message == WM_DELETEITEM) {
        const auto& notice = *FromLParam<DELETEITEMSTRUCT>(got.lParam);
        deleted.emplace_back(notice.itemID, notice.itemData);
      }
      if (got.message == fatalMessage) DestroyWindow(list);
      if (got.message != WM_COMPAREITEM) return std::nullopt;
      const auto& request = *FromLParam<COMPAREITEMSTRUCT>(got.lParam);
      // A negative answer puts the first value first: 30 against 20 gives 20 - 30 = -10, so 30
      // stands above 20.
      return request.itemData2 - request.itemData1;
    };
    for (const int value : {20, 30, 10}) Send(list, LB_ADDSTRING, 0, value);
  }

  static void Draw(const DRAWITEMSTRUCT& request) {
    // Writes the index, the value and the states, such as "1=20sf" for a selected item with the
    // focus.
    const std::string text = std::to_string(request.itemID) + "=" +
                             std::to_string(request.itemData) +
                             (request.itemState & ODS_SELECTED ? "s" : " ") +
                             (request.itemState & ODS_FOCUS ? "f" : " ");
    TextOut(request.hDC, request.rcItem.left, request.rcItem.top, text.c_str(), text.size());
  }

  using Deleted = std::vector<std::pair<int, LPARAM>>;
  HWND list = AddList(LBS_OWNERDRAW | LBS_SORT);
  Deleted deleted;
  // While this is empty it equals no message, so the list lives on.
  std::optional<WORD> fatalMessage;
};

TEST_F(OwnerDrawnList, TheOwnerSortsDrawsAndReleasesTheValues) {
  Send(list, LB_SETCURSEL, 0);
  // In a list without strings the value itself is sought, and LB_GETTEXT has nothing to give.
  EXPECT_EQ(Send(list, LB_SELECTSTRING, -1, 20), 1);
  EXPECT_EQ(screen.Picture(RECT{3, 3, 8, 5}), "0=30  \n1=20sf\n2=10  \n");
  // Draw sets no colours, so the reversed ones do not come from the owner.
  EXPECT_EQ(screen.At({3, 4}).attr, ReversedAttr(kAttr));
  EXPECT_EQ(Send(list, LB_GETTEXT, 0), LB_ERR);

  Send(list, LB_DELETESTRING, 1);
  DestroyWindow(list);
  // Once 20 is gone, 10 has moved from index 2 to 1, and that is the index its notice carries.
  EXPECT_EQ(deleted, (Deleted{{1, 20}, {0, 30}, {1, 10}}));
}

TEST_F(OwnerDrawnList, EachValueIsReleasedOnceIfTheOwnerDestroysTheListMeanwhile) {
  fatalMessage = WM_DELETEITEM;
  Send(list, LB_DELETESTRING, 1);
  // The list is destroyed inside the notice for 20. The others follow from within, and 10 still
  // has index 2 because the gap is not closed yet. 20 must not be reported again.
  EXPECT_EQ(deleted, (Deleted{{1, 20}, {0, 30}, {2, 10}}));
}

TEST_F(OwnerDrawnList, TheOwnerMayDestroyTheListWhileItDraws) {
  fatalMessage = WM_DRAWITEM;
  RepaintWindow(list);
  // The first item was drawn before the list went, so its text must be gone too, and no further
  // item may be painted.
  EXPECT_FALSE(screen.Shows("="));
}

TEST_F(OwnerDrawnList, AnInsertionFailsIfTheOwnerDestroysTheListWhileItCompares) {
  fatalMessage = WM_COMPAREITEM;
  EXPECT_EQ(Send(list, LB_ADDSTRING, 0, 5), LB_ERRSPACE);
  // The three stored values are released. The 5 never got in, so there is no notice for it.
  EXPECT_EQ(deleted.size(), 3U);
}

TEST_F(ListBox, AnOwnerDrawnListWithStringsHandsOverItsTexts) {
  std::string drawn;
  recorder.handler = [&](const Message& got) {
    if (got.message == WM_DRAWITEM) {
      drawn = FromLParam<const char>(FromLParam<DRAWITEMSTRUCT>(got.lParam)->itemData);
    }
    return std::nullopt;
  };
  const HWND list = AddList(LBS_OWNERDRAW | LBS_HASSTRINGS, {"text"});
  // The value set for an item is kept apart from its text: LB_GETITEMDATA returns it, while
  // `drawn` still holds the text.
  Send(list, LB_SETITEMDATA, 0, ToLParam(&drawn));
  EXPECT_EQ(drawn, "text");
  EXPECT_EQ(Send(list, LB_GETITEMDATA, 0), ToLParam(&drawn));
}

}  // namespace
}  // namespace orvex::test
