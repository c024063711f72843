/*
 * Turns SDL's keyboard, text and mouse events into input events for the machine. A key that types
 * no text, or a command, gives its stroke when pressed; other characters wait for the text event
 * that follows. OnKey therefore keeps the last key, by which OnText recognises commands and the
 * right Alt key, and from which OnMouse takes the modifiers. The grid from SetGrid turns mouse
 * positions into cells.
 */
#include "platform/desktop/event_translator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string_view>

#include "platform/pc/key_layout.h"
#include "platform/typed_key.h"

namespace orvex::platform {
namespace {

struct NamedKey {
  SDL_Keycode code = 0;
  pc::Key key;
};

constexpr NamedKey kModifierKeys[] = {
    {SDLK_LSHIFT, pc::kLeftShiftKey}, {SDLK_RSHIFT, pc::kRightShiftKey},
    {SDLK_LCTRL, pc::kCtrlKey},       {SDLK_RCTRL, {pc::kCtrlKey.scan, true}},
    {SDLK_LALT, pc::kAltKey},         {SDLK_RALT, {pc::kAltKey.scan, true}},
};

constexpr NamedKey kKeysWithoutText[] = {
    {SDLK_ESCAPE, pc::kEscapeKey},     {SDLK_BACKSPACE, pc::kBackspaceKey},
    {SDLK_TAB, pc::kTabKey},           {SDLK_RETURN, pc::kEnterKey},
    {SDLK_KP_ENTER, pc::kEnterKey},    {SDLK_INSERT, pc::kInsertKey},
    {SDLK_DELETE, pc::kDeleteKey},     {SDLK_HOME, pc::kHomeKey},
    {SDLK_END, pc::kEndKey},           {SDLK_PAGEUP, pc::kPageUpKey},
    {SDLK_PAGEDOWN, pc::kPageDownKey}, {SDLK_UP, pc::kUpKey},
    {SDLK_DOWN, pc::kDownKey},         {SDLK_LEFT, pc::kLeftKey},
    {SDLK_RIGHT, pc::kRightKey},
};

// The 5 has no entry, so without Num Lock it gives no key here.
constexpr NamedKey kKeypadWithoutNumLock[] = {
    {SDLK_KP_0, pc::kInsertKey},      {SDLK_KP_1, pc::kEndKey},  {SDLK_KP_2, pc::kDownKey},
    {SDLK_KP_3, pc::kPageDownKey},    {SDLK_KP_4, pc::kLeftKey}, {SDLK_KP_6, pc::kRightKey},
    {SDLK_KP_7, pc::kHomeKey},        {SDLK_KP_8, pc::kUpKey},   {SDLK_KP_9, pc::kPageUpKey},
    {SDLK_KP_PERIOD, pc::kDeleteKey},
};

std::optional<pc::Key> Find(std::span<const NamedKey> table, SDL_Keycode code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const NamedKey& named) { return named.code == code; });
  return found == table.end() ? std::nullopt : std::optional(found->key);
}

std::uint8_t Modifiers(const SDL_Keysym& key) {
  return (key.mod & KMOD_SHIFT ? pc::kShift : 0) | (key.mod & KMOD_CTRL ? pc::kCtrl : 0) |
         (key.mod & KMOD_ALT ? pc::kAlt : 0);
}

// The right Alt key may be AltGr, which only the text that follows can tell.
bool IsCommand(const SDL_Keysym& key) { return (key.mod & (KMOD_CTRL | KMOD_LALT)) != 0; }

std::optional<pc::Key> KeyWithoutText(const SDL_Keysym& key) {
  // SDL numbers these keys in sequence, so SDLK_F3 gives 3.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return pc::FunctionKey(key.sym - SDLK_F1 + 1);
  if (key.sym == SDLK_PAUSE && key.mod & KMOD_CTRL) return pc::kBreakKey;
  if (const auto named = Find(kKeysWithoutText, key.sym)) return named;
  // With Num Lock on, the keypad types characters, which arrive as text.
  return key.mod & KMOD_NUM ? std::nullopt : Find(kKeypadWithoutNumLock, key.sym);
}

