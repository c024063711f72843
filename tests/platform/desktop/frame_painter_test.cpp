/*
 * Paints tiny frames and compares the pixels as rows of hexadecimal digits, so that an expected
 * picture can be read in the test. The fixture owns the cells and glyphs that its frame refers to;
 * a test changes them or the frame, paints at a chosen time and looks at the picture, the changed
 * area or the time of the next blink. The painter remembers what it painted last, so the order of
 * the Paint calls within a test matters.
 */
#include "platform/desktop/frame_painter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace orvex::test {
namespace {

using platform::kBlinkPhase;
using platform::PixelSize;

MATCHER_P4(IsArea, x, y, width, height, "") {
  return arg.x == x && arg.y == y && arg.size == PixelSize{width, height};
}

// Two cells, in a font three lines high whose only glyph is a slope.
class FramePainterTest : public testing::Test {
 protected:
  static constexpr std::uint8_t kSlope = 1;

  // A glyph takes one byte for each line, with the leftmost pixel in the highest bit: 0xC0 sets
  // the first two pixels, 0x18 the middle two and 0x01 the last. The other glyphs stay blank.
  FramePainterTest() { std::copy_n("\xC0\x18\x01", 3, glyphs_.begin() + 3 * kSlope); }

  // Each pixel as the hexadecimal digit of its colour.
  std::string Paint(pc::Duration now = {}) {
    if (!painter_.Paint(frame_, now)) return "unchanged";
    const platform::Picture& picture = painter_.Painted();
    const auto& palette = platform::kPalette;
    std::string digits;
    for (int count = 0; const platform::Rgb pixel : picture.pixels) {
      // The position of a colour in the palette is its number, and so its digit.
      digits +=
          "0123456789ABCDEF"[std::find(palette.begin(), palette.end(), pixel) - palette.begin()];
      if (++count % picture.size.width == 0) digits += '\n';
    }
    return digits;
  }

