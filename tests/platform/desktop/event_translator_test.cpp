/*
 * Feeds hand-made SDL events to a fresh EventTranslator and compares the whole input stream that
 * comes out, so a surplus event fails a test as surely as a wrong one. Small builders fill in the
 * SDL structures, and Translate runs a list of them over a grid of 80 x 25 cells, each 8 x 16
 * pixels. The tests cover key strokes, the Alt key when the focus is lost, and the mouse.
 */
#include "platform/desktop/event_translator.h"

#include <gtest/gtest.h>

#include "tests/support/input_events.h"

namespace orvex::test {
namespace {

using pc::KeyTransition;

SDL_Event Key(Uint32 type, SDL_Keycode code, int modifiers = 0, SDL_Scancode place = {}) {
  SDL_Event event{};
  event.key = {.type = type, .keysym = {place, code, static_cast<Uint16>(modifiers)}};
  return event;
}

SDL_Event Down(SDL_Keycode code, int modifiers = 0) { return Key(SDL_KEYDOWN, code, modifiers); }

// The assignment zeroes the rest of the text array, which ends the string, as copy() writes no
// terminator. The text must be shorter than SDL's fixed array.
SDL_Event Text(std::string_view text) {
  SDL_Event event{};
  event.text = {.type = SDL_TEXTINPUT};
  text.copy(event.text.text, text.size());
  return event;
}

SDL_Event Button(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
  return event;
}

SDL_Event Motion(int x, int y) {
  SDL_Event event{};
  event.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y};
  return event;
}

// One translator sees the whole list, so a held key or button carries over from event to event but
// not to the next call.
pc::InputStream Translate(const std::vector<SDL_Event>& events, bool focused = true) {
  platform::EventTranslator translator;
  translator.SetGrid({80, 25}, {8, 16});
  pc::InputStream stream;
  for (const SDL_Event& event : events) translator.Translate(event, focused, stream);
  return stream;
}

TEST(EventTranslator, KeysTypeOnceAndAsTheLayoutHasThem) {
  // Where a key types, the text event decides: 'a' under Caps Lock gives 'A'. Right Alt with Q
  // types "@" and is a character, but with F it types a plain "f" and counts as Alt+F. A Cyrillic
  // letter under Alt is taken by its place on the keyboard. In code page 437 é is 0x82, and the
  // euro sign, which has no place there, is dropped. Pause gives nothing without Ctrl.
  const std::pair<std::vector<SDL_Event>, pc::InputEvent> cases[] = {
      {{Down('a', KMOD_CAPS), Text("A"), Key(SDL_KEYUP, 'a')}, Stroke('A')},
      {{Down('7', KMOD_LSHIFT), Text("/")}, Stroke('/')},
      {{Down('e'), Text("é€")}, Stroke('\x82')},
      {{Down('q', KMOD_RALT), Text("@")}, Stroke('@')},
      {{Down('f', KMOD_RALT), Text("f")}, Stroke('f', pc::kAlt)},
      {{Down('f', KMOD_LALT), Text("f")}, Stroke('f', pc::kAlt)},
      {{Key(SDL_KEYDOWN, U'а', KMOD_LALT, SDL_SCANCODE_F)}, Stroke('f', pc::kAlt)},
      {{Down(SDLK_INSERT, KMOD_RSHIFT)}, Stroke(pc::kInsertKey, pc::kShift)},
      {{Down(SDLK_PAUSE), Down(SDLK_PAUSE, KMOD_LCTRL)}, Stroke(pc::kBreakKey, pc::kCtrl)},
      {{Down(SDLK_F10), Key(SDL_KEYUP, SDLK_F10)}, Stroke(pc::FunctionKey(10))},
      {{Down(SDLK_KP_7)}, Stroke(pc::kHomeKey)},
      {{Down(SDLK_KP_7, KMOD_NUM), Text("7")}, Stroke('7')},
  };
  for (const auto& [events, stroke] : cases) EXPECT_EQ(Translate(events), pc::InputStream{stroke});
}

TEST(EventTranslator, LosingTheFocusWithAltHeldIsNoTap) {
  const std::vector tap{Down(SDLK_LALT, KMOD_LALT), Key(SDL_KEYUP, SDLK_LALT)};
  const KeyTransition down{pc::kAltKey, true};
  const KeyTransition up{pc::kAltKey, false};
  EXPECT_EQ(Translate(tap), (pc::InputStream{down, up}));
  // Without the focus a second press comes before the release, so the two no longer follow each
  // other directly as in a tap.
  EXPECT_EQ(Translate(tap, false), (pc::InputStream{down, down, up}));
}

TEST(EventTranslator, TheMouseReportsCellsAndStaysOnTheScreen) {
  // Pixels (16, 16) and (23, 31) both lie in cell (2, 1), so the second motion reports nothing.
  // (-50, 900) is held to column 0 and row 24, the last of 25, and the button stays in the report
  // until its release.
  EXPECT_EQ(Translate({Motion(16, 16), Motion(23, 31), Button(SDL_MOUSEBUTTONDOWN, 23, 31),
                       Motion(-50, 900), Button(SDL_MOUSEBUTTONUP, -50, 900)}),
            (pc::InputStream{pc::MouseReport{2, 1}, pc::MouseReport{2, 1, pc::kLeftButton},
                             pc::MouseReport{0, 24, pc::kLeftButton}, pc::MouseReport{0, 24}}));
}

}  // namespace
}  // namespace orvex::test
