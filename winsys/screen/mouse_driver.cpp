// The calls of the mouse driver.
#include <orvex/mouse.h>
#include <orvex/state.h>

#include "platform/pc/bus.h"
#include "platform/pc/dos_files.h"
#include "platform/pc/mouse_device.h"
#include "winsys/screen/mouse_cell.h"

namespace orvex {
namespace {

// The other driver does nothing, and answers 0 to everything.
pc::Registers Call(const pc::Registers& registers) {
  if (SysStateFlags & kStateOtherMouseDriver) return {};
  return pc::Interrupt(pc::kMouseInterrupt, registers);
}

pc::Registers Call(WORD function, WORD bx = 0, WORD cx = 0, WORD dx = 0) {
  return Call({.ax = function, .bx = bx, .cx = cx, .dx = dx});
}

// The registers are unsigned words; reading them as signed keeps negative values, such as a motion
// to the left or upwards.
void StorePoint(const pc::Registers& registers, int* x, int* y) {
  *x = Signed(registers.cx);
  *y = Signed(registers.dx);
}

// Presses and releases share one register layout: the button goes in through BX, and the button
// state, the count and the place come back. The y is also the return value.
int ButtonInfo(WORD function, int button, int* status, int* count, int* x, int* y) {
  const pc::Registers registers = Call(function, button);
  *status = registers.ax;
  *count = registers.bx;
  StorePoint(registers, x, y);
  return *y;
}

// DOS 1 knows no driver, and DOS 2 leaves its vector null when there is none.
bool MayCallDriver() {
  const int version = pc::DosVersion();
  return version > 2 || (version == 2 && pc::GetVector(pc::kMouseInterrupt));
}

}  // namespace

// The record serves for both input and output. Segment registers are not part of it, so functions
// that need ES have calls of their own below.
void MouseDrvCall(MOUSEREGS* regs) {
  const pc::Registers registers = Call(regs->ax, regs->bx, regs->cx, regs->dx);
  *regs = {registers.ax, registers.bx, registers.cx, registers.dx};
}

// Answers the driver's status, 0 when there is no driver or the other one is in use. The ranges
// depend on the screen's size and mode, so this has to run again when those change.
int MouseDrvInit() {
  const int status = MayCallDriver() ? Signed(Call(pc::kMouseReset).ax) : 0;
  if (status != 0) {
    // The ranges are in the driver's units and inclusive, hence the last unit and not the count:
    // 80 columns of width 8 would give 0 to 639. ReadMouse divides by the same cell sizes.
    MouseDrvHorzRange(0, ScreenCols * kCharWidth - 1);
    MouseDrvVertRange(0, ScreenRows * MouseRowHeight() - 1);
  }
  return status;
}

void MouseDrvShow() { Call(pc::kMouseShow); }
void MouseDrvHide() { Call(pc::kMouseHide); }

// With the other driver in use this gives no buttons and the place 0, 0.
void MouseDrvGetState(int* buttons, int* x, int* y) {
  const pc::Registers registers = Call(pc::kMouseGetState);
  *buttons = registers.bx;
  StorePoint(registers, x, y);
}

void MouseDrvSetPos(int x, int y) { Call(pc::kMouseSetPosition, 0, x, y); }

int MouseDrvPressInfo(int button, int* status, int* count, int* x, int* y) {
  return ButtonInfo(pc::kMouseGetPresses, button, status, count, x, y);
}

int MouseDrvReleaseInfo(int button, int* status, int* count, int* x, int* y) {
  return ButtonInfo(pc::kMouseGetReleases, button, status, count, x, y);
}

void MouseDrvHorzRange(int min, int max) { Call(pc::kMouseSetHorizontalRange, 0, min, max); }
void MouseDrvVertRange(int min, int max) { Call(pc::kMouseSetVerticalRange, 0, min, max); }

// The driver reads the masks through ES:DX, so this call fills the registers by name; the short
// form of Call cannot set ES.
void MouseDrvGraphicsCursor(int hotX, int hotY, WORD maskSegment, WORD maskOffset) {
  Call({.ax = pc::kMouseSetGraphicsPointer,
        .bx = LOWORD(hotX),
        .cx = LOWORD(hotY),
        .dx = maskOffset,
        .es = maskSegment});
}

int MouseDrvTextCursor(int type, WORD screenMask, WORD cursorMask) {
  Call(pc::kMouseSetTextPointer, type, screenMask, cursorMask);
  return 0;
}

void MouseDrvMotion(int* dx, int* dy) { StorePoint(Call(pc::kMouseGetMotion), dx, dy); }

// The mask selects the events for which the driver calls the handler at segment:offset.
void MouseDrvSetHandler(WORD mask, WORD segment, WORD offset) {
  Call({.ax = pc::kMouseSetHandler, .cx = mask, .dx = offset, .es = segment});
}

// Both ratios are in mickeys per 8 pixels, so a larger number makes the pointer slower.
void MouseDrvSetRatio(int horizontal, int vertical) {
  Call(pc::kMouseSetRatio, 0, horizontal, vertical);
}

// The driver takes the upper left corner in CX and DX, and the lower right one in SI and DI.
void MouseDrvExclusion(int left, int top, int right, int bottom) {
  Call({.ax = pc::kMouseSetExclusion,
        .cx = LOWORD(left),
        .dx = LOWORD(top),
        .si = LOWORD(right),
        .di = LOWORD(bottom)});
}

}  // namespace orvex
