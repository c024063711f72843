/*
 * Sets the adapter up from the settings, takes the monitor's size, writes text as a teletype and
 * gathers what is shown into a frame. It works on the shared display state: ResetVideo builds that
 * anew and then sets the mode, Teletype moves its cursor and changes its cells, and VideoFrame
 * reads it back as cells or as pixels, by the kind of mode.
 */
#include "platform/pc/video_adapter.h"

#include <algorithm>

#include "platform/pc/glyphs/glyph_tables.h"
#include "platform/pc/video_bios.h"
#include "platform/pc/video_pixels.h"
#include "platform/pc/video_screen.h"

namespace orvex::pc {
namespace {

ScreenSize WithinLimits(ScreenSize size) {
  return {std::clamp(size.cols, kSmallestScreen.cols, kLargestScreen.cols),
          std::clamp(size.rows, kSmallestScreen.rows, kLargestScreen.rows)};
}

std::optional<TextCursor> ShownCursor() {
  const int start = High(display.cursorLines);
  const int end = Low(display.cursorLines);
  if (start & kCursorOff || !display.Holds(display.cursorRow, display.cursorCol)) return {};
  return TextCursor{display.cursorCol, display.cursorRow, 2 * start < end};
}

void FeedLine() {
  const auto [cols, rows] = display.mode.size;
  // The column stays, so a bare LF goes straight down. A cursor already below the screen is
  // brought back to the last row too.
  if (++display.cursorRow < rows) return;
  display.cursorRow = rows - 1;
  Scroll({0, 0, rows - 1, cols - 1}, 1, kBlankCell.attribute);
}

// The cell keeps its colours.
void Type(std::uint8_t character) {
  const int row = display.cursorRow;
  const int col = display.cursorCol;
  PutCell(row, col, {character, GetCell(row, col).attribute});
  if (++display.cursorCol < display.mode.size.cols) return;
  display.cursorCol = 0;
  FeedLine();
}

void Tabulate() {
  constexpr int kTabWidth = 8;
  // Types at least one space: column 5 goes to 8, and column 8 to 16. A wrap to column 0 ends the
  // loop as well.
  do {
    Type(' ');
  } while (display.cursorCol % kTabWidth != 0);
}

}  // namespace

void ResetVideo(const Settings& settings) {
  const Adapter adapter = settings.adapter;
  const bool hasMode = settings.mode && AdapterHasMode(adapter, *settings.mode);
  const int mode = hasMode ? *settings.mode : DefaultMode(adapter);
  const int lines =
      AdapterHasLines(adapter, mode, settings.lines) ? settings.lines : kStandardLines;

  display = {.adapter = adapter,
             .traits = TraitsOf(adapter),
             .followsMonitor = settings.followsDisplay,
             .multitasker = settings.multitasker};
  if (settings.size) display.fixedSize = WithinLimits(*settings.size);
  // 350 scan lines hold 43 rows of 8, where a VGA's own 400 would hold 50.
  if (lines == kEgaLines) display.traits.textScanLines = kEgaScanLines;

  InstallVideoBios();
  AttachGraphicsPorts(adapter);
  SetMode(mode);
  if (lines != kStandardLines) LoadSmallFont();
}

void OfferMonitorSize(ScreenSize size) {
  if (!display.followsMonitor) return;
  if (size.cols < kSmallestScreen.cols || size.rows < kSmallestScreen.rows) return;
  display.monitorSize = WithinLimits(size);
}

Frame VideoFrame() {
  Frame frame{.cols = display.mode.size.cols,
              .rows = display.mode.size.rows,
              .glyphHeight = display.mode.glyphHeight,
              .monochrome = display.traits.monochrome};
  if (display.IsText()) {
    frame.cells = TextCells();
    frame.glyphs = display.glyphs;
    frame.cursor = ShownCursor();
    frame.blink = display.blink;
  } else {
    frame.pixels = ShownPixels();
    frame.width = frame.cols * kGlyphWidth;
    frame.height = frame.rows * frame.glyphHeight;
  }
  return frame;
}

int MouseCellHeight() {
  constexpr int kTextCellHeight = 8;
  return display.IsText() ? kTextCellHeight : display.mode.glyphHeight;
}

void Teletype(std::string_view text) {
  for (const char character : text) {
    switch (character) {
      case '\a': break;
      // Moves without erasing, and stays in the row at column 0.
      case '\b': display.cursorCol = std::max(display.cursorCol - 1, 0); break;
      case '\t': Tabulate(); break;
      case '\n': FeedLine(); break;
      case '\r': display.cursorCol = 0; break;
      default: Type(character);
    }
  }
}

bool HasFonts() { return !GlyphTable(kGlyphHeights.front()).empty(); }

}  // namespace orvex::pc
