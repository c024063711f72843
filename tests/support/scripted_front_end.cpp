/*
 * Runs a program on a second thread while letting only one of the two threads act at a time.
 * Resume passes the turn to the program and blocks until Park or End passes it back. The turn in
 * running_ changes under the mutex, so the other members need no lock of their own.
 */
#include "tests/support/scripted_front_end.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace orvex::test {
namespace {

// A program that only peeks never asks to wait, so the test gets its turn back after this many.
constexpr int kMostFruitlessPolls = 2000;

[[noreturn]] void Abort(const char* reason) {
  std::fprintf(stderr, "%s\n", reason);
  std::abort();
}

}  // namespace

ScriptedFrontEnd& ScriptedFrontEnd::Create() {
  auto* frontEnd = new ScriptedFrontEnd;
  std::thread([frontEnd] {
    frontEnd->AwaitTurn(Side::kProgram);
    for (;;) frontEnd->Park();
  }).detach();
  return *frontEnd;
}

void ScriptedFrontEnd::Resume(std::function<void()> call) {
  if (running_ != Side::kTest) Abort("A program tried to act on its own screen.");
  call_ = std::move(call);
  HandOver(Side::kProgram);
  AwaitTurn(Side::kTest);
}

void ScriptedFrontEnd::Receive(pc::InputStream& stream, pc::Duration patience) {
  const bool waits = patience > pc::Duration::zero();
  if (input.empty() && running_ == Side::kTest && waits) {
    Abort("The test made a call that waits for input. Hand such calls to Start.");
  }
  if (input.empty() && running_ == Side::kProgram) {
    // The count falls back to 0 only in Park, so the 2001st empty poll since the last one parks.
    if (waits || ++fruitlessPolls_ > kMostFruitlessPolls) Park();
  }
  stream.insert(stream.end(), input.begin(), input.end());
  input.clear();
}

void ScriptedFrontEnd::Sound(int hertz, pc::Duration length) {
  if (hertz != 0) tones.push_back({hertz, length});
}

void ScriptedFrontEnd::End(int code) {
  if (running_ == Side::kTest)
    Abort("The test made a call that ends the program. Hand it to Start.");
  exitCode = code;
  // End must not return, so every later Resume gets the turn straight back.
  for (;;) {
    HandOver(Side::kTest);
    AwaitTurn(Side::kProgram);
  }
}

void ScriptedFrontEnd::HandOver(Side to) {
  const std::lock_guard lock(mutex_);
  running_ = to;
  turnChanged_.notify_one();
}

void ScriptedFrontEnd::AwaitTurn(Side side) {
  std::unique_lock lock(mutex_);
  turnChanged_.wait(lock, [&] { return running_ == side; });
}

void ScriptedFrontEnd::Park() {
  fruitlessPolls_ = 0;
  // The first Resume may already have brought a call, which then runs at once.
  if (!call_) {
    HandOver(Side::kTest);
    AwaitTurn(Side::kProgram);
  }
  // The call is taken out first, since it may park again and receive another.
  if (const auto call = std::exchange(call_, nullptr)) call();
}

}  // namespace orvex::test
