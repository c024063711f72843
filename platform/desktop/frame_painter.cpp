/*
 * Turns frames into RGB pixels and repaints only when what they are made from has changed. TakeIn
 * compares a frame with copies of the last one's contents and scene and works out the blink phase;
 * Paint then repaints nothing, the cursor's cell or the whole picture. The comparison has to come
 * first, because PaintCell reads the lit phase from the scene stored there. NextBlink uses the
 * times noted there too, so it answers for the latest Paint even if that changed nothing.
 */
#include "platform/desktop/frame_painter.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/cell_look.h"

namespace orvex::platform {
namespace {

constexpr std::uint8_t kColorMask = 0x0F;
constexpr std::uint8_t kWholeLine = 0xFF;
constexpr std::uint8_t kLeftmostPixel = 0x80;
constexpr int kUnderlineCursorHeight = 2;

// Whether the copy had to be brought up to date.
template <typename T>
bool Refresh(std::vector<T>& copy, std::span<const T> source) {
  const bool same =
      copy.size() == source.size() &&
      (source.empty() || std::memcmp(copy.data(), source.data(), source.size_bytes()) == 0);
  if (!same) copy.assign(source.begin(), source.end());
  return !same;
}

PixelSize SizeOf(const pc::Frame& frame) {
  if (frame.cells.empty()) return {frame.width, frame.height};
  return {frame.cols * pc::kGlyphWidth, frame.rows * frame.glyphHeight};
}

bool HasBlinkingText(const pc::Frame& frame) {
  return std::any_of(frame.cells.begin(), frame.cells.end(), [&frame](pc::TextCell cell) {
    return LookOf(cell.attribute, frame).blinking;
  });
}

bool HasCursorCell(const pc::Frame& frame) {
  return !frame.cells.empty() && frame.cursor && frame.cursor->col >= 0 &&
         frame.cursor->col < frame.cols && frame.cursor->row >= 0 && frame.cursor->row < frame.rows;
}

bool IsAt(const auto& thing, int col, int row) { return thing.col == col && thing.row == row; }

}  // namespace

bool FramePainter::Paint(const pc::Frame& frame, pc::Duration now) {
  if (!TakeIn(frame, now)) return false;
  // TakeIn sets this only when the cursor lies on the grid and an earlier picture of the same size
  // exists, so the cursor can be dereferenced and its cell has a place.
  if (cursorBlinkedAlone_) {
    const pc::TextCursor& cursor = *frame.cursor;
    PaintCell(frame, cursor.col, cursor.row);
    changed_ = {.x = cursor.col * pc::kGlyphWidth,
                .y = cursor.row * frame.glyphHeight,
                .size = {pc::kGlyphWidth, frame.glyphHeight}};
    return true;
  }
  changed_ = {.size = scene_.size};
  picture_.size = scene_.size;
  picture_.pixels.resize(scene_.size.width * scene_.size.height);
  if (frame.cells.empty()) {
    PaintPixels(frame);
    return true;
  }
  for (int row = 0; row < frame.rows; ++row) {
    for (int col = 0; col < frame.cols; ++col) PaintCell(frame, col, row);
  }
  return true;
}

bool FramePainter::TakeIn(const pc::Frame& frame, pc::Duration now) {
  // A cursor that moves stays lit, so that the eye can follow it.
  if (frame.cursor != scene_.cursor) blinkStart_ = now;
  paintedAt_ = now;
  const bool textBlinks = HasBlinkingText(frame);
  blinks_ = frame.cursor || textBlinks;
  // Odd phases since the start are dark: with a start at 1000 ms, 1500 gives 500 / 400 = 1, dark,
  // and 1800 gives 2, lit. When nothing blinks the scene counts as lit, so that time alone does
  // not change it.
  const bool dark = (now - blinkStart_) / kBlinkPhase % 2 == 1 && blinks_;
  const Scene scene{SizeOf(frame), frame.monochrome, frame.blink,
                    frame.pointer, frame.cursor,     !dark};

  Scene before = std::exchange(scene_, scene);
  bool contentChanged = Refresh(cells_, frame.cells);
  // With |= rather than || each copy is refreshed even after an earlier one differed; a stale copy
  // would cause a needless repaint next time.
  contentChanged |= Refresh(glyphs_, frame.glyphs);
  contentChanged |= Refresh(pixels_, frame.pixels);
  const bool sceneChanged = before != scene;

  // A turn of the cursor alone changes one cell of the picture painted last.
  before.lit = scene.lit;
  // With the phase evened out, equal scenes mean that only the phase differed. Blinking text rules
  // this out, since its cells turn too.
  cursorBlinkedAlone_ = sceneChanged && !contentChanged && before == scene && !textBlinks &&
                        HasCursorCell(frame) && !picture_.pixels.empty();
  return sceneChanged || contentChanged;
}

void FramePainter::PaintCell(const pc::Frame& frame, int col, int row) {
  pc::TextCell cell = frame.cells[row * frame.cols + col];
  if (frame.pointer && IsAt(*frame.pointer, col, row)) cell = frame.pointer->Over(cell);
  const CellLook look = LookOf(cell.attribute, frame);

  const int height = frame.glyphHeight;
  int solidLines = look.underlined ? 1 : 0;
  if (frame.cursor && scene_.lit && IsAt(*frame.cursor, col, row)) {
    solidLines = frame.cursor->block ? height : kUnderlineCursorHeight;
  }

  for (int line = 0; line < height; ++line) {
    std::uint8_t bits = frame.glyphs[cell.character * height + line];
    if (line >= height - solidLines) bits = kWholeLine;
    // Comes after the solid lines, so that the underline of blinking text goes dark with its
    // character.
    if (look.blinking && !scene_.lit) bits = 0;
    Rgb* out =
        &picture_.pixels[(row * height + line) * picture_.size.width + col * pc::kGlyphWidth];
    for (int x = 0; x < pc::kGlyphWidth; ++x) {
      out[x] = kPalette[bits & kLeftmostPixel >> x ? look.foreground : look.background];
    }
  }
}

void FramePainter::PaintPixels(const pc::Frame& frame) {
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      std::uint8_t color = frame.pixels[y * frame.width + x];
      if (frame.pointer && IsAt(*frame.pointer, x / pc::kGlyphWidth, y / frame.glyphHeight)) {
        color = frame.pointer->Over({.attribute = color}).attribute;
      }
      picture_.pixels[y * frame.width + x] = kPalette[color & kColorMask];
    }
  }
}

std::optional<pc::Duration> FramePainter::NextBlink() const {
  if (!blinks_) return std::nullopt;
  // The first phase boundary after the paint: 500 ms past the start gives (1 + 1) * 400 = 800, and
  // exactly 800 gives 1200.
  return blinkStart_ + ((paintedAt_ - blinkStart_) / kBlinkPhase + 1) * kBlinkPhase;
}

// Each side doubles on its own: 320x200 and 640x200 both become 640x400, while 640x350 stays.
PixelSize MonitorSize(PixelSize picture) {
  constexpr PixelSize kLowResolution{320, 200};
  if (picture.width <= kLowResolution.width) picture.width *= 2;
  if (picture.height <= kLowResolution.height) picture.height *= 2;
  return picture;
}

}  // namespace orvex::platform
