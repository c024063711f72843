// The same drawing gives the same cells on every kind of screen, in a batch or not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <tuple>

#include <orvex/colors.h>
#include <orvex/memory.h>
#include <orvex/screen.h>
#include <orvex/system.h>
#include <orvex/video.h>

#include "platform/pc/video_adapter.h"
#include "platform/pc/video_bios.h"
#include "tests/support/fresh_process.h"
#include "tests/support/screen.h"
#include "tests/winsys/screen/displays.h"
#include "winsys/screen/saved_screen.h"
#include "winsys/screen/screen_batch.h"
#include "winsys/screen/video_state.h"

namespace orvex::test {
namespace {

using testing::IsEmpty;

constexpr Attr kInk = 0x1E;

std::vector<Cell> Inked(std::string_view text) {
  std::vector<Cell> cells;
  for (const BYTE ch : text) cells.push_back({ch, kInk});
  return cells;
}

// Every character, and no two neighbours alike.
std::vector<Cell> Pattern(const RECT& rect) {
  std::vector<Cell> cells(RectArea(&rect));
  // Characters repeat every 256 cells and attributes every 251, so a pair returns only after 64256
  // cells, more than a screen holds. Cell 256 has character 0 again, but attribute 35 instead of
  // 0, so cells moved by whole rows are noticed.
  for (int i = 0; i < std::ssize(cells); ++i) cells[i] = {LOBYTE(i), LOBYTE(i * 7 % 251)};
  return cells;
}

class Drawing : public testing::TestWithParam<std::tuple<Display, bool>> {
 protected:
  Drawing() {
    VideoInit();
    HideHwCursor();
    ClearScreen(kInk);
  }

  template <typename Steps>
  static void Draw(Steps steps) {
    // The batch ends as this returns, so what a test compares afterwards is on the screen whether
    // it was batched or not.
    const ScreenBatch batch(std::get<bool>(GetParam()));
    steps();
  }

  BareScreen screen_{std::get<Display>(GetParam()).settings};
};

TEST_P(Drawing, StringsAreMaskedAndCut) {
  // The byte 0xFF leaves the cell under it alone, so a dot shows between b and x, and the text
  // stops at its last column, 5. Starting at column -2 costs cutoff its first two letters instead
  // of moving it right. Rows off the screen and a line of length 0 draw nothing.
  Draw([] {
    VidWriteString(0, 0, 7, kInk, "........");
    VidWriteString(0, 1, 5, kInk, "ab\xFFxyz!");
    VidWriteString(1, -2, 7, kInk, "cutoff");
    VidWriteString(1, ScreenCols - 2, 9999, kInk, "edge");
    VidWriteString(-1, 0, 7, kInk, "nowhere");
    VidWriteString(ScreenRows, 0, 7, kInk, "nowhere");
    FillRunChar(2, 3, 5, kInk, '#');
    DrawHorzLine(2, 0, '-', kInk, 0);
  });
  EXPECT_THAT(Differences({0, 0, 7, 2}, Inked(".ab.xy.."
                                              "toff    "
                                              "   ###  ")),
              IsEmpty());
  EXPECT_THAT(Differences(RectOfSize(ScreenCols - 3, 1, 3, 1), Inked(" ed")), IsEmpty());
}

TEST_P(Drawing, RectanglesScrollFillAndInvert) {
  Draw([] {
    VidDrawCells({0, 0, 2, 2}, Inked("abcdefghi"));
    const RECT source{0, 0, 2, 2};
    const RECT down = source.Moved(1, 1);
    // Source and target overlap, so the order of copying matters. Afterwards the source square
    // reads abc, dab, gde, and the second scroll brings only its last column onto the screen: c, b
    // and e in column 0.
    VidScrollRect(0, &down, &source);
    const RECT partlyOff = source.Moved(-2, 3);
    VidScrollRect(0, &partlyOff, &source);
    const RECT corner{3, -5, 3, 0};
    // The fill uses kInk with the bits of 0x7F flipped, 0x61, and the inversion has to turn it
    // back into 0x1E. Only row 0 of this rectangle is on the screen.
    VidFillRect(0, &corner, '*', kInk ^ 0x7F);
    VidInvertRect(0, &corner);
  });
  EXPECT_THAT(Differences({0, 0, 3, 5}, Inked("abc*"
                                              "dabc"
                                              "gdef"
                                              "cghi"
                                              "b   "
                                              "e   ")),
              IsEmpty());
}

// In the banked modes this crosses every bank boundary.
TEST_P(Drawing, AWholeScreenIsSavedAndRestored) {
  const std::vector<Cell> pattern = Pattern(ScreenRect());
  Draw([&] {
    VidDrawCells(ScreenRect(), pattern);
    // Reaches three cells past each edge; saving and restoring have to cut it alike, or the cells
    // come back shifted.
    const RECT beyond = ScreenRect().Inflated(3, 3);
    const SavedScreen saved = SavedScreen::Take(beyond);
    VidFillRect(0, &beyond, 'x', kPlainAttr);
    saved.Restore();
  });
  EXPECT_THAT(Differences(ScreenRect(), pattern), IsEmpty());
}

// A block is 6 bytes of head and then the cells, and a program may build one as well as read it.
TEST_P(Drawing, ABlockHoldsItsCellsFromItsSixthByte) {
  // The head stores the width in this unit: 4 columns are written as 8 on a slow screen and as 4
  // elsewhere.
  const int unit = IsSlowScreen() ? 2 : 1;
  const std::vector<Cell> cells = Inked("abcdefgh");
  VidDrawCells({2, 1, 5, 2}, cells);
  const RECT saved{2, 1, 5, 2};
  SAVEBLOCK* block = nullptr;
  Draw([&] { block = VidSaveRect(0, &saved); });
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(FarBlockSize(block), 22u);
  const auto* bytes = reinterpret_cast<const BYTE*>(block);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 0x1234);
  EXPECT_EQ(bytes[2] | bytes[3] << 8, 4 * unit);
  EXPECT_EQ(bytes[4] | bytes[5] << 8, 2);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(bytes[6 + 2 * i], cells[i].ch);
    EXPECT_EQ(bytes[7 + 2 * i], cells[i].attr);
  }
  GlobalFree(block);

