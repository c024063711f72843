// What only the graphics modes have: the drawn cursor, and glyphs at any pixel.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <orvex/mouse.h>
#include <orvex/screen.h>
#include <orvex/styles.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "platform/pc/glyphs/glyph_tables.h"
#include "platform/pc/video_adapter.h"
#include "platform/pc/video_bios.h"
#include "tests/support/fresh_process.h"
#include "tests/support/screen.h"
#include "tests/winsys/screen/displays.h"
#include "winsys/screen/glyph_drawers.h"
#include "winsys/screen/saved_screen.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_state.h"

namespace orvex::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where the screen shows more than its cells: the cell that the cursor's bar lies in.
std::vector<POINT> CellsWithTheBar() { return Differences(ScreenRect(), CellsOf(ScreenRect())); }

class Graphics : public testing::TestWithParam<Display> {};

TEST_P(Graphics, ShowsTheSameWindowsAsATextMode) {
  const RECT window = RectOfSize(2, 1, 34, 20);
  const auto open = [&] {
    CreateWindow("Normal", "Title", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_SHADOW | WS_VSCROLL,
                 window.left, window.top, window.Width(), window.Height(), 0, 0, 0, nullptr);
  };
  const RECT around = window.Inflated(2, 1);
  // The text-mode picture is made in a process of its own and comes back as a string, two bytes to
  // a cell, character and then attribute. The loop below takes it apart again, with LOBYTE undoing
  // the sign that a char may have.
  const std::string text = InFreshProcess([&] {
    Screen screen;
    open();
    screen.Settle();
    EXPECT_TRUE(screen.Shows("Title"));
    std::string bytes;
    for (const Cell cell : CellsOf(around)) bytes += {char(cell.ch), char(cell.attr)};
    return bytes;
  });
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < text.size(); i += 2) {
    cells.push_back({LOBYTE(text[i]), LOBYTE(text[i + 1])});
  }

  Screen screen(GetParam().settings);
  open();
  screen.Settle();
  EXPECT_THAT(Differences(around, cells), IsEmpty());
}

// SetHwCursorPos takes the row first and a POINT the column, so row 5 and column 3 show up as
// POINT(3, 5). The strings are drawn over the bar and just below it; they must neither wipe it nor
// leave part of it behind.
TEST_P(Graphics, TheCursorOutlastsDrawingAndLeavesNoTrace) {
  Screen screen(GetParam().settings);
  SetHwCursorPos(5, 3);
  EXPECT_THAT(CellsWithTheBar(), IsEmpty());
  ShowHwCursor();
  VidWriteString(5, 0, 9, 0x2F, "underneath");
  VidWriteString(6, 0, 9, 0x1E, "next row");
  MouseHideCursor();
  MouseShowCursor();
  EXPECT_THAT(CellsWithTheBar(), ElementsAre(POINT(3, 5)));
  {
    const ScreenBatch batch;
    // The cursor moves first, and then both its old and its new cell are drawn over. When the
    // batch ends, the bar may stand in the new cell alone.
    SetHwCursorPos(5, 4);
    VidWriteString(5, 0, 9, 0x4E, "once again");
  }
  EXPECT_THAT(CellsWithTheBar(), ElementsAre(POINT(4, 5)));
  SetHwCursorPos(ScreenRows - 1, ScreenCols - 1);
  EXPECT_THAT(CellsWithTheBar(), ElementsAre(POINT(ScreenCols - 1, ScreenRows - 1)));
  SetHwCursorPos(5, 4);
  HideHwCursor();
  SetHwCursorPos(9, 9);
  EXPECT_THAT(CellsWithTheBar(), IsEmpty());
}

TEST_P(Graphics, TheCursorInvertsTheLowestPixelRowsOfItsCell) {
  BareScreen screen(GetParam().settings);
  VideoInit();
  HideHwCursor();
  // Foreground and background are both colour 1, so each pixel is 1 whatever the glyph, and any
  // other value comes from the cursor.
  FillRectChars(0, 0, ScreenRows - 1, ScreenCols - 1, 0x11);
  SetHwCursorPos(ScreenRows - 1, 2);
  ShowHwCursor();
  const pc::Frame frame = pc::VideoFrame();
  const int height = frame.glyphHeight;
  std::vector<int> column;
  // One pixel column through the cursor's cell and the cell above it. With glyphs 16 rows high
  // that makes 32 values, of which only the last two are inverted.
  for (int y = (ScreenRows - 2) * height; y < ScreenRows * height; ++y) {
    column.push_back(frame.pixels[y * frame.width + 2 * kCharWidth + 5]);
  }
  std::vector<int> expected(2 * height, 1);
  expected.end()[-1] = expected.end()[-2] = 1 ^ kForegroundBits;
  EXPECT_EQ(column, expected);
}

