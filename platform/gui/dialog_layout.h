// From dialog units to the screen's cells.
#pragma once

#include <vector>

#include <orvex/rect.h>
#include <orvex_gui/resources.h>

#include "platform/gui/numbering.h"

namespace orvex::gui {

inline constexpr int kIconCols = 8;
inline constexpr int kIconRows = 4;

struct DialogLayout {
  native::RECT frame;
  std::vector<native::RECT> controls;  // in the template's order
};

bool IsIcon(const Control& control);

// The dialog is moved, and if need be its rows are set closer, so that it fits 80 x 24 cells.
DialogLayout LayOut(const Dialog& dialog);

}  // namespace orvex::gui
