/*
 * Draws STATIC, BOX, ICON and group box windows on a text screen and compares the characters and
 * colours of its cells. Each test creates its windows through Add, then reads them back with
 * Picture for a block of cells or At for one. Windows made later stand in front of the earlier
 * ones, so the order of the Add calls decides which of two overlapping windows shows.
 */
#include "tests/winsys/controls/control_host.h"

namespace orvex::test {
namespace {

using Static = ControlTest;

TEST_F(Static, TextWrapsAtBlanks) {
  const struct {
    const char* text;
    DWORD style;
    const char* picture;
  } cases[] = {
      {"Press any key to go on", SS_LEFT, "Press any \n key to go\n on       \n"},
      {"Open file", SS_LEFT, "Open file \n          \n          \n"},
      {"abcdefghijklm", SS_LEFT, "abcdefghij\nklm       \n          \n"},
      {"to abcdefghij go", SS_LEFT, "to        \nabcdefghij\n go       \n"},
      {"to abcdefghijklm", SS_LEFT, "to        \nabcdefghij\nklm       \n"},
      {"one two three four five six seven", SS_LEFT, "one two   \n three    \n four five\n"},
      {"&Name", SS_CENTER, "   Name   \n          \n          \n"},
      {"a long label", SS_RIGHT, "    a long\n     label\n          \n"},
  };
  for (const auto& [text, style, picture] : cases) {
    const HWND label = Add("STATIC", RectOfSize(2, 2, 10, 3), style, text);
    EXPECT_EQ(screen.Picture(label), picture) << text;
    // The next label takes the same cells, so this one must be gone first.
    DestroyWindow(label);
  }
}

TEST_F(Static, ANewTextReplacesTheOldAndShowsItsHotKey) {
  // The old text fills all 8 cells, so the four blanks after "Name" show that its tail was erased.
  const HWND label = Add("STATIC", RectOfSize(2, 2, 8, 1), 0, "Old text");
  SetWindowAttr(label, kDefaultAttr, FALSE);
  SetWindowText(label, "&Name");
  screen.Settle();

  // The ampersand is kept as a tilde, and neither of them takes a cell.
  EXPECT_EQ(TextOf(label), "~Name");
  EXPECT_EQ(screen.Picture(label), "Name    \n");
  EXPECT_EQ(screen.At({2, 2}).attr, GetSysAttr(0, COLOR_STATICHOTKEY));
  EXPECT_EQ(screen.At({3, 2}).attr, GetSysAttr(0, COLOR_WINDOWTEXT));

  EnableWindow(label, FALSE);
  EXPECT_EQ(screen.At({3, 2}).attr, GetSysAttr(0, COLOR_DISABLED));
}

TEST_F(Static, AFrameLeavesItsInsideAloneAndABoxErasesIt) {
  Add("STATIC", RectOfSize(2, 3, 18, 1), 0, "abcdefghijklmnopqr");
  const HWND frame = Add("BUTTON", RectOfSize(2, 2, 9, 3), BS_GROUPBOX, "Size");
  const HWND box = Add("BOX", RectOfSize(11, 2, 9, 3));
  // The right and bottom edges of this RECT are inside it: columns 2 to 19 give 18 cells. The
  // letters a and i lie under the frame's sides, while b to h show through.
  EXPECT_EQ(screen.Picture(RECT{2, 2, 19, 4}),
            "┌─Size──┐┌───────┐\n"
            "│bcdefgh││       │\n"
            "└───────┘└───────┘\n");

  EXPECT_EQ(Send(frame, WM_NCHITTEST, 0, ToLParam({5, 2})), HTTRANSPARENT);
  EXPECT_EQ(Send(frame, WM_NCHITTEST, 0, ToLParam({5, 3})), HTNOACTIVATE);
  EXPECT_EQ(Send(box, WM_NCHITTEST, 0, ToLParam({14, 3})), HTTRANSPARENT);
}

TEST_F(Static, AnIconIsNamedByTheId) {
  DrawIcon(0, 20, 2, LoadIcon(0, MAKEINTRESOURCE(IDI_EXCLAMATION)));
  const std::string expected = screen.Picture(RectOfSize(20, 2, 8, 4));
  const std::string blank = screen.Picture(RectOfSize(40, 2, 8, 4));
  // Two blank pictures would make the comparison below pass without an icon.
  ASSERT_NE(expected, blank);

  EXPECT_EQ(screen.Picture(Add("STATIC", RectOfSize(2, 2, 8, 4), SS_ICON, "", IDI_EXCLAMATION)),
            expected);
  EXPECT_EQ(screen.Picture(Add("ICON", RectOfSize(2, 8, 8, 4), 0, "", 999)), blank);
}

TEST_F(Static, AnIconLeavesTheCellsOfAWindowInFront) {
  const HWND icon = Add("ICON", RectOfSize(2, 2, 8, 4), 0, "", IDI_APPLICATION);
  Add("STATIC", RectOfSize(6, 3, 10, 1), SS_TEXT, "cover");
  // The icon is painted last here, yet has to leave columns 6 to 9 to "cove"; the "r" falls
  // outside the picture.
  RepaintWindow(icon);
  EXPECT_EQ(screen.Picture(icon),
            "█▀▀▀▀▀▀█\n"
            "█ APcove\n"
            "█ ---- █\n"
            "█▄▄▄▄▄▄█\n");
}

// The icon stands out of a static smaller than itself, over the parent's cells, and still leaves
// those of a window in front of it.
TEST_F(Static, AnIconIsDrawnWholeOverASmallerStatic) {
  const HWND icon = Add("ICON", RectOfSize(2, 2, 3, 2), 0, "", IDI_APPLICATION);
  RepaintWindow(icon);
  EXPECT_EQ(screen.Picture(RectOfSize(2, 2, 8, 4)),
            "█▀▀▀▀▀▀█\n"
            "█ APPL █\n"
            "█ ---- █\n"
            "█▄▄▄▄▄▄█\n");

  Add("STATIC", RectOfSize(6, 4, 10, 1), SS_TEXT, "cover");
  RepaintWindow(icon);
  EXPECT_EQ(screen.Picture(RectOfSize(2, 2, 8, 4)),
            "█▀▀▀▀▀▀█\n"
            "█ APPL █\n"
            "█ --cove\n"
            "█▄▄▄▄▄▄█\n");
}

}  // namespace
}  // namespace orvex::test
