// The display adapter with its BIOS, as the rest of the machine and the front ends see it.
#pragma once

#include <string_view>

#include "platform/pc/frame.h"
#include "platform/pc/settings.h"

namespace orvex::pc {

// Fits the adapter that the settings name to the bus, and sets its start-up mode. A mode or a line
// count that it lacks gives way to its own text mode at 25 lines.
void ResetVideo(const Settings& settings);

// The size of text screen that the monitor can now show in full. A screen that follows its monitor
// takes it when the program next asks the BIOS to fit it (kVideoFitMonitor); a size below the
// smallest is left until a larger one comes, and one above the largest is cut to it.
void OfferMonitorSize(ScreenSize size);

// What the adapter sends to the monitor now. The mouse pointer is not its business.
Frame VideoFrame();

// The height of a cell in the mouse driver's coordinates: 8 in a text mode, the glyphs' otherwise.
int MouseCellHeight();

// Writes at the cursor as a teletype does: it acts on CR, LF, backspace and tab, wraps at the right
// edge and scrolls at the bottom. The bell is skipped, and left to the caller.
void Teletype(std::string_view text);

// The BIOS mode that the adapter starts in unless told otherwise.
int DefaultMode(Adapter adapter);

// No adapter has a graphics mode in a build without fonts.
bool AdapterHasMode(Adapter adapter, int mode);

// Whether the adapter can show that many lines in the mode. 25 stands for any mode's own number.
bool AdapterHasLines(Adapter adapter, int mode, int lines);

bool IsGraphicsMode(int mode);

// Whether the build found the fonts that the character tables are made from.
bool HasFonts();

}  // namespace orvex::pc
