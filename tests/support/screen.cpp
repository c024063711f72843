/*
 * Plays the user for a program on a scripted front end. Keys and mouse reports are queued as
 * input, and Settle then resumes the program to deal with them. Mouse calls pass through Report,
 * which remembers the buttons held, so that moves and releases build on earlier presses. The clock
 * is advanced through SkipTime alone, which puts the tests in control of double clicks and timers.
 */
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/pc/key_layout.h"
#include "tests/support/scripted_front_end.h"

namespace orvex::test {
namespace {

constexpr pc::Duration kTick{54926};
constexpr pc::Duration kLongerThanADoubleClick = 10 * kTick;
constexpr int kLastScanCode = 0x58;

}  // namespace

pc::KeyStroke StrokeForKey(WORD key) {
  if (IsCharacterKey(key)) return pc::StrokeForCharacter(key);
  if (key == kKeyBreak) return {pc::kBreakKey, pc::kCtrl};

  const BYTE modifiers = key & (pc::kShift | pc::kCtrl | pc::kAlt);
  // Searches backwards from the result: tries scan codes until the BIOS translation under these
  // modifiers gives the key's high byte.
  for (BYTE scan = 1; scan <= kLastScanCode; ++scan) {
    const bool cursorBlock = scan >= pc::kHomeKey.scan && scan <= pc::kDeleteKey.scan;
    // In the cursor block the extended key is tried before the numeric pad's key of the same scan
    // code.
    for (const bool extended : {cursorBlock, false}) {
      const pc::KeyStroke stroke{{scan, extended}, modifiers};
      const auto biosKey = pc::BiosKeyFor(stroke);
      if (biosKey && biosKey->scan == HIBYTE(key)) return stroke;
    }
  }
  ADD_FAILURE() << "No key gives the code " << std::hex << key;
  return {};
}

BareScreen::BareScreen(const pc::Settings& settings) : frontEnd_(ScriptedFrontEnd::Create()) {
  pc::PowerOn(settings, frontEnd_);
}

void BareScreen::Start(std::function<void()> call) { frontEnd_.Resume(std::move(call)); }
void BareScreen::Settle() { frontEnd_.Resume(); }
void BareScreen::SkipTime(pc::Duration time) { frontEnd_.clock += time; }

void BareScreen::Wait(int ticks) {
  // Settles after each tick, so that the program sees time pass step by step and not in one leap.
  for (; ticks > 0; --ticks) {
    SkipTime(kTick);
    Settle();
  }
}

void BareScreen::ResizeDisplay(pc::ScreenSize size) {
  frontEnd_.newSize = size;
  Settle();
}

void BareScreen::Send(const std::vector<pc::InputEvent>& events) {
  frontEnd_.input.insert(frontEnd_.input.end(), events.begin(), events.end());
  Settle();
}

void BareScreen::Type(std::string_view text) {
  for (const char character : text) frontEnd_.input.emplace_back(pc::StrokeForCharacter(character));
  Settle();
}

void BareScreen::Type(std::initializer_list<WORD> keys) {
  for (const WORD key : keys) frontEnd_.input.emplace_back(StrokeForKey(key));
  Settle();
}

void BareScreen::TypeAlt(char character) {
  Send({pc::KeyStroke{pc::StrokeForCharacter(character).key, pc::kAlt}});
}

void BareScreen::TapAlt() { Send({pc::KeyStroke{pc::kAltKey}}); }

void BareScreen::Report(POINT cell, BYTE buttons) {
  // The argument is the full set of buttons now down, not a change to it.
  buttons_ = buttons;
  Send({pc::MouseReport{cell.x, cell.y, buttons}});
}

void BareScreen::MoveTo(POINT cell) { Report(cell, buttons_); }
void BareScreen::Press(POINT cell, BYTE button) { Report(cell, buttons_ | button); }
void BareScreen::Release(POINT cell, BYTE button) { Report(cell, buttons_ & ~button); }
// With both ends equal, Drag sends no move, just a press and a release.
void BareScreen::Click(POINT cell) { Drag(cell, cell); }

void BareScreen::DoubleClick(POINT cell) {
  Click(cell);
  // No time is skipped after the first click, so the second press still falls within the
  // double-click time.
  Press(cell);
  Release(cell);
}

void BareScreen::Drag(POINT from, POINT to) {
  // Keeps this press from forming a double click with an earlier one.
  SkipTime(kLongerThanADoubleClick);
  Press(from);
  if (to != from) MoveTo(to);
  Release(to);
}

std::vector<Tone> BareScreen::TakeTones() { return std::exchange(frontEnd_.tones, {}); }
// Empties the list of tones too, so a later TakeTones does not see them.
int BareScreen::TakeBeeps() { return static_cast<int>(TakeTones().size()); }
const std::string& BareScreen::Auxiliary() const { return frontEnd_.auxiliary; }
std::optional<int> BareScreen::ExitCode() const { return frontEnd_.exitCode; }

}  // namespace orvex::test
