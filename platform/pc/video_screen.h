// The adapter's screen as a grid of cells, whether it holds them as text or as pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/pc/frame.h"
#include "platform/pc/settings.h"
#include "platform/pc/video_modes.h"

namespace orvex::pc {

// Where a multitasker has its programs write their text.
inline constexpr std::uint16_t kMultitaskerSegment = 0x9000;

struct Display {
  Adapter adapter = Adapter::kNone;
  AdapterTraits traits;
  std::optional<ScreenSize> fixedSize;  // of every text mode, whatever its font
  bool followsMonitor = false;
  std::optional<ScreenSize> monitorSize;  // offered, and not yet fitted
  bool multitasker = false;

  VideoMode mode;  // with the size and the glyph height in force
  std::vector<std::uint8_t> glyphs;
  bool blink = true;

  int cursorRow = 0;
  int cursorCol = 0;
  std::uint16_t cursorLines = 0;  // the start line in the high byte

  [[nodiscard]] bool IsText() const { return mode.layout == Layout::kText; }

  [[nodiscard]] bool Holds(int row, int col) const {
    return row >= 0 && row < mode.size.rows && col >= 0 && col < mode.size.cols;
  }
};

inline Display display;

// Starts a mode with a clear screen. One that the adapter lacks changes nothing.
void SetMode(int number);

// Gives a text mode the glyphs of 8 rows, and as many lines as then fit.
void LoadSmallFont();

// The cells that a text mode shows.
std::span<TextCell> TextCells();

// The light grey blank that a mode starts with.
inline constexpr TextCell kBlankCell{' ', 0x07};

// A cell off the screen is dropped. It reads as kBlankCell, as do all cells of a graphics mode.
void PutCell(int row, int col, TextCell cell);
TextCell GetCell(int row, int col);

struct CellArea {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
};

// Moves the area's cells up, or down for a negative count, and blanks what that uncovers. A count
// of 0 blanks all of it.
void Scroll(CellArea area, int lines, std::uint8_t attribute);

// The text modes take the size that the monitor was offered, starting with a blank screen. Answers
// whether that was another. A graphics mode keeps the offer for the next text mode.
bool FitMonitor();

// Points the video and the equipment interrupt at the BIOS.
void InstallVideoBios();

}  // namespace orvex::pc
