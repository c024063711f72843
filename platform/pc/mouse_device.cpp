/*
 * Keeps the state of a mouse driver and answers a program's calls about it. StepMouse takes
 * reports from the input line and lets StepTowards apply one change at a time to the hand's
 * position and buttons, adding to the motion and the button tallies on the way. MouseDriver reads
 * and clears those counts and sets the ranges, the exclusion area and the hide count.
 * VisiblePointer combines both halves of the state into the cell to draw. Positions are in pixels,
 * while reports and the drawn pointer are in cells.
 */
#include "platform/pc/mouse_device.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/pc/device.h"
#include "platform/pc/input_order.h"
#include "platform/pc/machine.h"
#include "platform/pc/program_input.h"
#include "platform/pc/video_adapter.h"

namespace orvex::pc {
namespace {

constexpr std::uint16_t kInstalled = 0xFFFF;
constexpr std::uint16_t kSoftwarePointer = 0;
constexpr int kPixelsPerRatio = 8;
// A button's index here is also its index in the tallies; TakeTally takes 0 in BX for the first
// and anything else for the second.
constexpr std::array kButtons{kLeftButton, kRightButton};

struct Position {
  int x = 0;
  int y = 0;

  friend bool operator==(const Position&, const Position&) = default;
};

struct Range {
  int min = 0;
  int max = 0;

  [[nodiscard]] bool Holds(int value) const { return min <= value && value <= max; }
  [[nodiscard]] int Confine(int value) const { return std::clamp(value, min, max); }
};

struct Area {
  Range x;
  Range y;
};

// The presses, or the releases, of a button since the program last asked.
struct Tally {
  int count = 0;
  Position last;
};

using Tallies = std::array<Tally, kButtons.size()>;

// What a reset of the driver starts afresh.
struct Driver {
  // The pointer shows at 0, so after a reset it takes one show call to bring it up.
  int hides = 1;
  Area range{{0, 639}, {0, 199}};
  std::optional<Area> exclusion;
  std::uint16_t screenMask = 0x77FF;
  std::uint16_t cursorMask = 0x7700;
  // Mickeys for each eight pixels, across and down.
  Position ratio{8, 16};
  Position mickeys;
  Tallies presses;
  Tallies releases;
};

// What a reset leaves alone, because the user's hand is where it was.
struct Hand {
  Position position;
  std::uint8_t buttons = 0;
  bool used = false;
};

Driver driver;
Hand hand;

int SignedWord(std::uint16_t word) { return static_cast<std::int16_t>(word); }

// Takes the ends in either order, because std::clamp needs a minimum that is not above the
// maximum.
Range RangeOf(std::uint16_t a, std::uint16_t b) {
  return {std::min(SignedWord(a), SignedWord(b)), std::max(SignedWord(a), SignedWord(b))};
}

Position Confined(Position position) {
  return {driver.range.x.Confine(position.x), driver.range.y.Confine(position.y)};
}

// Landing in the exclusion area uses the area up and adds one hide, which a later show call takes
// back.
void Place(Position position) {
  hand.position = Confined(position);
  const std::optional<Area>& area = driver.exclusion;
  if (area && area->x.Holds(hand.position.x) && area->y.Holds(hand.position.y)) {
    driver.exclusion.reset();
    ++driver.hides;
  }
}

// Makes one change towards the report, the move first. False when there is none left to make.
bool StepTowards(const MouseReport& report) {
  // The target is confined before it is compared. Otherwise a report from outside the range would
  // count as a move every time, and its buttons would never get their turn.
  const Position target = Confined({report.col * kGlyphWidth, report.row * MouseCellHeight()});
  if (target != hand.position) {
    // With the default ratio, 16 pixels to the right add 16 mickeys and 16 pixels down add 32. The
    // division drops any fraction.
    driver.mickeys.x += (target.x - hand.position.x) * driver.ratio.x / kPixelsPerRatio;
    driver.mickeys.y += (target.y - hand.position.y) * driver.ratio.y / kPixelsPerRatio;
    Place(target);
    return true;
  }
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    if (!((report.buttons ^ hand.buttons) & kButtons[i])) continue;
    // The bit is flipped first, so the test below sees the new state: set means a press, clear a
    // release.
    hand.buttons ^= kButtons[i];
    Tally& tally = hand.buttons & kButtons[i] ? driver.presses[i] : driver.releases[i];
    tally = {tally.count + 1, hand.position};
    return true;
  }
  return false;
}

void Store(Position position, Registers& registers) {
  registers.cx = position.x;
  registers.dx = position.y;
}

void TakeTally(Tallies& tallies, Registers& registers) {
  // BX names the button on entry and returns the count, so it must be read before it is
  // overwritten. Clearing the count keeps the last position.
  Tally& tally = tallies[registers.bx != 0 ? 1 : 0];
  registers.ax = hand.buttons;
  registers.bx = std::exchange(tally.count, 0);
  Store(tally.last, registers);
}

void MouseDriver(Registers& registers) {
  switch (registers.ax) {
    case kMouseReset:
      driver = {};
      registers.ax = kInstalled;
      registers.bx = kButtons.size();
      return;
    // Extra shows do not pile up below 0, but hides do: after two hides it takes two shows.
    case kMouseShow: driver.hides = std::max(driver.hides - 1, 0); return driver.exclusion.reset();
    case kMouseHide: ++driver.hides; return;
    case kMouseGetState:
      registers.bx = hand.buttons;
      // Setting a range does not move the hand, so the position is confined when it is read.
      return Store(Confined(hand.position), registers);
    // This adds no mickeys, and the next report moves the pointer back to its own cell.
    case kMouseSetPosition: return Place({SignedWord(registers.cx), SignedWord(registers.dx)});
    case kMouseGetPresses: return TakeTally(driver.presses, registers);
    case kMouseGetReleases: return TakeTally(driver.releases, registers);
    case kMouseSetHorizontalRange: driver.range.x = RangeOf(registers.cx, registers.dx); return;
    case kMouseSetVerticalRange: driver.range.y = RangeOf(registers.cx, registers.dx); return;
    case kMouseSetTextPointer:
      if (registers.bx != kSoftwarePointer) return;
      driver.screenMask = registers.cx;
      driver.cursorMask = registers.dx;
      return;
    case kMouseGetMotion: return Store(std::exchange(driver.mickeys, {}), registers);
    case kMouseSetRatio: driver.ratio = {registers.cx, registers.dx}; return;
    case kMouseSetExclusion:
      driver.exclusion = {RangeOf(registers.cx, registers.si), RangeOf(registers.dx, registers.di)};
      // Placing the pointer where it already is hides it at once if it is inside the new area.
      return Place(hand.position);
    default: return;
  }
}

}  // namespace