// Nothing for an ordinary character, which OnText delivers. Answering here as well would type it
// twice.
std::optional<pc::KeyStroke> StrokeForPress(const SDL_Keysym& key) {
  if (const auto named = KeyWithoutText(key)) return pc::KeyStroke{*named, Modifiers(key)};
  if (!IsCommand(key)) return std::nullopt;

  // In another alphabet, a command is known by the place of its key.
  const bool foreignLetter =
      key.sym > SDLK_DELETE && key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  // With a Cyrillic layout, Ctrl and the key in the place of C have a symbol beyond ASCII. The
  // scan code lies two after that of A, so the command becomes Ctrl+C.
  return StrokeFor(foreignLetter ? 'a' + key.scancode - SDL_SCANCODE_A : key.sym, Modifiers(key));
}

// Any other button has no bit, so pressing it leaves the buttons as they were.
std::uint8_t ButtonBit(int button) {
  if (button == SDL_BUTTON_LEFT) return pc::kLeftButton;
  return button == SDL_BUTTON_RIGHT ? pc::kRightButton : 0;
}

}  // namespace

void EventTranslator::SetGrid(pc::ScreenSize screen, PixelSize cell) {
  screen_ = screen;
  cell_ = cell;
}

void EventTranslator::Translate(const SDL_Event& event, bool focused, pc::InputStream& events) {
  const SDL_MouseButtonEvent& click = event.button;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return OnKey(event.key, focused, events);
    case SDL_TEXTINPUT: return OnText(event.text.text, events);
    // A motion keeps the buttons of the last report, while a press or a release changes one bit of
    // them.
    case SDL_MOUSEMOTION: return OnMouse(event.motion.x, event.motion.y, mouse_.buttons, events);
    case SDL_MOUSEBUTTONDOWN:
      return OnMouse(click.x, click.y, mouse_.buttons | ButtonBit(click.button), events);
    case SDL_MOUSEBUTTONUP:
      return OnMouse(click.x, click.y, mouse_.buttons & ~ButtonBit(click.button), events);
    default: return;
  }
}

void EventTranslator::OnKey(const SDL_KeyboardEvent& event, bool focused, pc::InputStream& events) {
  const bool down = event.type == SDL_KEYDOWN;
  // Kept for releases too, so that the modifiers do not outlast the keys.
  lastKey_ = event.keysym;
  if (const auto modifier = Find(kModifierKeys, event.keysym.sym)) {
    // Alt+Tab takes the focus away before Alt is up. A repeat keeps that from being a tap.
    if (!down && !focused) events.push_back(pc::KeyTransition{*modifier, true});
    events.push_back(pc::KeyTransition{*modifier, down});
  } else if (const auto stroke = StrokeForPress(event.keysym); stroke && down) {
    // Only modifiers report their release; other keys give one stroke for each press or repeat.
    events.push_back(*stroke);
  }
}

void EventTranslator::OnText(const char* text, pc::InputStream& events) const {
  // The press of a command has already given its stroke.
  if (IsCommand(lastKey_)) return;
  Utf8Reader reader;
  for (const char byte : std::string_view(text)) {
    const std::optional<char32_t> codePoint = reader.Take(byte);
    // A character of several bytes is complete only at its last one.
    if (!codePoint) continue;
    // If the right Alt leaves the key's own letter unchanged, it is a plain Alt: with Q it gives
    // "q", thus Alt+Q. If the layout makes "@" of it, that is AltGr, and the character goes
    // without Alt. Lower case lets Shift match as well.
    const bool withAlt = lastKey_.mod & KMOD_RALT && std::tolower(byte & 0xFF) == lastKey_.sym;
    if (const auto stroke = StrokeFor(*codePoint, withAlt ? pc::kAlt : 0))
      events.push_back(*stroke);
  }
}

void EventTranslator::OnMouse(int x, int y, std::uint8_t buttons, pc::InputStream& events) {
  // Positions beyond the grid count as its edge: with 80 columns of 10 pixels, x = 805 gives 80,
  // which becomes 79.
  const pc::MouseReport report{std::clamp(x / cell_.width, 0, screen_.cols - 1),
                               std::clamp(y / cell_.height, 0, screen_.rows - 1), buttons,
                               Modifiers(lastKey_)};
  // Motion within a cell gives no event unless the buttons or modifiers have changed.
  if (report != mouse_) events.push_back(report);
  mouse_ = report;
}

}  // namespace orvex::platform
