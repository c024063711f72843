// Feeds the BIOS one key for each that the program reads, and answers interrupt 16h.
#include "platform/pc/keyboard_device.h"

#include <array>
#include <utility>

#include "platform/pc/device.h"
#include "platform/pc/input_order.h"
#include "platform/pc/keyboard_bios.h"
#include "platform/pc/machine.h"
#include "platform/pc/program_input.h"

namespace orvex::pc {
namespace {

struct ModifierKey {
  Key key;
  std::uint8_t flag = 0;
};

constexpr std::array kModifierKeys =
    std::to_array<ModifierKey>({{kLeftShiftKey, kShift}, {kCtrlKey, kCtrl}, {kAltKey, kAlt}});

// A stroke or a mouse report brings its own modifiers. They stay in the shift flags until the
// program comes back for more, so that it sees each event with the shift state it came with.
struct Loan {
  std::uint8_t modifiersBefore = 0;
  std::uint8_t pressed = 0;  // the modifiers whose make codes were sent for it
};

struct State {
  std::uint8_t lastCode = 0;
  bool held = false;
  std::optional<Loan> loan;
};

State keyboard;

void SendCode(std::uint8_t code) {
  keyboard.lastCode = code;
  Interrupt(kKeyboardInterrupt, {});
}

// A key goes down with its make code, and up with its break code.
constexpr bool kDown = true;
constexpr bool kUp = false;

void Send(Key key, bool down) {
  if (key.extended) SendCode(kExtendedPrefix);
  SendCode(down ? key.scan : key.scan | kBreakCodeBit);
}

void SendModifiers(std::uint8_t modifiers, bool down) {
  for (const ModifierKey& modifier : kModifierKeys) {
    if (modifiers & modifier.flag) Send(modifier.key, down);
  }
}

void SetModifierFlags(std::uint8_t modifiers) {
  ShiftFlags() = (ShiftFlags() & ~kModifierFlags) | (modifiers & kModifierFlags);
}

void EndLoan() {
  if (const std::optional<Loan> loan = std::exchange(keyboard.loan, std::nullopt)) {
    SendModifiers(loan->pressed, kUp);
    SetModifierFlags(loan->modifiersBefore);
  }
}

// Whether a loan presses the modifiers that are up, or only shows them in the shift flags.
constexpr bool kPressModifiers = true;
constexpr bool kFlagsOnly = false;

void BeginLoan(std::uint8_t modifiers, bool press) {
  const std::uint8_t before = ShiftFlags() & kModifierFlags;
  const std::uint8_t pressed = press ? modifiers & ~before : 0;
  keyboard.loan = Loan{before, pressed};
  SendModifiers(pressed, kDown);
  SetModifierFlags(modifiers);
}

// Both answer whether Alt went up, which may have been a tap that the next key must not overtake.
bool Play(const KeyStroke& stroke) {
  BeginLoan(stroke.modifiers, kPressModifiers);
  Send(stroke.key, kDown);
  Send(stroke.key, kUp);
  if (stroke.key == Key{}) BufferedKey() = BiosKeyFor(stroke);
  return stroke.key.scan == kAltKey.scan;
}

bool Play(const KeyTransition& transition) {
  Send(transition.key, transition.down);
  return transition.key.scan == kAltKey.scan && !transition.down;
}

// Plays events until one of them gives the program something to notice.
void Advance(bool enhanced) {
  std::optional<BiosKey>& buffer = BufferedKey();
  if (buffer) return;
  BeginPoll(InputDevice::kKeyboard);
  if (buffer || std::exchange(keyboard.held, false)) return;
  if (!IsMouseButtonDown()) EndLoan();

  bool noticeable = false;
  while (!buffer && !noticeable) {
    const InputEvent* next = NextEvent(InputDevice::kKeyboard);
    if (!next) return;
    const InputEvent event = *next;
    DropNextEvent(InputDevice::kKeyboard);

    EndLoan();
    const auto* stroke = std::get_if<KeyStroke>(&event);
    const bool altWentUp = stroke ? Play(*stroke) : Play(std::get<KeyTransition>(event));
    noticeable = TakeBreakRaised() || altWentUp;
    if (buffer && !enhanced) buffer = OldBiosKey(*buffer);
  }
}

void PeekKey(Registers& registers, bool enhanced) {
  Advance(enhanced);
  std::optional<BiosKey>& buffer = BufferedKey();
  if (buffer && !enhanced) buffer = OldBiosKey(*buffer);
  registers.zero = !buffer;
  if (buffer) registers.ax = Word(buffer->scan, buffer->character);
}

void ReadKey(Registers& registers, bool enhanced) {
  for (PeekKey(registers, enhanced); registers.zero; PeekKey(registers, enhanced)) {
    Idle(kUntilInput);
  }
  BufferedKey().reset();
}

void KeyboardBios(Registers& registers) {
  const bool enhanced = High(registers.ax) & kEnhancedFunction;
  if (enhanced && CurrentSettings().keyboard != Keyboard::kEnhanced) return;
  switch (High(registers.ax) & ~kEnhancedFunction) {
    case kReadKey: return ReadKey(registers, enhanced);
    case kPeekKey: return PeekKey(registers, enhanced);
    case kGetShiftFlags: registers.ax = ShiftFlags(); return;
    default: return;
  }
}

}  // namespace

void HoldKeysForOnePoll() { keyboard.held = true; }

void ResetKeyboard() {
  keyboard = {};
  ResetKeyboardBios();
  SetVector(kKeyboardBiosInterrupt, KeyboardBios);
  AttachPorts(kKeyboardPort, kKeyboardPort,
              {.in = [](std::uint16_t) { return keyboard.lastCode; }});
  if (CurrentSettings().keyboard == Keyboard::kEnhanced) PokeByte(kKeyboardType, kHas101Keys);
}

// A key that is still unread keeps its own shift state.
void ShowMouseModifiers(std::uint8_t modifiers) {
  if (BufferedKey()) return;
  EndLoan();
  BeginLoan(modifiers, kFlagsOnly);
}

}  // namespace orvex::pc