  // Built by hand: exactly as large as its cells, with room to spare, and in the program's own
  // memory, whose size the memory layer cannot tell.
  const auto restoresBuilt = [unit](BYTE* built) {
    const std::vector<Cell> picture = Inked("uvwxyz");
    const BYTE head[] = {0x34, 0x12, LOBYTE(3 * unit), HIBYTE(3 * unit), 2, 0};
    std::copy(std::begin(head), std::end(head), built);
    std::memcpy(built + 6, picture.data(), 2 * picture.size());
    const RECT place{10, 4, 12, 5};
    // Wipes what an earlier round restored, which could otherwise pass for the result of this one.
    VidFillRect(0, &place, ' ', kInk);
    Draw([&] { VidRestoreRect(0, &place, built); });
    return Differences(place, picture);
  };
  for (const int spare : {0, 10}) {
    auto* built = static_cast<BYTE*>(GlobalAlloc(6 + 2 * 6 + spare));
    EXPECT_THAT(restoresBuilt(built), IsEmpty()) << spare;
    GlobalFree(built);
  }
  std::array<BYTE, 6 + 2 * 6> own{};
  EXPECT_THAT(restoresBuilt(own.data()), IsEmpty());
}

TEST_P(Drawing, BareCellsAreCutWithoutSkew) {
  // The bytes of the first cell equal the mark that begins a block, yet VidDrawCells must draw
  // them as a cell. It also refuses two cells for a rectangle of three, drawing nothing.
  const std::vector<Cell> likeASaveBlock{{0x34, 0x12}, {'z', kInk}};
  Draw([&] {
    // Of these 3 by 3 cells only the lower right four are on the screen: e, f, h and i. Stepping
    // through the cells by the visible width of 2 would pick other letters.
    const RECT rect{-1, -1, 1, 1};
    VidRestoreRect(0, &rect, Inked("abcdefghi").data());
    VidDrawCells({0, 2, 1, 2}, likeASaveBlock);
    EXPECT_FALSE(VidDrawCells({0, 0, 2, 0}, likeASaveBlock));
  });
  EXPECT_THAT(Differences({0, 0, 1, 1}, Inked("efhi")), IsEmpty());
  EXPECT_THAT(Differences({0, 2, 1, 2}, likeASaveBlock), IsEmpty());
}

