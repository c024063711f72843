// Starting the mouse, and hiding and showing its pointer.
#include <orvex/mouse.h>
#include <orvex/state.h>

#include "winsys/screen/graphics_cursor.h"
#include "winsys/screen/mouse_cell.h"
#include "winsys/screen/scoped_value.h"

namespace orvex {
namespace {

constexpr int kSoftwarePointer = 0;
// The driver counts mickeys per 8 pixels, so 8 means one for each pixel.
constexpr int kOneMickeyPerPixel = 8;

// Keeps kStatePointerHidden in step with the count; changing MouseHideCount directly would let
// them drift apart.
void SetHideCount(int count) {
  MouseHideCount = count;
  SetBits(SysStateFlags, kStatePointerHidden, count > 0);
}

}  // namespace

int MouseInit() {
  const int result = MouseResetCore(&MousePresent);
  SetHideCount(0);
  return result;
}

// Leaves *present untouched when the other driver is in use; otherwise it becomes -1 or 0.
int MouseResetCore(int* present) {
  if (SysStateFlags & kStateOtherMouseDriver) return 0;
  *present = MouseDrvInit() != 0 ? -1 : 0;
  if (!*present) return kNoMouseDriver;
  MouseDrvSetRatio(kOneMickeyPerPixel, kOneMickeyPerPixel);
  MouseSetPlainCursor();
  MouseDrvShow();
  return 0;
}

// The hide count stays raised afterwards, so the pointer returns only with a matching
// MouseShowCursor.
void MouseResetDriver() {
  MouseHideCursor();
  MouseDrvInit();
}

BOOL MouseIsPresent() { return MousePresent != 0; }

// Calls nest, and only the outermost acts. The drawn text cursor goes too, even without a mouse.
BOOL MouseHideCursor() {
  SetHideCount(MouseHideCount + 1);
  if (MouseHideCount > 1) return TRUE;
  if (MousePresent) MouseDrvHide();
  GraphicsCursorErase();
  return TRUE;
}

// The count stops at 0, so a surplus call cannot cancel a later hide.
BOOL MouseShowCursor() {
  SetHideCount(MouseHideCount > 0 ? MouseHideCount - 1 : 0);
  if (MouseHideCount > 0) return TRUE;
  if (MousePresent) MouseDrvShow();
  GraphicsCursorDraw();
  return TRUE;
}

// The rows are inclusive. TRUE means that this call hid the pointer and the caller owes a
// MouseShowCursor.
BOOL MouseHideIfInRows(int top, int bottom) {
  if (!MousePresent || MouseHideCount != 0) return FALSE;
  const int row = ReadMouse().cell.y;
  return top <= row && row <= bottom && MouseHideCursor();
}

void MouseSetPlainCursor() {
  MouseDrvTextCursor(kSoftwarePointer, kPointerScreenMask, kPointerCursorMask);
}

// The driver ANDs the screen cell with the first mask and XORs the second: 0x7700 clears the
// character under the pointer, so that the one in `cell` takes its place.
void MouseSetCursorChar(WORD cell) {
  constexpr WORD kKeepColorsOnly = 0x7700;
  MouseDrvTextCursor(kSoftwarePointer, kKeepColorsOnly, cell | kPointerCursorMask);
}

}  // namespace orvex
