/*
 * Runs the window system with a front end that shows and sounds nothing, so that benchmarks need
 * no terminal. Send queues events in that front end, Receive hands them to the machine, and Pump
 * dispatches the messages waiting in the queue.
 */
#include "bench/bench_machine.h"

#include <cstdlib>

#include <orvex/accelerators.h>
#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/startup.h>

#include "platform/pc/machine.h"

namespace orvex::bench {
namespace {

class SilentFrontEnd final : public pc::FrontEnd {
 public:
  void Show(const pc::Frame&) override {}
  void Sound(int, pc::Duration) override {}
  // The clock stands at zero throughout.
  pc::Duration Now() override { return {}; }
  void WriteAuxiliary(std::string_view) override {}
  [[noreturn]] void End(int exitCode) override { std::exit(exitCode); }

  void Receive(pc::InputStream& stream, pc::Duration) override {
    for (const pc::InputEvent& event : input) stream.push_back(event);
    // Cleared so that each event arrives only once.
    input.clear();
  }

  pc::InputStream input;
};

SilentFrontEnd TheFrontEnd;

// False when no message waits. The TRUE takes the message off the queue, without which Pump would
// meet it for ever.
bool DeliverOne() {
  MSG msg;
  if (!PeekMessage(&msg, 0, 0, 0, TRUE)) return false;
  TranslateMessage(&msg);
  DispatchMessage(&msg);
  return true;
}

}  // namespace

void StartSystem() {
  static bool started = false;
  if (started) return;
  started = true;
  pc::PowerOn({}, TheFrontEnd);
  WinInit();
  SetSysColorMode(0, TRUE);
}

void Send(const pc::InputEvent& event) { TheFrontEnd.input.push_back(event); }

// The pass that posts the paint messages delivers nothing itself, so it takes two empty ones to
// stop.
void Pump() {
  while (DeliverOne() || DeliverOne()) {
  }
}

}  // namespace orvex::bench