TEST_P(Drawing, WhatTheBiosScrolledCanBeReadBack) {
  VidDrawCells({0, 0, 1, 2}, Inked("abcdef"));
  // Column 0 has moved up a row, and this moves column 1 down a row, so row 1 now holds e and b.
  // The masked string adds only its exclamation mark, so those two must be known from after the
  // scrolling, not before it.
  BiosScrollWindow(0, 0, 0, 2, 1, kInk);
  BiosScrollWindow(1, 0, 1, 2, -1, kInk);
  Draw([] { VidWriteString(1, 0, 2, kInk, "\xFF\xFF!"); });
  EXPECT_THAT(Differences({0, 0, 2, 2}, Inked("c  eb! d ")), IsEmpty());
  EXPECT_EQ(ReadCell(1, 1), kInk << 8 | 'b');
}

INSTANTIATE_TEST_SUITE_P(, Drawing,
                         testing::Combine(testing::ValuesIn(ColorDisplays()), testing::Bool()),
                         [](const auto& test) {
                           return std::get<Display>(test.param).name +
                                  (std::get<bool>(test.param) ? "InABatch" : "");
                         });

// A block keeps the shape it was saved in: only what both it and the rectangle cover comes back,
// row for row, whatever the screen has become meanwhile.
TEST(SavedBlocks, ComeBackUnskewedWhereTheyFit) {
  // The rectangle shown is the part of the new screen that gets cells back, and its top left
  // corner takes the first saved cell that was on the screen. For example, 10 by 2 cells restored
  // into a larger rectangle at column 5, row 1 fill columns 5 to 14 of rows 1 and 2.
  struct Case {
    int savedIn;
    RECT saved;
    int restoredIn;
    RECT restored;
    RECT shown;
  };
  const Case cases[] = {
      {pc::kMode256Colors, {0, 0, 39, 24}, pc::kModeColorText, {0, 0, 79, 24}, {0, 0, 39, 24}},
      {pc::kModeColorText, {0, 0, 79, 24}, 0x12, {0, 0, 79, 29}, {0, 0, 79, 24}},
      {pc::kModeColorText, {0, 0, 79, 24}, 1, {0, 0, 79, 24}, {0, 0, 39, 24}},
      {pc::kModeColorText, {-5, 3, 69, 6}, 0x12, {-5, 3, 69, 6}, {0, 3, 69, 6}},
      {1, {30, 20, 39, 24}, pc::kModeColorText, {30, 20, 49, 29}, {30, 20, 39, 24}},
      {pc::kModeColorText, {70, 0, 79, 1}, pc::kModeColorText, {70, 0, 79, 9}, {70, 0, 79, 1}},
      {pc::kModeColorText, {0, 0, 9, 1}, pc::kModeColorText, {5, 1, 20, 3}, {5, 1, 14, 2}},
      {pc::kModeColorText, {0, 0, 9, 2}, pc::kModeColorText, {2, 0, 6, 2}, {2, 0, 6, 2}},
      {0x12, {0, 0, 79, 29}, pc::kMode256Colors, {0, 0, 79, 29}, {0, 0, 39, 24}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    const bool graphics = c.savedIn > pc::kModeMonoText || c.restoredIn > pc::kModeMonoText;
    if (graphics && !pc::HasFonts()) continue;
    InFreshProcess([&] {
      Screen screen({.mode = c.savedIn});
      // Kept because ScreenCols changes with the mode, while the saved pattern stays laid out in
      // the old width.
      const int savedCols = ScreenCols;
      const std::vector<Cell> before = Pattern(ScreenRect());
      VidDrawCells(ScreenRect(), before);
      SAVEBLOCK* block = VidSaveRect(0, &c.saved);
      const RECT saved = Intersection(c.saved, ScreenRect());

      SetVideoMode(c.restoredIn);
      // Starts from what the new mode shows, since cells outside the shown part must stay
      // untouched.
      std::vector<Cell> expected = CellsOf(ScreenRect());
      for (int row = c.shown.top; row <= c.shown.bottom; ++row) {
        for (int col = c.shown.left; col <= c.shown.right; ++col) {
          const int from =
              (saved.top + row - c.shown.top) * savedCols + saved.left + col - c.shown.left;
          expected.at(row * ScreenCols + col) = before.at(from);
        }
      }
      EXPECT_TRUE(VidRestoreRect(0, &c.restored, block));
      EXPECT_THAT(Differences(ScreenRect(), expected), IsEmpty());
      GlobalFree(block);
      return "";
    });
  }
}

TEST(Batch, ShowsNothingUntilItEndsAndMayBeEndedUnderItsScope) {
  BareScreen screen;
  VideoInit();
  {
    const ScreenBatch outer;
    {
      const ScreenBatch inner;
      VidWriteString(0, 0, 9, kInk, "first");
    }
    EXPECT_FALSE(screen.Shows("first"));
    // Ends the outer batch while its object still lives. The destructor must cope with that, and
    // the string drawn in between must show as well.
    EndScreenBatch();
    VidWriteString(0, 5, 9, kInk, "+next");
  }
  EXPECT_TRUE(screen.Shows("first+next"));
}

TEST(Boxes, AreDrawnFromTheirLineSets) {
  BareScreen screen;
  VideoInit();
  // The dots in row 1 tell the two calls apart: a box clears its inside, while a frame leaves the
  // dot standing.
  FillRunChar(1, 0, -1, kInk, '.');
  ScrDrawBox(0, 0, 2, 3, kInk, kInk);
  ScrDrawFrame(0, 4, 2, 6, kInk, 5);
  ScrDrawFrame(0, -9, 2, -2, kInk, kDoubleLines);
  ScrDrawFrame(0, 7, 0, 9, kInk, kSingleLines);
  // From here on, single lines use = across and 1 to 4 for the corners, in the order top left,
  // bottom left, top right, bottom right.
  SetFrameChars("=!1234");
  ScrDrawFrame(1, 7, 2, 9, kInk, kSingleLines);
  EXPECT_FALSE(ScrDrawFrame(2, 0, 1, 9, kInk, kPlainLines));
  EXPECT_EQ(screen.Picture({0, 0, 10, 2}),
            "╔══╗┌─┐┌─┐ \n"
            "║  ║│.│1=3.\n"
            "╚══╝└─┘2=4 \n");
}

TEST(RectHooks, TakeOverWithTheClippedRectangle) {
  BareScreen screen;
  VideoInit();
  static RECT given;
  RectHooks.fill = [](HWND, const RECT* rect, BYTE, Attr) { given = *rect; };
  const RECT rect{-3, 24, 2, 30};
  EXPECT_TRUE(VidFillRect(0, &rect, '#', kInk));
  EXPECT_EQ(given, RECT(0, 24, 2, 24));
  EXPECT_FALSE(screen.Shows("#"));
}

TEST(MonoMap, AppliesUnlessTheSystemColorsAreOn) {
  BareScreen screen({.adapter = pc::Adapter::kMda});
  VideoInit();
  PutCellChar(0, 0, 'a', 0x1E);
  SetSysColorMode(0, TRUE);
  PutCellChar(0, 1, 'a', 0x1E);
  // Makes the map apply even though the system colours are on. The 0x2E drawn below is foreground
  // 14 on background 2, the two entries replaced here.
  SetMonoMapForce(TRUE);
  SetMonoMapEntry(14, TRUE, 15);
  SetMonoMapEntry(2, FALSE, 3);
  PutCellChar(0, 2, 'a', 0x2E);
  EXPECT_EQ(screen.Colors({0, 0, 2, 0}), "07 1E 7F\n");
}

TEST(StateHook, HearsOfTheReferenceStateOnlyAfterAnother) {
  static std::vector<int> heard;
  SetStateHook([](int state) { heard.push_back(state); });
  NotifyStateHook(9, kNotifyReferenceState);
  NotifyStateHook(5, 0);
  NotifyStateHook(9, kNotifyReferenceState);
  NotifyStateHook(0, 0);
  // The 9 itself is not passed on: of four notifications the hook hears a 5 and a single 0.
  EXPECT_EQ(heard, (std::vector{5, 0}));
}

}  // namespace
}  // namespace orvex::test
