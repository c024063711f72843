// The adapter's pixel memory, and the ways to it: the graphics controller and the banks.
#pragma once

#include <cstdint>
#include <span>

#include "platform/pc/settings.h"
#include "platform/pc/video_modes.h"

namespace orvex::pc {

void AttachGraphicsPorts(Adapter adapter);

// Gives the mode a black picture and resets the registers. A text mode gets no memory at all.
void ResetPixels(const VideoMode& mode);

// A pixel off the screen reads as 0, and is dropped when written.
std::uint8_t ReadPixel(int x, int y);
void WritePixel(int x, int y, std::uint8_t color);

// The picture in the 16 cell colours.
std::span<const std::uint8_t> ShownPixels();

}  // namespace orvex::pc
