// The machines that the video tests run on, and a way to read any of their screens as cells.
#pragma once

#include <string>
#include <vector>

#include <orvex/cells.h>
#include <orvex/rect.h>

#include "platform/pc/settings.h"

namespace orvex::test {

struct Display {
  std::string name;
  pc::Settings settings;
};

void PrintTo(const Display& display, std::ostream* out);

// One of each way to put a colour cell on the screen; those that need fonts only if there are any.
std::vector<Display> ColorDisplays();
std::vector<Display> GraphicsDisplays();

// Whether the screen shows the cell there, as text or pixel for pixel.
bool ShowsCell(POINT place, Cell cell);

// The places at which the screen differs from the cells of a rectangle, given row by row.
std::vector<POINT> Differences(const RECT& rect, const std::vector<Cell>& cells);

// The cells of a rectangle as the window system has them.
std::vector<Cell> CellsOf(const RECT& rect);

}  // namespace orvex::test
