/*
 * Keeps the text cells in fixed arrays attached to the machine's memory map, and sends each cell
 * operation to those arrays or, in a graphics mode, to pixels drawn from the current glyphs.
 * Everything works on the shared display state, whose mode decides layout, size and glyph height.
 * SetMode has to come first, since it attaches the memory and loads the font.
 */
#include "platform/pc/video_screen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "platform/pc/device.h"
#include "platform/pc/glyphs/glyph_tables.h"
#include "platform/pc/video_bios.h"
#include "platform/pc/video_pixels.h"

namespace orvex::pc {
namespace {

constexpr int kSmallGlyphHeight = 8;
constexpr Address kGlyphTable{0xE000, 0};

// Of the largest size, so that no change of mode leaves a program with a view of freed memory.
using TextMemory = std::array<TextCell, std::size_t{kLargestScreen.cols} * kLargestScreen.rows>;

TextMemory adapterText;
TextMemory multitaskerText;

void AttachText(std::uint16_t segment, TextMemory& cells) {
  AttachMemory({segment, 0}, {reinterpret_cast<std::uint8_t*>(cells.data()), sizeof cells});
}

// The segment of the other kind is detached first, so only one of the adapter's two stays
// attached. The multitasker's segment comes in addition, with an array of its own.
void AttachTextMemory(bool monochrome) {
  DetachMemory({monochrome ? kColorTextSegment : kMonoTextSegment, 0});
  AttachText(monochrome ? kMonoTextSegment : kColorTextSegment, adapterText);
  if (display.multitasker) AttachText(kMultitaskerSegment, multitaskerText);
  PokeWord(kCrtPort, monochrome ? kMonoCrtPort : kColorCrtPort);
}

// The vector is static because its attachment outlives the call. The glyphs are attached again
// each time, since assigning them can move their storage.
void LoadFont(int height) {
  static std::array<std::uint8_t, 4> vector{Low(kGlyphTable.offset), High(kGlyphTable.offset),
                                            Low(kGlyphTable.segment), High(kGlyphTable.segment)};
  const std::span<const std::uint8_t> table = GlyphTable(height);
  display.mode.glyphHeight = height;
  display.glyphs.assign(table.begin(), table.end());
  AttachMemory(kGlyphTable, display.glyphs);
  AttachMemory(kGlyphTableOffset, vector);
  PokeWord(kGlyphHeight, height);
}

void LoadTextFont(int height) {
  LoadFont(height);
  // With 400 scan lines, glyphs of 8 rows give 50 lines; a fixed size then overrides rows and
  // columns alike.
  display.mode.size.rows = display.traits.textScanLines / height;
  display.mode.size = display.fixedSize.value_or(display.mode.size);
}

// The CGA's graphics have no background colours.
void DrawCell(int row, int col, TextCell cell) {
  const int height = display.mode.glyphHeight;
  const int foreground = cell.attribute & kAllPlanes;
  const int background = display.mode.layout == Layout::kBiosOnly ? 0 : cell.attribute >> 4;
  for (int y = 0; y < height; ++y) {
    // Glyphs lie end to end, one byte a row: at height 16, character 65 starts at byte 1040. The
    // highest of the glyph's bits is its leftmost pixel.
    const int bits = display.glyphs[cell.character * height + y];
    for (int x = 0; x < kGlyphWidth; ++x) {
      const bool set = bits >> (kGlyphWidth - 1 - x) & 1;
      WritePixel(col * kGlyphWidth + x, row * height + y, set ? foreground : background);
    }
  }
}

void CopyCellFromRow(int sourceRow, int row, int col) {
  if (display.IsText()) return PutCell(row, col, GetCell(sourceRow, col));
  const int height = display.mode.glyphHeight;
  for (int y = 0; y < height; ++y) {
    for (int x = col * kGlyphWidth; x < (col + 1) * kGlyphWidth; ++x) {
      WritePixel(x, row * height + y, ReadPixel(x, sourceRow * height + y));
    }
  }
}

void BlankRow(int row, int left, int right, TextCell blank) {
  if (display.IsText()) {
    std::ranges::fill(TextCells().subspan(row * display.mode.size.cols + left, right - left + 1),
                      blank);
  } else {
    for (int col = left; col <= right; ++col) DrawCell(row, col, blank);
  }
}

}  // namespace

void SetMode(int number) {
  constexpr std::uint16_t kUnderline = Word(6, 7);
  const VideoMode* mode = FindMode(display.adapter, number);
  if (!mode) return;
  display.mode = *mode;
  display.blink = true;
  display.cursorRow = display.cursorCol = 0;
  display.cursorLines = kUnderline;
  PokeByte(kCurrentMode, number);
  // What the adapter offers decides the segment, not the mode being set, so it holds in graphics
  // modes too.
  AttachTextMemory(FindMode(display.adapter, kModeMonoText) != nullptr);
  ResetPixels(*mode);
  if (!display.IsText()) return LoadFont(mode->glyphHeight);
  LoadTextFont(display.traits.textScanLines / kStandardLines);
  std::ranges::fill(TextCells(), kBlankCell);
}

bool FitMonitor() {
  if (!display.IsText()) return false;
  const std::optional<ScreenSize> size = std::exchange(display.monitorSize, std::nullopt);
  if (!size || *size == display.mode.size) return false;
  display.fixedSize = size;
  display.mode.size = *size;
  display.cursorRow = std::min(display.cursorRow, size->rows - 1);
  display.cursorCol = std::min(display.cursorCol, size->cols - 1);
  std::ranges::fill(TextCells(), kBlankCell);
  return true;
}

void LoadSmallFont() {
  if (!display.IsText()) return;
  const std::size_t cellsBefore = TextCells().size();
  LoadTextFont(kSmallGlyphHeight);
  // The columns stay, so old text keeps its place and only added rows are cleared: going from 80
  // by 25 to 80 by 50 blanks from cell 2000 on.
  std::ranges::fill(TextCells().subspan(cellsBefore), kBlankCell);
}

std::span<TextCell> TextCells() {
  TextMemory& memory = display.multitasker ? multitaskerText : adapterText;
  return std::span(memory).first(display.mode.size.cols * display.mode.size.rows);
}

void PutCell(int row, int col, TextCell cell) {
  if (!display.Holds(row, col)) return;
  if (!display.IsText()) return DrawCell(row, col, cell);
  TextCells()[row * display.mode.size.cols + col] = cell;
}

TextCell GetCell(int row, int col) {
  if (!display.IsText() || !display.Holds(row, col)) return kBlankCell;
  return TextCells()[row * display.mode.size.cols + col];
}

void Scroll(CellArea area, int lines, std::uint8_t attribute) {
  area.bottom = std::min(area.bottom, display.mode.size.rows - 1);
  area.right = std::min(area.right, display.mode.size.cols - 1);
  // A bottom above the top merely gives the loop no turns, but here BlankRow would get a width
  // below 1.
  if (area.right < area.left) return;
  for (int i = 0; i <= area.bottom - area.top; ++i) {
    // The order makes sure that each source row is read before it is overwritten. For rows 0 to 3
    // and a count of 1, row 0 takes row 1 first and row 3 is blanked last; for -1, row 3 takes row
    // 2 first.
    const int row = lines < 0 ? area.bottom - i : area.top + i;
    const int sourceRow = row + lines;
    if (lines == 0 || sourceRow < area.top || sourceRow > area.bottom) {
      BlankRow(row, area.left, area.right, {kBlankCell.character, attribute});
    } else {
      for (int col = area.left; col <= area.right; ++col) CopyCellFromRow(sourceRow, row, col);
    }
  }
}

}  // namespace orvex::pc
