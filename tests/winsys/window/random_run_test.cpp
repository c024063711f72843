// A program that does anything at any time, and whose procedures destroy windows as it goes.
#include <algorithm>
#include <random>

#include "tests/winsys/window/window_fixture.h"
#include "winsys/window/owner_map.h"

namespace orvex::test {
namespace {

// With DesktopWindow at 1, AnyWindow draws one of 13 handles, live or not. A step creates only
// when its handle is free, so once all 13 are live the steps only change windows.
constexpr HWND kLastHandle = 14;

// A window with the cells that it would own if it were alone.
struct Layer {
  HWND hwnd;
  RECT cells;
};

// WindowList has to run from front to back, since MapAgreesWithSearch takes the first layer that
// holds a cell as its owner. Hidden windows stay in the answer, with no cells.
std::vector<Layer> VisibleLayers() {
  std::vector<Layer> layers;
  for (const WINDOW* window = WindowList; window; window = window->next) {
    RECT cells = window->Has(WS_HIDDEN) ? EmptyRect : window->rcWindow;
    for (const WINDOW* up = window->parent; up; up = up->parent) {
      // A child shows only inside the client area of each ancestor, and not at all under a hidden
      // one, even when its own WS_HIDDEN is clear.
      cells = up->Has(WS_HIDDEN) ? EmptyRect : Intersection(cells, up->rcClient);
    }
    layers.push_back({window->hwnd, cells});
  }
  return layers;
}

testing::AssertionResult MapAgreesWithSearch() {
  const std::vector<Layer> layers = VisibleLayers();
  for (int row = 0; row < ScreenRows; ++row) {
    for (int col = 0; col < ScreenCols; ++col) {
      const auto front = std::ranges::find_if(layers, [=](const Layer& layer) {
        return layer.cells.Contains({col, row});
      });
      const HWND expected = front != layers.end() ? front->hwnd : DesktopWindow;
      if (CellOwner(row, col) != expected) {
        return testing::AssertionFailure() << "row " << row << ", column " << col << " belongs to "
                                           << CellOwner(row, col) << ", not " << expected;
      }
    }
  }
  return testing::AssertionSuccess();
}

class RandomRun : public WindowTest, public testing::WithParamInterface<int> {
 protected:
  // Both ends can come up: Between(-5, 40) takes a remainder from 0 to 45. The cast comes before
  // the addition because low may be negative.
  int Between(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  HWND AnyWindow() { return Between(DesktopWindow + 1, kLastHandle); }
  POINT AnyCell() { return {Between(0, ScreenCols - 1), Between(0, ScreenRows - 1)}; }

  // Off the screen, empty and negative ones among them.
  RECT AnyRect() { return {Between(-5, 40), Between(-3, 12), Between(20, 90), Between(8, 28)}; }

  void Create() {
    const HWND parent = AnyWindow();
    if (IsWindow(parent)) {
      recorder.Create(AnyRect(), WS_BORDER | WS_CHILD, parent);
    } else {
      recorder.Create(AnyRect(), kCaptioned | WS_MAXIMIZEBOX | WS_SHADOW);
    }
  }

  void Change(HWND hwnd) {
    const RECT rect = AnyRect();
    switch (Between(0, 11)) {
      case 0: MoveWindow(hwnd, rect.left, rect.top, rect.Width(), rect.Height(), TRUE); break;
      case 1: WinSetPosition(hwnd, rect.top, rect.left); break;
      case 2: WinSetSize(hwnd, rect.Height(), rect.Width()); break;
      case 3: ShowWindow(hwnd, Between(SW_HIDE, SW_RESTORE)); break;
      case 4: BringWindowToTop(hwnd); break;
      case 5: BringChainToTop(hwnd); break;
      case 6: SetFocus(hwnd); break;
      case 7: WinFocusAndRaise(hwnd); break;
      // For handle 2 both branches give the desktop. For others, hwnd - 1 may lie inside the tree
      // of hwnd, and SetParent then has to refuse.
      case 8: SetParent(hwnd, IsWindow(hwnd - 1) ? hwnd - 1 : DesktopWindow); break;
      case 9: EnableWindow(hwnd, Between(0, 3)); break;
      case 10: screen.Click(AnyCell()); break;
      default: DestroyWindow(hwnd);
    }
  }

 private:
  std::minstd_rand random_{static_cast<unsigned>(GetParam())};
};

TEST_P(RandomRun, KeepsTheOwnerMapAndTheRolesRight) {
  int ambushes = 0;
  recorder.handler = [&](const Message& message) {
    // About one message in 151 sets this off, in the middle of whatever call sent it. The message
    // goes on to its default processing even if its window is gone by then.
    if (Between(0, 150) == 0) ambushes += DestroyWindow(Between(0, 1) ? message.hwnd : AnyWindow());
    return std::optional<LRESULT>();
  };
  for (int step = 0; step < 600; ++step) {
    if (const HWND hwnd = AnyWindow(); IsWindow(hwnd)) {
      Change(hwnd);
    } else {
      Create();
    }
    recorder.Take();
    ASSERT_TRUE(MapAgreesWithSearch()) << "after step " << step;
    for (const HWND role : {FocusWindow, ActiveWindow}) {
      ASSERT_TRUE(role == 0 || IsWindow(role)) << "after step " << step;
    }
  }
  // Fewer than six would mean that the run hardly tried destruction from inside a procedure.
  EXPECT_GT(ambushes, 5);
}

// Seed 0 would repeat the run of 1, because minstd_rand replaces a zero state with 1.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Values(1, 2, 3));

}  // namespace
}  // namespace orvex::test
