// Calls into the video BIOS, always for display page 0.
#pragma once

#include <span>

#include <orvex/cells.h>

#include "platform/pc/bus.h"
#include "platform/pc/video_bios.h"

namespace orvex {

inline pc::Registers VideoBios(const pc::Registers& registers) {
  return pc::Interrupt(pc::kVideoInterrupt, registers);
}

// Writes cells without moving the cursor.
void BiosWriteString(std::span<const Cell> cells, int row, int col);

}  // namespace orvex
