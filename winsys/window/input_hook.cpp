#include <orvex/clock.h>
#include <orvex/keyboard.h>
#include <orvex/message_queue.h>
#include <orvex/mouse.h>
#include <orvex/timers.h>

namespace orvex {
namespace {

BOOL PostInput(WORD message, WPARAM wParam, LPARAM lParam) {
  return PostInputEvent(0, message, wParam, lParam, GetBiosTicks());
}

WORD NextKey() {
  const WORD pushed = KbdHasPushedKey() ? KbdGetKey() : 0;
  return pushed != 0 ? pushed : KbdPoll();
}

}  // namespace

BOOL DefaultInputHook(MSG* scratch) {
  if (const WORD key = NextKey()) return PostInput(WM_CHAR, key, KbdShiftState());
  if (AltTapCount > 0 && PostInput(WM_ALTTAP, 0, 0)) --AltTapCount;
  if (MouseGetEvent(scratch)) return PostInput(scratch->message, scratch->wParam, scratch->lParam);
  return PollTimers();
}

}  // namespace orvex