  std::vector<std::uint8_t> glyphs_ = std::vector<std::uint8_t>(256 * 3);
  // The low digit of an attribute is the text colour and the high one the background: 0x1E is E on
  // 1. In 0xA4 the top bit makes the text blink, which leaves 4 on 2.
  std::vector<pc::TextCell> cells_{{kSlope, 0x1E}, {kSlope, 0xA4}};
  // The frame sees later changes to the cells, so cells_ and glyphs_ must be declared before it
  // and outlive it.
  pc::Frame frame_{.cols = 2, .rows = 1, .glyphHeight = 3, .cells = cells_, .glyphs = glyphs_};
  platform::FramePainter painter_;
};

TEST_F(FramePainterTest, TheCursorAndTextBlinkAndNothingElseCostsARepaint) {
  frame_.cursor = pc::TextCursor{0, 0};
  // The cursor fills the lower two lines of the first cell with its text colour, E.
  EXPECT_EQ(Paint(),
            "EE11111144222222\n"
            "EEEEEEEE22244222\n"
            "EEEEEEEE22222224\n");
  EXPECT_EQ(Paint(kBlinkPhase / 2), "unchanged");
  // One phase later the cursor and the blinking text are both hidden, and the second cell shows
  // bare background.
  EXPECT_EQ(Paint(kBlinkPhase),
            "EE11111122222222\n"
            "111EE11122222222\n"
            "1111111E22222222\n");

  frame_.cursor.reset();
  // With blinking off, the top bit of 0xA4 belongs to the background, which turns from 2 to A.
  frame_.blink = false;
  EXPECT_EQ(Paint(2 * kBlinkPhase),
            "EE11111144AAAAAA\n"
            "111EE111AAA44AAA\n"
            "1111111EAAAAAAA4\n");
  EXPECT_EQ(Paint(3 * kBlinkPhase), "unchanged");
  // The time is the same as in the paint before, so the new character alone must cause the
  // repaint.
  cells_[1].character = 0;
  EXPECT_NE(Paint(3 * kBlinkPhase), "unchanged");
}

TEST_F(FramePainterTest, ATurnOfTheCursorAloneRepaintsItsCellAlone) {
  // Without the top bit the text is steady, and the cursor is all that turns.
  cells_[1].attribute = 0x24;
  frame_.cursor = pc::TextCursor{1, 0};
  const std::string lit = Paint();
  EXPECT_EQ(lit,
            "EE11111144222222\n"
            "111EE11144444444\n"
            "1111111E44444444\n");
  EXPECT_THAT(painter_.Changed(), IsArea(0, 0, 16, 3));
  EXPECT_EQ(Paint(kBlinkPhase),
            "EE11111144222222\n"
            "111EE11122244222\n"
            "1111111E22222224\n");
  // The second cell starts at pixel 8 and is 8 wide; the first paint covered all 16.
  EXPECT_THAT(painter_.Changed(), IsArea(8, 0, 8, 3));
  EXPECT_EQ(Paint(2 * kBlinkPhase), lit);
  EXPECT_THAT(painter_.Changed(), IsArea(8, 0, 8, 3));

  // Blinking text turns with it, and the whole picture is painted.
  cells_[0].attribute = 0x9E;
  // This paint takes in the new attribute, so that the next one differs by the blink phase alone.
  Paint(2 * kBlinkPhase);
  Paint(3 * kBlinkPhase);
  EXPECT_THAT(painter_.Changed(), IsArea(0, 0, 16, 3));
}

// The blinking starts afresh whenever the cursor moves.
TEST_F(FramePainterTest, TellsWhenThePictureNextChangesByItself) {
  cells_[1].attribute = 0x24;
  Paint();
  EXPECT_EQ(painter_.NextBlink(), std::nullopt) << "no cursor and no blinking text";
  frame_.cursor = pc::TextCursor{0, 0};
  Paint(kBlinkPhase / 4);
  // The cursor appeared at a quarter phase, so it turns at 1 1/4, 2 1/4 and 3 1/4 phases. A paint
  // at 1 leaves the first turn ahead, and one at 3 leaves the third.
  EXPECT_EQ(painter_.NextBlink(), kBlinkPhase / 4 + kBlinkPhase);
  Paint(kBlinkPhase);
  EXPECT_EQ(painter_.NextBlink(), kBlinkPhase / 4 + kBlinkPhase);
  Paint(3 * kBlinkPhase);
  EXPECT_EQ(painter_.NextBlink(), kBlinkPhase / 4 + 3 * kBlinkPhase);

  frame_.cursor.reset();
  cells_[1].attribute = 0xA4;
  Paint(4 * kBlinkPhase);
  EXPECT_EQ(painter_.NextBlink(), 5 * kBlinkPhase) << "blinking text";
}

TEST_F(FramePainterTest, MonochromeUnderlinesAndThePointerReverses) {
  // In monochrome 0x09 means bright and underlined: the text is F, and the underline fills the
  // last line over the slope.
  cells_[0].attribute = 0x09;
  cells_[1].attribute = 0x07;
  frame_.monochrome = true;
  // The first mask is ANDed with character and attribute, the second XORed: 0x0701 stays 0x0701
  // and becomes 0x7001, the same character in 0 on 7.
  frame_.pointer = pc::Pointer{1, 0, 0x77FF, 0x7700};
  EXPECT_EQ(Paint(),
            "FF00000000777777\n"
            "000FF00077700777\n"
            "FFFFFFFF77777770\n");
}

TEST_F(FramePainterTest, AGraphicsModeShowsItsPixelsUnderThePointer) {
  std::vector<std::uint8_t> pixels(16 * 2, 0x01);
  pixels[0] = 0x0C;
  frame_ = {.cols = 2, .rows = 2, .glyphHeight = 1, .pixels = pixels, .width = 16, .height = 2};
  frame_.pointer = pc::Pointer{1, 1, 0x77FF, 0x7700};
  // The pointer's cell covers pixels 8 to 15 of the second row, where colour 1 becomes 6, which is
  // 1 XOR 7.
  EXPECT_EQ(Paint(),
            "C111111111111111\n"
            "1111111166666666\n");
}

TEST(MonitorSize, StretchesLowResolutionsByWholeNumbers) {
  // 320 x 200 doubles both ways, 640 x 200 in height alone, and 640 x 350 stays as it is.
  EXPECT_EQ(platform::MonitorSize({320, 200}), (PixelSize{640, 400}));
  EXPECT_EQ(platform::MonitorSize({640, 200}), (PixelSize{640, 400}));
  EXPECT_EQ(platform::MonitorSize({640, 350}), (PixelSize{640, 350}));
}

}  // namespace
}  // namespace orvex::test
