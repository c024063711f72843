// The text cursor of the graphics modes: an inverted bar on the two pixel rows under its cell.
// Neither call does anything in a text mode or during a batch.
#pragma once

namespace orvex {

// Takes the bar off the screen. The cursor keeps its place and its shape.
void GraphicsCursorErase();

// Makes the screen agree with the cursor: the bar is at its place, or gone if it is hidden.
void GraphicsCursorDraw();

}  // namespace orvex
