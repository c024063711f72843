#include "platform/pc/machine.h"

#include <vector>

#include "platform/pc/device.h"
#include "platform/pc/input_order.h"
#include "platform/pc/video_adapter.h"

namespace orvex::pc {
namespace {

constexpr std::chrono::milliseconds kLongestTimeUnshown{200};

struct Machine {
  Settings settings;
  FrontEnd* frontEnd = nullptr;
  Duration lastShown{};
  std::vector<void (*)()> exitRoutines;
};

Machine machine;

void Show() {
  machine.frontEnd->Show(CurrentFrame());
  machine.lastShown = machine.frontEnd->Now();
}

// Input and a new size of the display come through the same wait.
void TakeInAll(Duration patience) {
  TakeInInput(patience);
  if (const std::optional<ScreenSize> size = machine.frontEnd->TakeNewSize()) {
    OfferMonitorSize(*size);
  }
}

}  // namespace

void PowerOn(const Settings& settings, FrontEnd& frontEnd) {
  machine = {.settings = settings, .frontEnd = &frontEnd, .lastShown = frontEnd.Now()};
  ResetBus();
  ResetVideo(machine.settings);
  ResetInputOrder();
  ResetKeyboard();
  ResetMouse();
  ResetClock();
  ResetSpeaker();
  ResetDos();
  ResetFarHeap();
}

const Settings& CurrentSettings() { return machine.settings; }
FrontEnd& CurrentFrontEnd() { return *machine.frontEnd; }

Frame CurrentFrame() {
  Frame frame = VideoFrame();
  frame.pointer = VisiblePointer();
  return frame;
}

void ShowIfOverdue() {
  if (machine.frontEnd->Now() - machine.lastShown >= kLongestTimeUnshown) Show();
}

void Turn() {
  ShowIfOverdue();
  TakeInAll(Duration::zero());
}

void Idle(int ticks) {
  if (EndPass()) return;
  Show();
  TakeInAll(ticks == kUntilInput ? Duration::max() : UntilTick(machine.lastShown, ticks));
}

void AtExit(void (*routine)()) { machine.exitRoutines.push_back(routine); }

// A routine leaves the list before it runs, so one that ends the program itself does not run again.
void Exit(int exitCode) {
  while (!machine.exitRoutines.empty()) {
    const auto routine = machine.exitRoutines.back();
    machine.exitRoutines.pop_back();
    routine();
  }
  machine.frontEnd->End(exitCode);
  __builtin_unreachable();  // GCC loses the [[noreturn]] of a virtual function in a call to it
}

void Exit(int exitCode, std::string_view reason) {
  machine.frontEnd->ReportEnd(reason);
  Exit(exitCode);
}

}  // namespace orvex::pc
