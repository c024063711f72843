// Finding the adapter, changing its mode, and its text cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include <orvex/screen.h>
#include <orvex/state.h>
#include <orvex/video.h>

#include "platform/pc/video_adapter.h"
#include "tests/support/fresh_process.h"
#include "tests/support/screen.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_calls.h"
#include "winsys/screen/video_state.h"

namespace orvex::test {
namespace {

using pc::Adapter;

TEST(VideoInit, FindsTheAdapterAndTheScreensSize) {
  struct Case {
    pc::Settings settings;
    WORD flags;
    pc::ScreenSize size;
    int charHeight;
  };
  const Case cases[] = {
      {{.adapter = Adapter::kNone}, 0xFFFF, {80, 25}, 8},
      {{.adapter = Adapter::kCga, .mode = 1}, 0x100, {40, 25}, 8},
      {{.adapter = Adapter::kMda}, 0x401, {80, 25}, 14},
      {{.adapter = Adapter::kMda, .size = {{132, 60}}}, 0x401, {132, 60}, 14},
      {{.adapter = Adapter::kEga, .lines = 43}, 0x002, {80, 43}, 8},
      {{.adapter = Adapter::kEgaMono}, 0x403, {80, 25}, 14},
      {{.adapter = Adapter::kVga, .lines = 50}, 0x004, {80, 50}, 8},
      {{.adapter = Adapter::kVgaMono}, 0x405, {80, 25}, 16},
      {{.adapter = Adapter::kMcga}, 0x006, {80, 25}, 16},
      {{.adapter = Adapter::kMcgaMono}, 0x407, {80, 25}, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // VideoInit leaves what it finds in globals such as VideoFlags and ScreenCols, so each adapter
    // gets a process of its own and cannot pass on the results of the one before.
    InFreshProcess([&] {
      BareScreen screen(c.settings);
      VideoInit();
      EXPECT_EQ(VideoFlags, c.flags);
      EXPECT_EQ((pc::ScreenSize{ScreenCols, ScreenRows}), c.size);
      EXPECT_EQ(CharHeight, c.charHeight);
      // A mark in the last cell shows that the whole size can be written to, not just reported.
      // PutCellChar takes the row first, POINT the column.
      PutCellChar(ScreenRows - 1, ScreenCols - 1, '#', kPlainAttr);
      EXPECT_EQ(screen.Locate("#"), POINT(ScreenCols - 1, ScreenRows - 1));
      return "";
    });
  }
}

TEST(VideoModes, LinesToggleAndAreRestored) {
  Screen screen;
  ASSERT_TRUE(ToggleScreenLines());
  EXPECT_EQ(DisplayGetDeviceCaps(0, VERTRES), 50);
  // The last cell of the 50 lines must look like the first one, so the rows gained by the switch
  // have been painted too.
  EXPECT_EQ(screen.At({79, 49}), screen.At({0, 0}));
  VideoRestore();
  EXPECT_EQ(pc::VideoFrame().rows, 25);
  EXPECT_EQ(screen.Cursor(), POINT(0, 0));
  EXPECT_EQ(screen.At({79, 24}), (Cell{' ', kPlainAttr}));
}

TEST(VideoModes, ATerminalKeepsItsSize) {
  // A size given in the settings is fixed: mode 1, which has 40 columns on the CGA above, leaves
  // this screen at 100 by 20.
  Screen screen({.size = {{100, 20}}});
  ToggleScreenLines();
  EXPECT_EQ(ScreenRect(), RectOfSize(0, 0, 100, 20));
  SetVideoMode(1);
  EXPECT_EQ(ScreenRect(), RectOfSize(0, 0, 100, 20));
}

TEST(VideoModes, TextComesBackAfterGraphics) {
  if (!pc::HasFonts()) GTEST_SKIP();
  Screen screen;
  SetVideoMode(0x12);
  // Mode 0x12 is 640 by 480 pixels, so characters 16 pixels high make 480 / 16 = 30 rows.
  EXPECT_EQ(ScreenRows, 30);
  EXPECT_EQ(DisplayGetDeviceCaps(0, HORZRES), 640);
  VideoRestore();
  EXPECT_TRUE(pc::VideoFrame().pixels.empty());
  EXPECT_EQ(screen.Cursor(), POINT(0, 0));
}

TEST(VideoModes, ACgaHasNeitherMoreLinesNorBrightBackgrounds) {
  BareScreen screen({.adapter = Adapter::kCga});
  VideoInit();
  EXPECT_FALSE(ToggleScreenLines());
  EXPECT_FALSE(SetBlinkMode(FALSE));
}

TEST(VideoModes, BrightBackgroundsAreInvertedToo) {
  BareScreen screen;
  VideoInit();
  ASSERT_TRUE(SetBlinkMode(FALSE));
  const RECT cell{0, 0, 0, 0};
  VidInvertRect(0, &cell);
  // Background F needs the attribute's top bit, which stands for blinking unless SetBlinkMode has
  // turned that off.
  EXPECT_EQ(screen.Colors(cell), "F8\n");
  EXPECT_FALSE(pc::VideoFrame().blink);
}

// Setting a mode turns blinking on again; a program that asked for bright backgrounds keeps them,
// and one that did not keeps blinking, whichever way the mode was set.
TEST(VideoModes, BrightBackgroundsOutlastAChangeOfMode) {
  const std::function<void()> changes[] = {
      [] { SetVideoMode(pc::kModeColorText); },
      [] { ToggleScreenLines(); },
      [] {
        // Here the mode is set through the BIOS, past SetVideoMode, so it is ReinitScreen that has
        // to bring the program's choice back.
        VideoBios({.ax = pc::Word(pc::kVideoSetMode, pc::kModeColorText)});
        ReinitScreen();
      },
      [] { SetVideoMode(0x12); },
  };
  for (const BOOL blink : {TRUE, FALSE}) {
    for (const auto& change : changes) {
      // The graphics entry is known by its place in the array, so this index has to move with it
      // when entries are added or reordered.
      if (&change == &changes[3] && !pc::HasFonts()) continue;
      SCOPED_TRACE(testing::Message() << "blink " << blink << " change " << &change - changes);
      InFreshProcess([&] {
        Screen screen;
        EXPECT_TRUE(SetBlinkMode(blink));
        change();
        // In a graphics mode the frame's blink setting is not looked at; the state flag and the
        // reversed attribute below are checked in both kinds of mode.
        if (!IsGraphicsScreen()) {
          EXPECT_EQ(pc::VideoFrame().blink, blink != FALSE);
        }
        EXPECT_EQ((SysStateFlags & kStateBrightBackgrounds) != 0, !blink);
        // Swapping the halves of 0x9E gives 0xE9. Its top bit has to go while it would make the
        // text blink, and stays when it means a bright background.
        EXPECT_EQ(ReversedAttr(0x9E) & 0x80, blink ? 0 : 0x80);
        return "";
      });
    }
  }
}

TEST(VideoModes, AGraphicsModeKeepsItsLines) {
  if (!pc::HasFonts()) GTEST_SKIP();
  Screen screen({.mode = 0x12});
  const RECT cell{3, 3, 3, 3};
  // A coloured character gives the screen something to lose: a mode set again on the way to
  // refusing would clear it.
  VidFillRect(0, &cell, '#', 0x1E);
  const auto pixels = pc::VideoFrame().pixels;
  // The bytes are copied into a vector of their own, so the comparison does not depend on what the
  // frame's pixels refer to later.
  const std::vector<BYTE> before(pixels.begin(), pixels.end());
  EXPECT_FALSE(ToggleScreenLines());
  EXPECT_EQ(BiosMode, 0x12);
  EXPECT_EQ(ScreenRows, 30);
  EXPECT_TRUE(std::ranges::equal(pc::VideoFrame().pixels, before));
}

TEST(TextCursor, RemembersItsShapeButShowsAsAnUnderline) {
  BareScreen screen;
  VideoInit();
  SetHwCursorPos(3, 7);
  SetHwCursorShape(kBlockCursor);
  HideHwCursor();
  EXPECT_FALSE(screen.Cursor());
  // Asking for the last shape brings back the block that was set before hiding. The last member of
  // TextCursor is true for that block and false once ShowHwCursor has put the underline in its
  // place.
  SetHwCursorShape(kLastCursorShape);
  EXPECT_EQ(pc::VideoFrame().cursor, (pc::TextCursor{7, 3, true}));
  ShowHwCursor();
  EXPECT_EQ(pc::VideoFrame().cursor, (pc::TextCursor{7, 3, false}));
}

TEST(TextCursor, StaysWhereItWasPutWhileACgaIsWrittenTo) {
  BareScreen screen({.adapter = Adapter::kCga});
  VideoInit();
  SetHwCursorPos(3, 7);
  ShowHwCursor();
  {
    // The batch ends with this block, before the direct writes below, so the cursor is tested
    // against both ways of writing.
    const ScreenBatch batch;
    VidWriteString(12, 0, 9, kPlainAttr, "in a batch");
  }
  VidWriteString(10, 2, 20, kPlainAttr, "elsewhere");
  PutCellChar(0, 0, '#', kPlainAttr);
  const RECT rect{30, 5, 40, 8};
  VidFillRect(0, &rect, '.', 0x1E);
  VidInvertRect(0, &rect);
  EXPECT_TRUE(screen.Shows("elsewhere"));
  EXPECT_TRUE(screen.Shows("in a batch"));
  // The fill's 0x1E becomes 0xE1 when its halves are swapped, and 0x61 without the top bit, since
  // blinking is still on.
  EXPECT_EQ(screen.Colors({30, 5, 30, 5}), "61\n");
  EXPECT_EQ(screen.Cursor(), POINT(7, 3));
  int row = 0;
  int col = 0;
  GetHwCursorPos(&row, &col);
  EXPECT_EQ(POINT(col, row), POINT(7, 3));
}

TEST(Teletype, WrapsAndScrolls) {
  BareScreen screen({.size = pc::kSmallestScreen});
  VideoInit();
  SetHwCursorPos(9, 38);
  // Two dots fill the bottom row from column 38, so the word goes on a new row, and the line feed
  // then pushes it up to row 8. The bell takes no cell, the tab leads from column 1 to column 8,
  // and the backspace lets 'b' replace 'x' there.
  pc::Teletype("..wrap\r\n\aa\tx\bb");
  EXPECT_EQ(screen.Picture({0, 8, 8, 9}),
            "wrap     \n"
            "a       b\n");
}

}  // namespace
}  // namespace orvex::test
