// The text cursor: the adapter's own in a text mode, a drawn one in a graphics mode.
#include <orvex/video.h>

#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/video_calls.h"
#include "winsys/screen/video_state.h"

namespace orvex {
namespace {

constexpr int kLastColorLine = 7;
constexpr int kLastMonoLine = 13;

int CursorShapeBlock = kUnderlineCursor;

}  // namespace

// The place is stored before the branch because GraphicsCursorDraw takes no arguments and relies
// on it. In a text mode the BIOS gets the row in the high byte and the column in the low one.
void SetHwCursorPos(int row, int col) {
  CursorRow = row;
  CursorCol = col;
  if (IsGraphicsScreen()) return GraphicsCursorDraw();
  VideoBios({.ax = pc::Word(pc::kVideoSetCursor, 0), .dx = pc::Word(row, col)});
}

// In a text mode the BIOS is asked and the stored place brought up to date; in a graphics mode the
// place last stored is the answer. Either pointer may be null.
void GetHwCursorPos(int* row, int* col) {
  if (!IsGraphicsScreen()) {
    const WORD place = VideoBios({.ax = pc::Word(pc::kVideoGetCursor, 0)}).dx;
    CursorRow = pc::High(place);
    CursorCol = pc::Low(place);
  }
  if (row) *row = CursorRow;
  if (col) *col = CursorCol;
}

BOOL SetCursorLines(int start, int end) {
  CursorStartLine = start;
  CursorEndLine = end;
  if (IsGraphicsScreen()) {
    GraphicsCursorDraw();
  } else {
    VideoBios({.ax = pc::Word(pc::kVideoSetCursorLines, 0), .cx = pc::Word(start, end)});
  }
  return TRUE;
}

void SetHwCursorShape(int block) {
  if (block != kLastCursorShape) CursorShapeBlock = block;
  const int end = HasColorTextMemory ? kLastColorLine : kLastMonoLine;
  SetCursorLines(CursorShapeBlock == kUnderlineCursor ? end - 1 : 0, end);
}

void ShowHwCursor() { SetHwCursorShape(kUnderlineCursor); }

// CursorShapeBlock is left alone, so SetHwCursorShape(kLastCursorShape) brings the former shape
// back.
void HideHwCursor() { SetCursorLines(pc::kCursorOff, 0); }

}  // namespace orvex