// A report stays in the line until the mouse has caught up with it, which keeps the keys behind it
// waiting.
void StepMouse() {
  BeginPoll(InputDevice::kMouse);
  while (const InputEvent* event = NextEvent(InputDevice::kMouse)) {
    const MouseReport report = std::get<MouseReport>(*event);
    hand.used = true;
    ShowMouseModifiers(report.modifiers);
    const bool changed = StepTowards(report);
    // A move is made before any button changes, so matching buttons mean that the report is used
    // up. A press at a new place takes two calls: the first moves and keeps the report, the second
    // presses and drops it.
    if (hand.buttons == (report.buttons & (kLeftButton | kRightButton))) {
      DropNextEvent(InputDevice::kMouse);
    }
    if (changed) return;
  }
}

void ResetMouse() {
  driver = {};
  hand = {};
  if (CurrentSettings().mouse) SetVector(kMouseInterrupt, MouseDriver);
}

std::optional<Pointer> VisiblePointer() {
  // Until the first report arrives there is no pointer, even if the program has asked to show it.
  if (!hand.used || driver.hides > 0) return std::nullopt;
  const Position position = Confined(hand.position);
  return Pointer{position.x / kGlyphWidth, position.y / MouseCellHeight(), driver.screenMask,
                 driver.cursorMask};
}

bool IsMouseButtonDown() { return hand.buttons != 0; }

}  // namespace orvex::pc
