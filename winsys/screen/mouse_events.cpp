// Turns the changes of the mouse's state into messages.
#include <array>
#include <optional>
#include <utility>

#include <orvex/clock.h>
#include <orvex/keyboard.h>
#include <orvex/mouse.h>
#include <orvex/state.h>

#include "platform/pc/input.h"
#include "platform/pc/program_input.h"
#include "winsys/screen/idle.h"
#include "winsys/screen/mouse_cell.h"

namespace orvex {
namespace {

// The BIOS clock ticks about 18.2 times a second, so the first repeat comes after about a second
// and later ones about nine times a second.
constexpr DWORD kFirstRepeatTicks = 18;
constexpr DWORD kRepeatTicks = 2;

constexpr WORD kAnyMove = kMouseMoved | kMouseLeftDragged | kMouseRightDragged;
constexpr WORD kAnyButtonDown = kMouseLeftDown | kMouseRightDown;

struct ButtonMessages {
  WORD down = 0;
  WORD up = 0;
  WORD doubleClick = 0;
};

struct Button {
  WORD flag = 0;
  ButtonMessages messages;
};

constexpr std::array kButtons{
    Button{kMouseLeftDown, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}},
    Button{kMouseRightDown, {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK}},
};
constexpr ButtonMessages kBothButtons{WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};

// Times are kept as beginnings and not as deadlines, which midnight would put out of reach.
struct Repeat {
  DWORD since = 0;
  DWORD ticks = 0;
};

// What one call of MouseGetEvent leaves for the next. The entries of firstClicks go with those of
// kButtons, and a pendingDoubleClick of 0 means none.
struct History {
  WORD flags = 0;
  std::array<std::optional<DWORD>, kButtons.size()> firstClicks;
  std::optional<Repeat> repeat;
  WORD pendingDoubleClick = 0;
};

History history;

WORD OnPress(const ButtonMessages& messages) {
  history.repeat = Repeat{GetBiosTicks(), kFirstRepeatTicks};
  return messages.down;
}

// Clicks are timed from release to release. With DoubleClickTicks at 9, releases at ticks 100 and
// 109 make a double click, while one at 110 counts as a new first click. The second release still
// reports its up message, and the double click follows on the next call.
WORD OnRelease(const ButtonMessages& messages, std::optional<DWORD>& firstClick) {
  history.repeat.reset();
  if (firstClick && std::cmp_less_equal(TicksSince(*firstClick), DoubleClickTicks)) {
    // Forgetting the first click keeps a third one from making another double click with the
    // second.
    firstClick.reset();
    history.pendingDoubleClick = messages.doubleClick;
    pc::HoldKeysForOnePoll();
  } else {
    firstClick = GetBiosTicks();
  }
  return messages.up;
}

// Moving to another cell between two clicks keeps them from pairing. A drag leaves the repeat
// running; only a move without buttons ends it.
WORD OnMove(WORD flags) {
  history.firstClicks = {};
  if (flags & kMouseMoved) history.repeat.reset();
  return WM_MOUSEMOVE;
}

WORD RepeatIfDue() {
  if (!history.repeat || TicksSince(history.repeat->since) < history.repeat->ticks) return 0;
  history.repeat = Repeat{GetBiosTicks(), kRepeatTicks};
  return WM_MOUSEREPEAT;
}

// Gives at most one message a pass: a button change goes before a move, and a move before a
// repeat.
WORD MessageFor(WORD flags) {
  const WORD before = std::exchange(history.flags, flags);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    const Button& button = kButtons[i];
    if (!((flags ^ before) & button.flag)) continue;
    const bool pressed = flags & button.flag;
    // A press looks at the buttons down now, a release at those down before. With the right button
    // held, pressing the left gives WM_MBUTTONDOWN; letting one go gives WM_MBUTTONUP, and the
    // other then its own up message.
    const bool both = ((pressed ? flags : before) & kAnyButtonDown) == kAnyButtonDown;
    const ButtonMessages& messages = both ? kBothButtons : button.messages;
    return pressed ? OnPress(messages) : OnRelease(messages, history.firstClicks[i]);
  }
  return flags & kAnyMove ? OnMove(flags) : RepeatIfDue();
}

}  // namespace

int SetDoubleClickTime(int ticks) {
  DoubleClickTicks = ticks > 0 ? ticks : kDefaultDoubleClickTicks;
  return DoubleClickTicks;
}

int GetDoubleClickTime() { return DoubleClickTicks; }

// Each call moves the remembered cell on, so a change of cell is flagged to one caller only.
// MouseLeftButtonDown takes up a move in this way too.
void MouseReadState(MOUSESTATE* state) {
  const auto [buttons, cell] = ReadMouse();
  const bool left = buttons & pc::kLeftButton;
  const bool right = buttons & pc::kRightButton;
  *state = {.row = cell.y, .col = cell.x};
  if (left) state->flags |= kMouseLeftDown;
  if (right) state->flags |= kMouseRightDown;
  if (cell != POINT{LastMouseCol, LastMouseRow}) {
    if (left) state->flags |= kMouseLeftDragged;
    if (right) state->flags |= kMouseRightDragged;
    if (!left && !right) state->flags |= kMouseMoved;
  }
  LastMouseCol = cell.x;
  LastMouseRow = cell.y;
}

BOOL MouseLeftButtonDown() {
  MOUSESTATE state;
  MouseReadState(&state);
  return (state.flags & kMouseLeftDown) != 0;
}

bool MouseWillRepeat() { return history.repeat.has_value(); }

BOOL MouseGetEvent(MSG* msg) {
  msg->message = 0;
  if (!MousePresent || SysStateFlags & kStateOtherMouseDriver) return FALSE;

  // A pending double click is delivered before the mouse is stepped further. MessageFor is then
  // not called, so a button change seen in this pass is still found in the next.
  if (!history.pendingDoubleClick) pc::StepMouse();
  MOUSESTATE state;
  MouseReadState(&state);
  const WORD doubleClick = std::exchange(history.pendingDoubleClick, 0);
  msg->message = doubleClick ? doubleClick : MessageFor(state.flags);
  if (msg->message == 0) return FALSE;

  msg->lParam = ToLParam(POINT{state.col, state.row});
  msg->wParam = KbdShiftState() | (state.flags & kMouseLeftDown ? MK_LBUTTON : 0) |
                (state.flags & kMouseRightDown ? MK_RBUTTON : 0);
  return TRUE;
}

}  // namespace orvex
