/*
 * Keeps the picture of a graphics mode and turns the program's port and memory accesses into pixel
 * reads and writes. ResetPixels sizes the picture and attaches the memory window that suits the
 * layout; the planar and banked handlers, like ReadPixel and WritePixel, go through Load and
 * Store. Store marks the picture as changed, and ShownPixels converts it anew just when that mark
 * is set.
 */
#include "platform/pc/video_pixels.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "platform/pc/device.h"
#include "platform/pc/frame.h"
#include "platform/pc/video_bios.h"

namespace orvex::pc {
namespace {

constexpr Address kPixelWindow{kPixelSegment, 0};
constexpr std::uint16_t kAtiPort = 0x1CE;
constexpr int kPixelsPerByte = 8;  // of a plane
constexpr std::uint8_t kLeftmostPixel = 0x80;

// Registers behind an index port and the data port after it.
struct IndexedRegisters {
  std::uint8_t index = 0;
  std::array<std::uint8_t, 256> values{};

  // The even port picks a register and the odd one reaches it. An index of 8 bits cannot leave the
  // 256 values.
  std::uint8_t& AtPort(std::uint16_t port) { return port % 2 == 0 ? index : values[index]; }
};

IndexedRegisters controller;
IndexedRegisters atiRegisters;

// Whatever the layout, a pixel is kept in a byte of its own; the planes are its bits.
struct Picture {
  int width = 0;
  int height = 0;
  int colors = 0;
  std::vector<std::uint8_t> pixels;
  std::array<std::uint8_t, kPixelsPerByte> latches{};
  std::vector<std::uint8_t> shown;
  bool changed = true;
} picture;

std::uint8_t Load(std::size_t index) {
  return index < picture.pixels.size() ? picture.pixels[index] : 0;
}

void Store(std::size_t index, std::uint8_t color) {
  if (index >= picture.pixels.size()) return;
  // Works as a mask because the colour counts are powers of two: 16 colours keep the low 4 bits.
  picture.pixels[index] = color & (picture.colors - 1);
  picture.changed = true;
}

bool ReadsAsSet(std::uint8_t pixel) {
  const auto& values = controller.values;
  if (values[kGraphicsMode] & kReadCompares) {
    return ((pixel ^ values[kGraphicsColorCompare]) & values[kGraphicsColorCare]) == 0;
  }
  // % binds before >>, and >> before &: for plane 2, a pixel of 4 gives 1.
  return (pixel >> values[kGraphicsReadPlane] % 4 & 1) != 0;
}

std::uint8_t ReadPlanes(std::size_t offset) {
  std::uint8_t bits = 0;
  for (int i = 0; i < kPixelsPerByte; ++i) {
    // Each read refills the latches that WritePlanes falls back on, so a program must read a byte
    // before it writes just some of its pixels.
    picture.latches[i] = Load(offset * kPixelsPerByte + i);
    if (ReadsAsSet(picture.latches[i])) bits |= kLeftmostPixel >> i;
  }
  return bits;
}

// Write modes 0 and 2. The pixels outside the bit mask get what the last read left in the latches.
void WritePlanes(std::size_t offset, std::uint8_t value) {
  const bool isColor = controller.values[kGraphicsMode] & kWriteColors;
  for (int i = 0; i < kPixelsPerByte; ++i) {
    const int bit = kLeftmostPixel >> i;
    // In mode 2 a value of 0x04 is colour 4 for each pixel in the mask; in mode 0 it sets the
    // sixth pixel in all planes and clears the others in the mask.
    const std::uint8_t color = isColor ? value : (value & bit ? kAllPlanes : 0);
    const bool written = controller.values[kGraphicsBitMask] & bit;
    Store(offset * kPixelsPerByte + i, written ? color : picture.latches[i]);
  }
}

std::size_t BankStart() {
  // A register value of 0x06 gives bank 3, which starts at byte 0x30000.
  const std::size_t bank = (atiRegisters.values[kAtiBankRegister] & kAtiBankBits) >> kAtiBankShift;
  return bank * kBankBytes;
}

std::uint8_t ReadBank(std::size_t offset) { return Load(BankStart() + offset); }
void WriteBank(std::size_t offset, std::uint8_t value) { Store(BankStart() + offset, value); }

template <IndexedRegisters& registers>
void AttachRegisters(std::uint16_t indexPort) {
  registers = {};
  AttachPorts(indexPort, indexPort + 1,
              {[](std::uint16_t port) { return registers.AtPort(port); },
               [](std::uint16_t port, std::uint8_t value) { registers.AtPort(port) = value; }});
}

bool OnScreen(int x, int y) { return x >= 0 && x < picture.width && y >= 0 && y < picture.height; }

std::uint8_t CellColor(std::uint8_t pixel) {
  constexpr std::uint8_t kLightGrey = 7;
  constexpr std::array<std::uint8_t, 4> kFourColors{0, 3, 5, kLightGrey};
  switch (picture.colors) {
    case 2: return pixel * kLightGrey;
    case 4: return kFourColors[pixel];
    // 256 colours are cut to their low 4 bits, so 0x1C shows as 12.
    default: return pixel & kAllPlanes;
  }
}

}  // namespace

void AttachGraphicsPorts(Adapter adapter) {
  // Static, so that the bytes outlive the call; low byte first, as the PC stores its words.
  static std::array<std::uint8_t, 2> atiPortInBios{Low(kAtiPort), High(kAtiPort)};
  AttachRegisters<controller>(kGraphicsPort);
  if (adapter != Adapter::kAti) return;
  AttachRegisters<atiRegisters>(kAtiPort);
  AttachMemory(kAtiPortAddress, atiPortInBios);
}

void ResetPixels(const VideoMode& mode) {
  controller = {};
  controller.values[kGraphicsColorCare] = kAllPlanes;
  controller.values[kGraphicsBitMask] = kAllPixels;
  atiRegisters.values[kAtiBankRegister] &= ~kAtiBankBits;
  picture = {};
  // Comes before the return for text modes, so that the window of an earlier graphics mode does
  // not stay attached.
  DetachMemory(kPixelWindow);
  if (mode.layout == Layout::kText) return;

  controller.values[kGraphicsMiscellaneous] = kGraphicsEnabled;
  picture.width = mode.size.cols * kGlyphWidth;
  picture.height = mode.size.rows * mode.glyphHeight;
  picture.colors = mode.colors;
  picture.pixels.resize(picture.width * picture.height);
  if (mode.layout == Layout::kPlanar) {
    AttachMemory(kPixelWindow, kBankBytes, {ReadPlanes, WritePlanes});
  } else if (mode.layout == Layout::kPacked) {
    AttachMemory(kPixelWindow, kBankBytes, {ReadBank, WriteBank});
  }
}

std::uint8_t ReadPixel(int x, int y) { return OnScreen(x, y) ? Load(y * picture.width + x) : 0; }

void WritePixel(int x, int y, std::uint8_t color) {
  // Without the check, a column past the right edge would land in the next row.
  if (OnScreen(x, y)) Store(y * picture.width + x, color);
}

std::span<const std::uint8_t> ShownPixels() {
  if (picture.changed) {
    picture.shown.resize(picture.pixels.size());
    std::ranges::transform(picture.pixels, picture.shown.begin(), CellColor);
    picture.changed = false;
  }
  return picture.shown;
}

}  // namespace orvex::pc
