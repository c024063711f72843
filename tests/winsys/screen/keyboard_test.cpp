/*
 * Sends strokes and single key transitions to a bare screen and checks what the keyboard layer
 * makes of them. KbdPoll gives a key code or 0; for a character from 0x80 up it gives only a
 * marker, and KbdGetKey then delivers the character. Alt is also followed by itself, as a count of
 * lone taps and as a way to type a character by its number.
 */
#include <gtest/gtest.h>

#include <orvex/dos.h>
#include <orvex/keyboard.h>

#include "platform/pc/key_layout.h"
#include "tests/support/screen.h"

namespace orvex::test {
namespace {

using pc::KeyStroke;
using pc::KeyTransition;

constexpr pc::Key kPad7{0x47};
constexpr pc::Key kPadPlus{0x4E};
constexpr pc::Key kX{0x2D};

TEST(Keyboard, GivesEachStrokeItsKeyCode) {
  BareScreen screen;
  KbdInit();
  InstallBreakHandlers();
  // The order matters, since a lock key affects the rows after it: with NumLock on, the pad's 7 is
  // a digit and Shift turns it back into Home, while the separate Home key stays as it was. A code
  // of 0 marks a stroke that gives no key.
  const std::pair<KeyStroke, WORD> cases[] = {
      {{pc::FunctionKey(4), pc::kAlt}, 0x6B08},
      {{pc::FunctionKey(1), pc::kCtrl | pc::kShift}, 0x5E07},
      {{pc::FunctionKey(11)}, 0x8500},
      {{pc::kLeftKey, pc::kCtrl}, kKeyCtrlLeft},
      {{pc::kDownKey, pc::kAlt}, kKeyAltDown},
      {{pc::kTabKey, pc::kShift}, kKeyShiftTab},
      {{pc::kSpaceKey, pc::kAlt}, ' '},
      {{kX, pc::kAlt}, 0x2D08},
      {{pc::kBreakKey, pc::kCtrl}, kKeyBreak},
      {{kPad7}, kKeyHome},
      {{kPadPlus}, 0x4E00},
      {{pc::kNumLockKey}, 0},
      {{kPad7}, '7'},
      {{kPad7, pc::kShift}, kKeyShiftHome},
      {{kPadPlus}, '+'},
      {{pc::kHomeKey}, kKeyHome},
      {{pc::kCapsLockKey}, 0},
      {{kX}, 'X'},
  };
  // All strokes are sent before the first poll, so each key has to bring its own shift state
  // along. The mask below leaves out the lock bits.
  for (const auto& [stroke, code] : cases) screen.Send({stroke});
  for (const auto& [stroke, code] : cases) {
    if (code == 0) continue;
    EXPECT_EQ(KbdPoll(), code);
    EXPECT_EQ(KbdShiftState() & 0x0F, stroke.modifiers) << code;
  }
  EXPECT_EQ(KbdPoll(), 0);
  EXPECT_EQ(AltTapCount, 0);
}

TEST(Keyboard, TypesEveryCharacter) {
  BareScreen screen;
  KbdInit();
  InstallBreakHandlers();
  for (int character = 1; character <= 0xFF; ++character) {
    screen.Send({pc::StrokeForCharacter(character)});
    if (character >= 0x80) {
      ASSERT_EQ(KbdPoll(), kKeyHighCharacter);
    }
    EXPECT_EQ(KbdGetKey(), character == 3 ? kKeyBreak : character);
  }
}

TEST(Keyboard, AnOldBiosLosesOnlyTheNewKeys) {
  BareScreen screen({.keyboard = pc::Keyboard::kOld});
  KbdInit();
  EXPECT_FALSE(KbdEnhanced);
  // F11 has to vanish completely: the first poll already gives the key sent after it.
  screen.Send({KeyStroke{pc::FunctionKey(11)}, KeyStroke{pc::kUpKey}});
  EXPECT_EQ(KbdPoll(), kKeyUp);
}

TEST(Keyboard, CountsOnlyALoneTapOfAlt) {
  BareScreen screen;
  KbdInit();
  KbdInit();  // must not chain the hook to itself
  const KeyTransition down{pc::kAltKey, true};
  const KeyTransition up{pc::kAltKey, false};
  // A second press with no release in between is a held key repeating, and so no tap.
  const std::pair<std::vector<pc::InputEvent>, int> cases[] = {
      {{down, up}, 1},
      {{KeyStroke{pc::kAltKey}}, 1},
      {{down, down, up}, 0},
      {{down, KeyStroke{kX, pc::kAlt}, up}, 0},
      {{KeyStroke{pc::kAltKey, pc::kShift}}, 0},
  };
  for (const auto& [events, taps] : cases) {
    screen.Send(events);
    while (KbdPoll() != 0) continue;
    EXPECT_EQ(std::exchange(AltTapCount, 0), taps);
  }
}

TEST(Keyboard, PushedKeysComeBackLastFirst) {
  BareScreen screen;
  for (WORD key = 1; key <= 40; ++key) KbdPushKey(key);
  // Keys come back last first, but a string has to read forwards, so its characters can't simply
  // be pushed in order.
  KbdPushString("a\xE9");
  EXPECT_EQ(KbdGetKey(), 'a');
  EXPECT_EQ(KbdGetKey(), 0xE9);
  for (WORD key = 40; key >= 1; --key) EXPECT_EQ(KbdGetKey(), key);
  EXPECT_FALSE(KbdHasPushedKey());
}

TEST(Keyboard, AltAndTheKeypadSpellACharacter) {
  BareScreen screen;
  KbdInit();
  const KeyStroke two{{0x50}, pc::kAlt};
  const KeyStroke three{{0x51}, pc::kAlt};
  // The digits 2, 3 and 3 give nothing while Alt is down. Its release makes them 233, which is
  // above 0x7F and so comes behind the marker.
  screen.Send({KeyTransition{pc::kAltKey, true}, two, three, three});
  EXPECT_EQ(KbdPoll(), 0);
  EXPECT_EQ(GetKeyState(VK_MENU), kKeyIsDown);
  screen.Send({KeyTransition{pc::kAltKey, false}});
  EXPECT_EQ(KbdPoll(), kKeyHighCharacter);
  EXPECT_EQ(KbdGetKey(), 233);
  EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

TEST(Keyboard, AKeyLParamTellsTheScanCodeAndAlt) {
  BareScreen screen;
  screen.TypeAlt('x');
  const WORD key = KbdPoll();
  // Goes in as the shift state and comes out as the message parameter, with the X key's 0x2D in
  // the second-lowest byte.
  LPARAM lParam = KbdShiftState();
  KbdKeyLParam(&key, &lParam);
  EXPECT_EQ(lParam, 0x21002D01);
}

}  // namespace
}  // namespace orvex::test
