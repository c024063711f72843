// The display: its modes and size, and the hardware text cursor.
#pragma once

#include <orvex/cells.h>
#include <orvex/rect.h>
#include <orvex/types.h>

namespace orvex {

// The screen's size in cells, as VideoInit last found it.
inline int ScreenRows = 25;
inline int ScreenCols = 80;

inline RECT ScreenRect() { return RectOfSize(0, 0, ScreenCols, ScreenRows); }

// Reads the adapter, its mode and the screen's size afresh. Answers the BIOS mode.
int VideoInit();

// Puts back the mode or the line count found at start, and leaves a clear screen.
void VideoRestore();

// Sets a BIOS mode and rebuilds the screen.
void SetVideoMode(int mode);

// Switches between 25 lines and the small font's 43 or 50. FALSE without an EGA or a VGA.
BOOL ToggleScreenLines();

// Rebuilds all that depends on the mode, sends WM_WININICHANGE with "SCREEN", and redraws.
void ReinitScreen();

// Whether bit 7 of an attribute blinks, or brightens the background. FALSE without an EGA or a VGA.
BOOL SetBlinkMode(BOOL blink);

// Fills the screen with blanks through the BIOS: once, or ClearRepeat times.
BOOL ClearScreen(Attr attr);
void ClearScreenN(Attr attr);

// Scrolls a rectangle up through the BIOS, or down for a negative count; 0 lines clears it.
void BiosScrollWindow(int left, int top, int right, int bottom, int lines, Attr attr);

// Moves the cursor to a cell and asks the BIOS for it: the attribute is in the high byte.
WORD ReadCell(int row, int col);

// Replaces the picture of one character in a text mode, a byte for each of its pixel rows.
void BiosLoadGlyph(BYTE ch, int height, const BYTE* glyph);

void SetHwCursorPos(int row, int col);
void GetHwCursorPos(int* row, int* col);

inline constexpr int kUnderlineCursor = 0;
inline constexpr int kBlockCursor = 1;
inline constexpr int kLastCursorShape = -1;

// Shows the cursor in a shape, or on the scan lines given. ShowHwCursor gives an underline.
void SetHwCursorShape(int block);
BOOL SetCursorLines(int start, int end);
void ShowHwCursor();
void HideHwCursor();

inline constexpr int HORZRES = 8;  // in cells for a text mode, else in pixels
inline constexpr int VERTRES = 10;
inline constexpr int NUMFONTS = 22;
inline constexpr int NUMCOLORS = 24;

// Answers 0 for any other index, and for a mode that it does not know.
int DisplayGetDeviceCaps(HDC hdc, int index);

}  // namespace orvex
