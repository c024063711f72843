// From the machine's frames to the pixels that its monitor shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/frame.h"
#include "platform/pc/front_end.h"

namespace orvex::platform {

using Rgb = std::uint32_t;  // 0xRRGGBB

inline constexpr std::array<Rgb, 16> kPalette{
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The cursor and blinking text are lit for this long, then dark for as long.
inline constexpr std::chrono::milliseconds kBlinkPhase{400};

struct PixelSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

struct PixelArea {
  int x = 0;
  int y = 0;
  PixelSize size;
};

struct Picture {
  PixelSize size;
  std::vector<Rgb> pixels;  // row by row
};

class FramePainter {
 public:
  // False, having done next to nothing, when the picture stays as it was.
  bool Paint(const pc::Frame& frame, pc::Duration now);

  [[nodiscard]] const Picture& Painted() const { return picture_; }

  // The part of the picture that the last Paint changed: the cursor's cell when that was all that
  // blinked, or else the whole picture.
  [[nodiscard]] const PixelArea& Changed() const { return changed_; }

  // When the picture that was painted last next changes by itself, as the cursor or blinking text
  // turns dark or lit; nothing when nothing in it blinks.
  [[nodiscard]] std::optional<pc::Duration> NextBlink() const;

 private:
  // What a picture is made from, besides the frame's views.
  struct Scene {
    PixelSize size;
    bool monochrome = false;
    bool blink = false;
    std::optional<pc::Pointer> pointer;
    std::optional<pc::TextCursor> cursor;
    bool lit = false;

    friend bool operator==(const Scene&, const Scene&) = default;
  };

  bool TakeIn(const pc::Frame& frame, pc::Duration now);
  void PaintCell(const pc::Frame& frame, int col, int row);
  void PaintPixels(const pc::Frame& frame);

  Scene scene_;
  pc::Duration blinkStart_{};
  pc::Duration paintedAt_{};
  bool blinks_ = false;
  bool cursorBlinkedAlone_ = false;
  std::vector<pc::TextCell> cells_;
  std::vector<std::uint8_t> glyphs_;
  std::vector<std::uint8_t> pixels_;
  Picture picture_;
  PixelArea changed_;
};

// The size at which a picture has about a monitor's shape, with each pixel a whole number of times
// as wide and as high.
PixelSize MonitorSize(PixelSize picture);

}  // namespace orvex::platform
