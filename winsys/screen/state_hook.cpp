// A program's hook that hears of changes of state.
#include <orvex/screen.h>

namespace orvex {
namespace {

constexpr int kReferenceState = 0;

StateHook stateHook = nullptr;
int lastState = kReferenceState;

}  // namespace

void SetStateHook(StateHook hook) { stateHook = hook; }

BOOL NotifyStateHook(int state, int mode) {
  if (!stateHook) return TRUE;
  const bool toReference = mode == kNotifyReferenceState;
  if (!toReference) lastState = state;
  if (lastState != kReferenceState) stateHook(toReference ? kReferenceState : state);
  return TRUE;
}

}  // namespace orvex
