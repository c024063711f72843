// A capture that a press takes ends once no mouse button is down, whatever order they were let go
// in, and the next click goes where it is aimed.
#include <string>
#include <tuple>
#include <utility>

#include <orvex/menus.h>
#include <orvex/mouse.h>

#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

// CaseName uses these values as indexes, so a new holder needs its name at the same place there,
// besides a case in Make and an entry in the test values.
enum class Holder : BYTE {
  kList,
  kDroppedList,
  kScrollBar,
  kEdit,
  kMenu,
  kMovedWindow,
  kSizedWindow
};
enum class LetGo : BYTE { kLeftFirst, kRightFirst };

constexpr WORD kCommand = 7;
// A cell of the witness that no holder covers. The sized window comes nearest, growing to column
// 61 and row 16, and the witness starts at row 20.
constexpr POINT kOnWitness{62, 21};

class PressCapture : public ControlTest,
                     public testing::WithParamInterface<std::tuple<Holder, LetGo>> {
 protected:
  // Makes what takes the capture, and answers where the press starts and where it ends.
  std::pair<POINT, POINT> Make(Holder holder) {
    switch (holder) {
      case Holder::kList:
        Fill(Add("LISTBOX", RectOfSize(2, 2, 12, 7), LBS_NOTIFY), Numbered(5));
        return {{5, 3}, {5, 5}};
      case Holder::kDroppedList:
        Fill(Add("COMBOBOX", RectOfSize(2, 2, 12, 7), CBS_DROPDOWNLIST), Numbered(5));
        // Press and release share one cell, the right end of the box's top row, so the capture is
        // tested without any drag.
        return {{13, 2}, {13, 2}};
      case Holder::kScrollBar:
        Add("SCROLLBAR", RectOfSize(20, 2, 1, 8), SBS_VERT);
        // The press is on the lower arrow, in row 9, and ends on the track.
        return {{20, 9}, {20, 5}};
      case Holder::kEdit:
        Add("EDIT", RectOfSize(24, 2, 20, 3), WS_BORDER, "some text");
        return {{26, 3}, {30, 3}};
      case Holder::kMenu: {
        const HWND owner = recorder.Create(RectOfSize(40, 2, 30, 8), WS_OVERLAPPEDWINDOW);
        const HMENU bar = CreateMenu();
        const HMENU popup = CreateMenu();
        AppendMenu(popup, 0, kCommand, "~Open");
        AppendMenu(bar, MF_POPUP, popup, "~File");
        SetMenu(owner, bar);
        DrawMenuBar(owner);
        // Locate reads the screen, so the menu bar must be painted before it is searched.
        screen.Settle();
        const POINT file = screen.Locate("File");
        screen.MoveTo(file);
        // Two rows down, past the top line of the popup, is its first item, "Open".
        return {file, {file.x, file.y + 2}};
      }
      case Holder::kMovedWindow: {
        const HWND moved =
            recorder.Create(RectOfSize(40, 10, 20, 6), WS_OVERLAPPEDWINDOW | WS_DLGFRAME);
        screen.Settle();
        RECT rect;
        GetWindowRect(moved, &rect);
        // The press takes the window by its top row and carries it two columns right and one row
        // down.
        return {{rect.left + 8, rect.top}, {rect.left + 10, rect.top + 1}};
      }
      case Holder::kSizedWindow: {
        const HWND sized =
            recorder.Create(RectOfSize(40, 10, 20, 6), WS_OVERLAPPEDWINDOW | WS_THICKFRAME);
        screen.Settle();
        RECT rect;
        GetWindowRect(sized, &rect);
        // The press is on the bottom right corner, which is pulled outwards.
        return {{rect.right, rect.bottom}, {rect.right + 2, rect.bottom + 1}};
      }
    }
    return {};
  }

  // Stands by from the start to receive the last click, and records it as a window of the
  // recorder.
  HWND witness = recorder.Create(RectOfSize(60, 20, 10, 3), WS_CHILD, window);
};

// Joins the two names, such as "MenuRightFirst". They hold letters only, since GoogleTest accepts
// no spaces or dashes in the name of a case.
std::string CaseName(const testing::TestParamInfo<std::tuple<Holder, LetGo>>& info) {
  static constexpr const char* kHolders[] = {"List", "DroppedList", "ScrollBar",  "Edit",
                                             "Menu", "MovedWindow", "SizedWindow"};
  static constexpr const char* kOrders[] = {"LeftFirst", "RightFirst"};
  const auto [holder, order] = info.param;
  return std::string(kHolders[static_cast<int>(holder)]) + kOrders[static_cast<int>(order)];
}

INSTANTIATE_TEST_SUITE_P(Controls, PressCapture,
                         testing::Combine(testing::Values(Holder::kList, Holder::kDroppedList,
                                                          Holder::kScrollBar, Holder::kEdit,
                                                          Holder::kMenu, Holder::kMovedWindow,
                                                          Holder::kSizedWindow),
                                          testing::Values(LetGo::kLeftFirst, LetGo::kRightFirst)),
                         CaseName);

TEST_P(PressCapture, EndsWhenNoButtonIsDown) {
  const auto [holder, order] = GetParam();
  const auto [pressed, released] = Make(holder);
  screen.Press(pressed);
  screen.MoveTo(released);
  // Without a capture at this point the rest would pass and prove nothing, so the test stops here.
  ASSERT_NE(CaptureWindow, 0);
  // The left button is still down, so from here on both are held and the order of release matters.
  screen.Press(released, pc::kRightButton);
  // While the right button is held, the left one's release comes as the middle one's.
  const BYTE first = order == LetGo::kLeftFirst ? pc::kLeftButton : pc::kRightButton;
  screen.Release(released, first);
  // Taking the first button out of the pair leaves the other: with the left one first, the right
  // one remains.
  screen.Release(released, (pc::kLeftButton | pc::kRightButton) & ~first);
  EXPECT_EQ(CaptureWindow, 0);
  if (holder == Holder::kMenu) {
    // The pointer is on "Open" at both releases, yet the command must come exactly once.
    EXPECT_EQ(recorder.Take({WM_COMMAND}).size(), 1U) << "the release chooses where it is";
  }

  // The press that began the test may be in the log, so it is emptied for the next check to see
  // just the new click.
  recorder.Take();
  screen.Click(kOnWitness);
  // A capture left behind would draw this click to its holder, and the witness would get nothing.
  EXPECT_EQ(recorder.Take({WM_LBUTTONDOWN}),
            (Messages{{witness, WM_LBUTTONDOWN, MK_LBUTTON, ToLParam(kOnWitness)}}));
}

}  // namespace
}  // namespace orvex::test
