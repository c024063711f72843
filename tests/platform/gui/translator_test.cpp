// What a GUI build is told and answered, where the programs' scenarios cannot see it.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

#include <orvex/colors.h>
#include <orvex_gui.h>

#include "tests/support/screen.h"

// The stand-in refers to it. These tests run under the fixture's message loop instead.
int WinMain(orvex::gui::HINSTANCE /*instance*/, orvex::gui::HINSTANCE /*previousInstance*/,
            const char* /*commandLine*/, int /*show*/) {
  return 0;
}

namespace orvex::gui {
namespace {

// The parameters that each message last came with.
std::map<WORD, std::pair<WPARAM, LPARAM>> Received;

LRESULT Record(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  // Entries last as long as the process. Absence must be tested with contains(), since the
  // subscript adds an entry of zeros.
  Received[message] = {wParam, lParam};
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class Translator : public testing::Test {
 protected:
  // Its client area is 18 x 6 cells, from (11, 3).
  static HWND ShowWindowWith(HBRUSH background) {
    const WNDCLASS wc{.lpfnWndProc = Record, .lpszClassName = "Probe", .hbrBackground = background};
    EXPECT_TRUE(RegisterClass(&wc));
    // In cells of 8 x 16 pixels this is a window of 20 x 8 cells at (10, 2). The frame takes one
    // cell on each side, which gives the client area above.
    return CreateWindow("Probe", "Probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 80, 32, 160, 128, 0, 0,
                        0, nullptr);
  }

  test::Screen screen;
};

TEST_F(Translator, AWindowHearsOfPixelsAndVirtualKeysUnderThePlatformsNumbers) {
  const HWND hwnd = ShowWindowWith(GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 400);
  // 18 x 6 cells are 144 x 96 pixels.
  EXPECT_EQ(Received[WM_SIZE].second, MAKELONG(144, 96));
  EXPECT_TRUE(Received.contains(0x000F));

  screen.Click({13, 4});
  // Mouse positions count from the client area: cell (13, 4) less (11, 3) is (2, 1), or pixel (16,
  // 16).
  EXPECT_EQ(Received[0x0202].second, MAKELONG(16, 16));
  screen.Type({kKeyShiftDelete});
  EXPECT_EQ(Received[0x0101].first, VK_DELETE);

  // Orvex's WM_ACTIVATE, which the clicks brought, has this number.
  EXPECT_FALSE(Received.contains(0x0002));
  DestroyWindow(hwnd);
  EXPECT_TRUE(Received.contains(0x0002));
}

TEST_F(Translator, ControlsReportInThePlatformsCodes) {
  const HWND hwnd = ShowWindowWith(0);
  const HWND edit = CreateWindow("EDIT", "", 0x50B000C4, 0, 0, 80, 96, hwnd, 7, 0, nullptr);
  SetFocus(edit);
  screen.Type("one\rtwo!");
  // The first parameter is the control's number, 7, as given to CreateWindow. The second holds the
  // edit's handle in its low word and the code in its high word.
  EXPECT_EQ(Received[0x0111], std::pair(WPARAM{7}, LPARAM{MAKELONG(edit, 0x0300)}));

  const HANDLE text = SendMessage(edit, EM_GETHANDLE, 0, 0);
  // The typed return is stored as a pair, "\r\n".
  EXPECT_STREQ(LocalLock(text), "one\r\ntwo!");
  // FALSE means that the last lock is gone.
  EXPECT_FALSE(LocalUnlock(text));
}

TEST_F(Translator, ASystemColourServesAsABackground) {
  // This COLOR_WINDOW is Orvex's own constant; the next line uses the one of the GUI header. The
  // background is the high digit of 0x20, so 2 is expected.
  SetSysAttr(0, orvex::COLOR_WINDOW, 0x20);
  // The one is added because a brush of 0 means no background.
  ShowWindowWith(COLOR_WINDOW + 1);
  EXPECT_EQ(Background(screen.At({15, 5}).attr), 2);
}

TEST_F(Translator, ABlockCannotBeFreedWhileItIsLocked) {
  const HANDLE block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 16);
  EXPECT_STREQ(GlobalLock(block), "");
  GlobalLock(block);
  // Two locks need two unlocks. TRUE says that one is left, and GlobalFree then refuses by
  // returning the handle; after the second unlock it returns 0.
  EXPECT_TRUE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GlobalFree(block), 0);
  EXPECT_EQ(GlobalLock(block), nullptr);
  // 0x10000 is one more than 16 bits can hold.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x10000), 0);
}

// Each number makes a function of its own, so the reply tells which one was reached.
template <int kReply>
BOOL Answer(HWND /*dialog*/, WORD /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return kReply;
}

TEST_F(Translator, EachProcedureInstanceLeadsToItsOwnProcedureAndFreedOnesAreUsedAgain) {
  // The braces evaluate the calls from left to right, so instances[n] leads to the procedure that
  // answers n.
  const auto instances = []<int... kReplies>(std::integer_sequence<int, kReplies...>) {
    return std::array{MakeProcInstance(Answer<kReplies>, 1)...};
  }
  (std::make_integer_sequence<int, 16>());
  // The sixteen above use up the supply, so a seventeenth gets null until one is freed.
  EXPECT_EQ(MakeProcInstance(Answer<99>, 1), nullptr);

  FreeProcInstance(instances[3]);
  EXPECT_EQ(MakeProcInstance(Answer<99>, 1)(0, 0, 0, 0), 99);
  // The neighbour of the reused instance must still lead to its own procedure.
  EXPECT_EQ(instances[4](0, 0, 0, 0), 4);
}

}  // namespace
}  // namespace orvex::gui
