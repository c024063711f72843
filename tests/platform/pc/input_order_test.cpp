// The stand-in's line of input, as a DOS program meets it through the keyboard BIOS and the mouse
// driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/bus.h"
#include "platform/pc/keyboard_device.h"
#include "platform/pc/machine.h"
#include "platform/pc/mouse_device.h"
#include "platform/pc/program_input.h"
#include "tests/support/input_events.h"

namespace orvex::pc {
namespace {

using Seen = std::vector<std::string>;
using test::Stroke;

constexpr MouseReport kPress{5, 3, kLeftButton};
constexpr MouseReport kRelease{5, 3};

// Hands over what the test has sent whenever the machine asks, and counts the sleeps that found
// nothing.
class LineFrontEnd final : public FrontEnd {
 public:
  void Show(const Frame&) override {}
  void Receive(InputStream& stream, Duration patience) override {
    if (input.empty() && patience > Duration::zero()) ++idleWaits;
    stream.insert(stream.end(), input.begin(), input.end());
    input.clear();
  }
  void Sound(int, Duration) override {}
  Duration Now() override { return {}; }
  void WriteAuxiliary(std::string_view) override {}
  [[noreturn]] void End(int) override { std::abort(); }

  InputStream input;
  int idleWaits = 0;
};

struct MouseState {
  std::uint16_t buttons = 0;
  std::uint16_t x = 0;
  std::uint16_t y = 0;

  friend bool operator==(const MouseState&, const MouseState&) = default;
};

class InputOrder : public testing::Test {
 protected:
  InputOrder() { PowerOn({}, frontEnd); }

  void Send(InputStream events) {
    frontEnd.input.insert(frontEnd.input.end(), events.begin(), events.end());
  }

  static Registers Keyboard(std::uint8_t function) {
    return Interrupt(kKeyboardBiosInterrupt, {.ax = Word(function | kEnhancedFunction, 0)});
  }

  static MouseState ReadMouse() {
    const Registers registers = Interrupt(kMouseInterrupt, {.ax = kMouseGetState});
    return {registers.bx, registers.cx, registers.dx};
  }

  // A key shows as its character.
  static Seen PollKeyboard() {
    if (Keyboard(kPeekKey).zero) return {};
    return {std::string(1, static_cast<char>(Low(Keyboard(kReadKey).ax)))};
  }

  // A change of the mouse shows as "move", "press" or "release".
  static Seen PollMouse() {
    const MouseState before = ReadMouse();
    StepMouse();
    const MouseState after = ReadMouse();
    if (after.x != before.x || after.y != before.y) return {"move"};
    if (after.buttons != before.buttons)
      return {after.buttons > before.buttons ? "press" : "release"};
    return {};
  }

  // Polls as a message loop does, the keyboard first, until a pass finds nothing.
  static Seen PollBoth() {
    Seen seen;
    for (bool found = true; found;) {
      Seen keys = PollKeyboard();
      Seen mouse = keys.empty() ? PollMouse() : Seen{};
      found = !keys.empty() || !mouse.empty();
      seen.insert(seen.end(), keys.begin(), keys.end());
      seen.insert(seen.end(), mouse.begin(), mouse.end());
    }
    return seen;
  }

  LineFrontEnd frontEnd;
};

TEST_F(InputOrder, KeysAndMouseReportsLeaveInTheOrderMadeAndAPressElsewhereIsAMoveFirst) {
  Send({Stroke('a'), kPress, Stroke('b'), kRelease, Stroke('c'), MouseReport{6, 3}});
  EXPECT_EQ(PollBoth(), (Seen{"a", "move", "press", "b", "release", "c", "move"}));
}

TEST_F(InputOrder, ReadingTheMouseConsumesNothing) {
  Send({kPress, Stroke('a')});
  Idle();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadMouse(), MouseState{});
  EXPECT_EQ(PollBoth(), (Seen{"move", "press", "a"}));
}

// A program that sleeps having polled one device alone listens to it alone: it reaches past the
// other device's events, which keep their order, until the program polls that device again.
TEST_F(InputOrder, ASleepAfterPollingOneDeviceAloneListensToItAlone) {
  Send({Stroke('a'), Stroke('b'), kPress, kRelease});
  EXPECT_EQ(PollMouse(), Seen{});
  EXPECT_EQ(PollMouse(), Seen{});
  Idle();
  EXPECT_EQ(frontEnd.idleWaits, 0) << "the mouse's report was waiting";
  EXPECT_EQ(PollMouse(), Seen{"move"});
  EXPECT_EQ(PollMouse(), Seen{"press"});
  EXPECT_EQ(PollKeyboard(), Seen{"a"});
  EXPECT_EQ(PollMouse(), Seen{}) << "polling the keyboard ended listening to the mouse alone";
  EXPECT_EQ(PollBoth(), (Seen{"b", "release"}));
}

TEST_F(InputOrder, AKeyboardListenerReachesPastTheMouseInTheSameWay) {
  Send({kPress, Stroke('a'), kRelease, Stroke('b')});
  EXPECT_EQ(PollKeyboard(), Seen{});
  Idle();
  EXPECT_EQ(PollKeyboard(), Seen{"a"});
  EXPECT_EQ(PollKeyboard(), Seen{"b"});
  EXPECT_EQ(PollBoth(), (Seen{"move", "press", "release"}));
}

// However often a window procedure polls one device on its own, the loop around it polls both.
TEST_F(InputOrder, PollsWithNoSleepBetweenThemNeverReachPast) {
  Send({kPress, Stroke('a')});
  for (int poll = 0; poll < 20; ++poll) EXPECT_EQ(PollKeyboard(), Seen{});
  EXPECT_EQ(PollBoth(), (Seen{"move", "press", "a"}));
}

TEST_F(InputOrder, HeldKeysWaitOnePoll) {
  Send({Stroke('a')});
  HoldKeysForOnePoll();
  EXPECT_EQ(PollKeyboard(), Seen{});
  EXPECT_EQ(PollKeyboard(), Seen{"a"});
}

// Each event lends its modifiers to the shift flags until the program comes back for the next.
TEST_F(InputOrder, EachEventIsSeenWithTheShiftStateItCameWith) {
  Send({Stroke('a', kCtrl), MouseReport{1, 1, 0, kShift}, Stroke('b')});
  const auto shiftFlags = [] { return Low(Keyboard(kGetShiftFlags).ax) & (kShift | kCtrl | kAlt); };
  EXPECT_EQ(Keyboard(kReadKey).ax, Word(0x1E, 0x01));
  EXPECT_EQ(shiftFlags(), kCtrl);
  EXPECT_EQ(PollKeyboard(), Seen{});
  EXPECT_EQ(PollMouse(), Seen{"move"});
  EXPECT_EQ(shiftFlags(), kShift);
  EXPECT_EQ(PollKeyboard(), Seen{"b"});
  EXPECT_EQ(shiftFlags(), 0);
}

}  // namespace
}  // namespace orvex::pc
