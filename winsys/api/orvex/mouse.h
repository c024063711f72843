// The mouse: its pointer, its events, and the calls of its driver.
#pragma once

#include <orvex/cells.h>
#include <orvex/messages.h>
#include <orvex/types.h>

namespace orvex {

inline int MousePresent = 0;  // -1 once a driver has answered
inline int MouseHideCount = 0;
inline int LastMouseCol = 0;  // where MouseReadState last found the pointer
inline int LastMouseRow = 0;

inline constexpr int kNoMouseDriver = 385;

// Resets the driver, fits it to the screen and shows the pointer. Answers 0 or kNoMouseDriver.
int MouseInit();
int MouseResetCore(int* present);

// Hides the pointer and resets the driver.
void MouseResetDriver();

BOOL MouseIsPresent();

// The pointer shows again when every hide has had its show. Both answer TRUE.
BOOL MouseHideCursor();
BOOL MouseShowCursor();

// Hides the pointer if it shows in these rows, and answers whether it did.
BOOL MouseHideIfInRows(int top, int bottom);

// Makes the pointer a cell, with its character in the low byte and its attribute in the high one.
void MouseSetCursorChar(WORD cell);

// The ordinary pointer, which keeps the character under it and inverts its colours.
void MouseSetPlainCursor();

inline constexpr WORD kPointerScreenMask = 0x77FF;
inline constexpr WORD kPointerCursorMask = 0x7700;

// The interval is in BIOS ticks; 0 or less restores the default. Both answer the interval in force.
inline constexpr int kDefaultDoubleClickTicks = 9;
inline int DoubleClickTicks = kDefaultDoubleClickTicks;
int SetDoubleClickTime(int ticks);
int GetDoubleClickTime();

// Fills in the message, wParam and lParam of the next event, or answers FALSE. Never waits. A
// double click follows its second release.
BOOL MouseGetEvent(MSG* msg);

// A mouse message's wParam is the keyboard's shift state with these added.
inline constexpr WORD MK_LBUTTON = 0x10;
inline constexpr WORD MK_RBUTTON = 0x20;

BOOL MouseLeftButtonDown();

struct MOUSESTATE {
  WORD flags = 0;
  WORD reserved[2] = {0xFFFF, 0xFFFF};
  int row = 0;
  int col = 0;
};

inline constexpr WORD kMouseMoved = 0x01;  // with no button down
inline constexpr WORD kMouseLeftDragged = 0x02;
inline constexpr WORD kMouseLeftDown = 0x04;
inline constexpr WORD kMouseRightDragged = 0x08;
inline constexpr WORD kMouseRightDown = 0x10;

// The buttons, the pointer's cell, and whether it has moved since the last call.
void MouseReadState(MOUSESTATE* state);

// The driver itself, which measures in pixels: 8 to a text cell each way.
struct MOUSEREGS {
  WORD ax = 0;
  WORD bx = 0;
  WORD cx = 0;
  WORD dx = 0;
};

void MouseDrvCall(MOUSEREGS* regs);

// Resets the driver and fits its ranges to the screen. Answers 0 when there is none.
int MouseDrvInit();

void MouseDrvShow();
void MouseDrvHide();

// Bit 0 of `buttons` is the left one, bit 1 the right one.
void MouseDrvGetState(int* buttons, int* x, int* y);
void MouseDrvSetPos(int x, int y);

// How often a button (0 is the left one) went down, or up, since the last call, and where it last
// did. Both answer *y.
int MouseDrvPressInfo(int button, int* status, int* count, int* x, int* y);
int MouseDrvReleaseInfo(int button, int* status, int* count, int* x, int* y);

void MouseDrvHorzRange(int min, int max);
void MouseDrvVertRange(int min, int max);
void MouseDrvGraphicsCursor(int hotX, int hotY, WORD maskSegment, WORD maskOffset);

// Type 0 shows the cell under the pointer as (cell & screenMask) ^ cursorMask. Answers 0.
int MouseDrvTextCursor(int type, WORD screenMask, WORD cursorMask);

// How far the mouse has moved since the last call, in mickeys.
void MouseDrvMotion(int* dx, int* dy);
void MouseDrvSetHandler(WORD mask, WORD segment, WORD offset);

// Mickeys to 8 pixels.
void MouseDrvSetRatio(int horizontal, int vertical);

// Hides the pointer once it is inside the area, until the next MouseDrvShow.
void MouseDrvExclusion(int left, int top, int right, int bottom);

}  // namespace orvex
