/*
 * Lists the display setups that tests run on and compares cells with what the adapter really
 * shows. ShowsCell reads the adapter's frame, as characters in text modes and pixel by pixel in
 * graphics modes; Differences applies it to a whole rectangle. CellsOf instead reads the cells
 * through ReadCells, in the same row by row order that Differences expects.
 */
#include "tests/winsys/screen/displays.h"

#include <ostream>

#include "platform/pc/glyphs/glyph_tables.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_adapter.h"
#include "winsys/screen/cell_writers.h"

namespace orvex::test {

using pc::Adapter;

void PrintTo(const Display& display, std::ostream* out) { *out << display.name; }

std::vector<Display> GraphicsDisplays() {
  // Without the fonts there are no glyphs to compare pixels with, so the graphics displays drop
  // out and ColorDisplays() is left with the text ones.
  if (!pc::HasFonts()) return {};
  return {{"Planar320", {.adapter = Adapter::kEga, .mode = 0x0D}},
          {"Planar350", {.adapter = Adapter::kEga, .mode = 0x10}},
          {"Planar480", {.mode = 0x12, .multitasker = true}},
          {"Packed", {.mode = 0x13}},
          {"PackedOnMcga", {.adapter = Adapter::kMcga, .mode = 0x13}},
          {"Banked400", {.adapter = Adapter::kAti, .mode = 0x61}},
          {"Banked480", {.adapter = Adapter::kAti, .mode = 0x62}}};
}

std::vector<Display> ColorDisplays() {
  std::vector<Display> displays = GraphicsDisplays();
  displays.insert(displays.end(),
                  {{"Vga", {}},
                   {"Largest", {.size = pc::kLargestScreen}},
                   {"Multitasker", {.multitasker = true}},
                   {"Cga", {.adapter = Adapter::kCga}},
                   {"LargestCga", {.adapter = Adapter::kCga, .size = pc::kLargestScreen}},
                   {"CgaMultitasker", {.adapter = Adapter::kCga, .multitasker = true}}});
  return displays;
}

bool ShowsCell(POINT place, Cell cell) {
  const pc::Frame frame = pc::VideoFrame();
  if (frame.pixels.empty()) {
    return frame.cells[place.y * frame.cols + place.x] == pc::TextCell{cell.ch, cell.attr};
  }
  const int height = frame.glyphHeight;
  // The table holds one byte for each pixel row of a glyph: at height 16, character 65 starts at
  // byte 1040.
  const auto glyph = pc::GlyphTable(height).subspan(cell.ch * height, height);
  for (int y = 0; y < height; ++y) {
    // A cell is 8 pixels wide. For place (2, 1), height 16, y 3 and a width of 640 the row starts
    // at 19 * 640 + 16 = 12176.
    const auto row = frame.pixels.subspan((place.y * height + y) * frame.width + place.x * 8);
    for (int x = 0; x < 8; ++x) {
      // The shift binds before the &, so x = 0 tests the top bit, which is the leftmost pixel.
      const int color = glyph[y] & 0x80 >> x ? Foreground(cell.attr) : Background(cell.attr);
      if (row[x] != color) return false;
    }
  }
  return true;
}

std::vector<POINT> Differences(const RECT& rect, const std::vector<Cell>& cells) {
  std::vector<POINT> places;
  for (int i = 0; i < RectArea(&rect); ++i) {
    const POINT place{rect.left + i % rect.Width(), rect.top + i / rect.Width()};
    // cells must cover the rectangle row by row; at() throws if there are too few. At width 3,
    // index 5 is column 2 of row 1.
    if (!ShowsCell(place, cells.at(i))) places.push_back(place);
  }
  return places;
}

std::vector<Cell> CellsOf(const RECT& rect) {
  std::vector<Cell> cells(RectArea(&rect));
  for (int i = 0; i < rect.Height(); ++i) {
    ReadCells(std::span(cells).subspan(i * rect.Width(), rect.Width()), rect.top + i, rect.left);
  }
  return cells;
}

}  // namespace orvex::test