TEST_P(Graphics, TypingShowsTheTextAndMovesTheCursor) {
  Screen screen(GetParam().settings);
  SetFocus(CreateWindow("Edit", "", WS_VISIBLE, 2, 3, 10, 1, 0, 0, 0, nullptr));
  screen.Type("abx\bc");
  std::string text;
  // Four cells, one more than the text. The c lands where the backspace took the x away, in column
  // 4, so the cursor waits in column 5.
  for (const Cell cell : CellsOf({2, 3, 5, 3})) text += cell.ch;
  EXPECT_EQ(text, "abc ");
  EXPECT_THAT(CellsWithTheBar(), ElementsAre(POINT(5, 3)));
}

TEST_P(Graphics, TheMouseReachesTheLastCell) {
  Screen screen(GetParam().settings);
  screen.MoveTo({ScreenCols - 1, ScreenRows - 1});
  EXPECT_EQ(POINT(LastMouseCol, LastMouseRow), POINT(ScreenCols - 1, ScreenRows - 1));
  EXPECT_EQ(ScreenRows * pc::VideoFrame().glyphHeight, DisplayGetDeviceCaps(0, VERTRES));
}

TEST_P(Graphics, AGlyphBetweenCellsOrOverTheEdgeTouchesOnlyItsOwnPixels) {
  BareScreen screen(GetParam().settings);
  VideoInit();
  HideHwCursor();
  ClearScreen(0x11);
  const int width = pc::VideoFrame().width;
  // Positions are pixels here. The first glyph covers columns 3 to 10; the second starts three
  // pixels before the right edge, so its other five columns must be cut off.
  DrawerForMode()('A', 3, 0, 0x22);
  DrawerForMode()('A', width - 3, 0, 0x22);
  const pc::Frame frame = pc::VideoFrame();
  // Looks at the second pixel row, because a glyph that ran over the right edge of the first would
  // spill into the first five pixels of this one.
  EXPECT_THAT(frame.pixels.subspan(width, 12), ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1));
  EXPECT_EQ(std::ranges::count(frame.pixels, 2), (8 + 3) * frame.glyphHeight);
}

// Without fonts the list of graphics displays may be empty, which would otherwise count as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Graphics);
INSTANTIATE_TEST_SUITE_P(, Graphics, testing::ValuesIn(GraphicsDisplays()),
                         testing::PrintToStringParamName());

TEST(CgaGraphics, ShowPlainTextOnAnyAdapter) {
  if (!pc::HasFonts()) GTEST_SKIP();
  for (const auto adapter : {pc::Adapter::kCga, pc::Adapter::kVga}) {
    InFreshProcess([=] {
      BareScreen screen({.adapter = adapter, .mode = adapter == pc::Adapter::kCga ? 4 : 6});
      VideoInit();
      PutCellChar(24, 39, 'A', 0x1E);
      EXPECT_TRUE(ShowsCell({39, 24}, {'A', kPlainAttr}));
      return "";
    });
  }
}

TEST(SavedCells, CoverNoMoreOfAWiderScreenThanWasSaved) {
  if (!pc::HasFonts()) GTEST_SKIP();
  Screen screen({.mode = pc::kMode256Colors});
  VidWriteString(0, 0, 39, kPlainAttr, std::string(40, 'x').c_str());
  // The screen is 40 columns wide here, so only half of this rectangle is there to save. On the
  // 80-column screen afterwards, columns 38 and 39 get their x back while 40 and 41 stay blank.
  const SavedScreen saved = SavedScreen::Take({0, 0, 79, 0});
  SetVideoMode(3);
  saved.Restore();
  EXPECT_EQ(screen.Picture({38, 0, 41, 0}), "xx  \n");
}

TEST(GlyphTables, TellAllCharactersButTheThreeBlanksApart) {
  if (!pc::HasFonts()) GTEST_SKIP();
  for (const int height : pc::kGlyphHeights) {
    const auto table = pc::GlyphTable(height);
    std::set<std::string> glyphs;
    for (auto at = table.begin(); at != table.end(); at += height) glyphs.emplace(at, at + height);
    // Three equal blanks leave one entry in the set, so it is two short of the glyph count.
    EXPECT_EQ(glyphs.size(), pc::kGlyphCount - 2) << height;
  }
}

}  // namespace
}  // namespace orvex::test
