/*
 * Works Tintrol's three scroll bars by keys, by mouse and by messages sent straight to its dialog.
 * The fixture starts the program for each test and notes the row in which the numbers stand. The
 * tests then read the numbers from that row and the mixed colour from one background cell, so they
 * judge what was painted and not the program's own variables.
 */
#include <sstream>

#include <orvex.h>

#include "programs/tintrol/ids.h"
#include "tests/programs/program.h"

namespace orvex::test {
namespace {

class Tintrol : public ProgramTest {
 protected:
  void SetUp() override {
    program.Run();
    // The search relies on a bar's number still being 0, so it has to come before any input.
    valuesRow = program.Locate(" 0 ").y;
  }

  // The three numbers under the bars.
  [[nodiscard]] std::string Values() const {
    std::string row = program.Picture({0, valuesRow, 79, valuesRow});
    // Keeps digits and spaces only, which also drops each byte of a frame character and the line's
    // end. The spaces have to stay, since they part the numbers for the stream.
    std::erase_if(row, [](char c) { return c != ' ' && (c < '0' || c > '9'); });
    std::string red, green, blue;
    std::istringstream(row) >> red >> green >> blue;
    return red + ' ' + green + ' ' + blue;
  }

  [[nodiscard]] Hue Tint() const { return program.BackgroundAt({75, 22}); }

  int valuesRow = 0;
};

TEST_F(Tintrol, KeysMoveTheFirstBarAtOnceAndStopAtItsEnds) {
  EXPECT_EQ(Values(), "0 0 0");
  // Each step goes on from the one before. A line is 1 and a page 16, held within 0 to 255: 1 + 16
  // = 17, 17 - 16 = 1, then 1 - 16 stops at 0, and 254 + 16 stops at 255.
  const std::pair<WORD, const char*> steps[] = {
      {kKeyUp, "0 0 0"},     {kKeyDown, "1 0 0"},       {kKeyPageDown, "17 0 0"},
      {kKeyPageUp, "1 0 0"}, {kKeyPageUp, "0 0 0"},     {kKeyEnd, "255 0 0"},
      {kKeyUp, "254 0 0"},   {kKeyPageDown, "255 0 0"}, {kKeyHome, "0 0 0"},
  };
  for (const auto& [key, values] : steps) {
    program.Type({key});
    EXPECT_EQ(Values(), values);
  }
}

TEST_F(Tintrol, TheThreeBarsMixTheWindowsColour) {
  EXPECT_EQ(Tint(), kBlack);
  // The first bar, red, has the focus at the start, so one Tab reaches green.
  program.Type({kKeyTab, kKeyEnd});
  EXPECT_EQ(Tint(), kGreen);
  program.TypeAlt('b');
  program.Type({kKeyEnd});
  EXPECT_EQ(Tint(), kCyan);
  // Green goes back to 0 and red to 255 while blue stays at 255, which makes magenta.
  program.TypeAlt('g');
  program.Type({kKeyHome});
  program.TypeAlt('r');
  program.Type({kKeyEnd});
  EXPECT_EQ(Values(), "255 0 255");
  EXPECT_EQ(Tint(), kMagenta);
}

TEST_F(Tintrol, TheMouseStepsPagesAndDragsABar) {
  const POINT red = program.Locate("Red");
  // Three columns wide, from the label down to the numbers, so that the arrows found in it belong
  // to the red bar.
  const RECT column{red.x, red.y, red.x + 2, valuesRow};
  const auto locate = [&](BYTE glyph) {
    for (int y = column.top; y <= column.bottom; ++y) {
      for (int x = column.left; x <= column.right; ++x) {
        if (program.At({x, y}).ch == glyph) return POINT{x, y};
      }
    }
    ADD_FAILURE() << program.Picture();
    return POINT{};
  };
  const POINT up = locate(kGlyphArrowUp);
  const POINT down = locate(kGlyphArrowDown);
  program.Click(down);
  EXPECT_EQ(Values(), "1 0 0");
  // The cell above the lower arrow is track below the thumb, so the click pages: 1 + 16 = 17.
  program.Click({down.x, down.y - 1});
  EXPECT_EQ(Values(), "17 0 0");
  program.Type({kKeyHome});
  // After Home the thumb lies right under the upper arrow, where the drag has to take hold of it.
  program.Drag({up.x, up.y + 1}, {down.x, down.y - 1});
  EXPECT_EQ(Values(), "255 0 0");
  EXPECT_EQ(Tint(), kRed);
}

TEST_F(Tintrol, ScrollingFromAnyWindowButItsOwnBarsChangesNothing) {
  program.Type({kKeyEnd});
  const std::string shown = program.Picture();
  // The focus is on a bar, whose parent is the dialog, whose parent is the main window.
  const HWND dialog = GetParent(GetFocus());
  const HWND mainWindow = GetParent(dialog);
  // Shares its id with the green bar but has another parent, so a program that went by the id
  // alone would be caught.
  const HWND alien = CreateWindow("SCROLLBAR", "", WS_CHILD | SBS_VERT, 0, 0, 1, 1, mainWindow,
                                  IDD_GREENBAR, 0, nullptr);
  ASSERT_NE(alien, 0);
  const HWND senders[] = {
      0,                           // the dialog's own window scroll bar, if it had one
      GetDlgItem(dialog, 0xFFFF),  // a label
      GetDlgItem(dialog, IDD_REDVALUE),
      alien,   // a bar of the main window with the green bar's id
      0x7FFF,  // no window at all
  };
  for (const HWND sender : senders) {
    for (const WORD code : {SB_TOP, SB_BOTTOM, SB_LINEUP, SB_THUMBPOSITION}) {
      // The low word carries a thumb position of 7 and the high word the sender's handle.
      SendMessage(dialog, WM_VSCROLL, code, MAKELONG(7, sender));
    }
  }
  DestroyWindow(alien);
  program.Settle();
  EXPECT_EQ(Values(), "255 0 0");
  EXPECT_EQ(Tint(), kRed);
  EXPECT_EQ(program.Picture(), shown);
}

TEST_F(Tintrol, ClosingTheMainWindowEndsIt) {
  program.ClickOn("≡");
  program.ClickOn("Close");
  EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
}  // namespace orvex::test
