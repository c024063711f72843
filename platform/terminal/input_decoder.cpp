#include "platform/terminal/input_decoder.h"

#include <chrono>
#include <utility>

#include "platform/pc/key_layout.h"
#include "platform/terminal/key_sequences.h"
#include "platform/typed_key.h"

namespace orvex::platform {
namespace {

// No hand is as quick as the first; no connection stalls within a sequence as long as the second.
constexpr std::chrono::milliseconds kKeySilence{25};
constexpr std::chrono::seconds kSequenceSilence{1};

constexpr std::uint8_t kBell = '\a';
constexpr std::uint8_t kEscape = '\x1b';
constexpr std::size_t kLongestParameters = 128;
constexpr std::size_t kOldMouseBytes = 3;

// The protocol's flags for release events and for reporting every key.
constexpr int kFlagsForAltTap = 0x02 | 0x08;

// The first number of a mouse report.
constexpr int kButtonMask = 0x03;
constexpr int kMouseShift = 0x04;
constexpr int kMouseAlt = 0x08;
constexpr int kMouseCtrl = 0x10;
constexpr int kMouseMotion = 0x20;
constexpr int kFirstWheelCode = 0x40;
constexpr int kNoButton = 3;

// The classic report adds this to each of its three numbers, and one more to the cell's.
constexpr int kOldMouseOffset = ' ';
// A cell too far for a byte is sent as a zero byte; it lies past the screen's edge.
constexpr int kBeyondAnyScreen = 0xFF;
constexpr std::uint8_t kButtons[] = {pc::kLeftButton, 0, pc::kRightButton, 0};

bool IsControlCode(std::uint8_t byte) { return byte < ' ' || byte == '\x7f'; }
bool IsFinalByte(std::uint8_t byte) { return byte >= '@' && byte <= '~'; }

}  // namespace

void InputDecoder::Feed(std::string_view bytes, pc::InputStream& events) {
  events_ = &events;
  for (const char byte : bytes) Take(byte);
}

std::optional<pc::Duration> InputDecoder::AwaitedSilence() const {
  switch (state_) {
    case State::kText: return std::nullopt;
    case State::kEscape:
    case State::kLateBracket:
    case State::kStringOrKey: return kKeySilence;
    default: return kSequenceSilence;
  }
}

void InputDecoder::OnSilence(pc::InputStream& events) {
  events_ = &events;
  ReportSpareEscape();
  const State interrupted = std::exchange(state_, State::kText);
  if (interrupted == State::kEscape) {
    ReportKey(pc::KeyStroke{pc::kEscapeKey});
    state_ = State::kAfterEscape;
  } else if (interrupted == State::kLateBracket) {
    TakeText('[');
  } else if (interrupted == State::kStringOrKey ||
             (interrupted == State::kControl && parameters_.empty())) {
    ReportKey(StrokeFor(introducer_, pc::kAlt));
  }
}

void InputDecoder::Take(std::uint8_t byte) {
  if (byte == kEscape) return BeginEscape();
  switch (state_) {
    case State::kText: return TakeText(byte);
    case State::kEscape: return TakeAfterEscape(byte);
    case State::kAfterEscape:
      if (byte == '[') return Begin(State::kLateBracket, '[');
      state_ = State::kText;
      return TakeText(byte);
    case State::kLateBracket: state_ = State::kControl; return TakeInSequence(byte);
    case State::kControl:
    case State::kConsoleKey:
    case State::kOldMouse: return TakeInSequence(byte);
    case State::kStringOrKey:
    case State::kString: state_ = byte == kBell ? State::kText : State::kString; return;
    case State::kStringEscape:
      if (byte != '\\') return TakeAfterEscape(byte);
      state_ = State::kText;
      return;
  }
}

void InputDecoder::TakeText(std::uint8_t byte, std::uint8_t modifiers) {
  altAlone_ = false;
  const bool endOfPair = std::exchange(afterReturn_, byte == '\r') && byte == '\n';
  if (endOfPair) return;

  if (text_.Begins(byte)) textModifiers_ = modifiers;
  if (const auto codePoint = text_.Take(byte)) {
    ReportKey(StrokeForPlainKey(*codePoint, textModifiers_));
  }
}

// ESC ends whatever was under way, so that one broken sequence does not spoil the next.
void InputDecoder::BeginEscape() {
  ReportSpareEscape();
  if (state_ == State::kLateBracket) TakeText('[');
  if (state_ == State::kStringOrKey) ReportKey(StrokeFor(introducer_, pc::kAlt));
  spareEscape_ = state_ == State::kEscape;
  state_ = state_ == State::kString ? State::kStringEscape : State::kEscape;
  text_.Reset();
  afterReturn_ = false;
}

void InputDecoder::TakeAfterEscape(std::uint8_t byte) {
  if (byte == '[' || byte == 'O') return Begin(State::kControl, byte);
  ReportSpareEscape();
  if (byte == ']' || byte == 'P' || byte == '_') return Begin(State::kStringOrKey, byte);
  state_ = State::kText;
  TakeText(byte, pc::kAlt);
}

void InputDecoder::Begin(State state, char introducer) {
  state_ = state;
  introducer_ = introducer;
  parameters_.clear();
}

void InputDecoder::TakeInSequence(std::uint8_t byte) {
  if (state_ == State::kOldMouse) {
    if (byte != 0 && byte < ' ') {
      // No report has one in it: the report was cut short, and this is a key.
      state_ = State::kText;
      return TakeText(byte);
    }
    parameters_.push_back(static_cast<char>(byte));
    if (parameters_.size() == kOldMouseBytes) ReportOldMouse();
  } else if (IsControlCode(byte)) {
    // No sequence has one in it, so this is Enter or the like, pressed meanwhile.
    ReportSpareEscape();
    TakeText(byte);
  } else if (IsFinalByte(byte)) {
    EndSequence(byte);
  } else if (parameters_.size() <= kLongestParameters) {
    parameters_.push_back(byte);
  }
}

void InputDecoder::EndSequence(char finalByte) {
  const bool altWasAlone = std::exchange(altAlone_, false);
  const bool bare = introducer_ == '[' && parameters_.empty();
  if (std::exchange(state_, State::kText) == State::kConsoleKey) {
    ReportKey(StrokeForConsoleLetter(finalByte));
  } else if (bare && finalByte == '[') {
    state_ = State::kConsoleKey;
    return;
  } else if (bare && finalByte == 'M') {
    state_ = State::kOldMouse;
  } else if (parameters_.size() <= kLongestParameters) {
    const auto sequence = ControlSequence::Parse(parameters_, finalByte);
    if (sequence) Interpret(*sequence, altWasAlone);
  }
  ReportSpareEscape();
}

void InputDecoder::Interpret(const ControlSequence& sequence, bool altWasAlone) {
  if (sequence.Marker() == '<') return ReportMouse(sequence);
  if (sequence.Marker() == '?' && sequence.Final() == 'u') {
    reportsAlt_ = (sequence.Number(0).value_or(0) & kFlagsForAltTap) == kFlagsForAltTap;
    return;
  }
  const LoneAlt alt = LoneAltIn(sequence);
  altAlone_ = alt == LoneAlt::kPressed;
  if (alt == LoneAlt::kReleased && altWasAlone) ReportKey(pc::KeyStroke{pc::kAltKey});
  for (const pc::KeyStroke& stroke : StrokesForSequence(sequence)) ReportKey(stroke);
}

// ESC [ < code ; column ; row, ended by m for a release and by M for all else.
void InputDecoder::ReportMouse(const ControlSequence& sequence) {
  const int code = sequence.Number(0).value_or(kFirstWheelCode);
  const int col = sequence.Number(1).value_or(0);
  const int row = sequence.Number(2).value_or(0);
  const bool release = sequence.Final() == 'm';
  if ((!release && sequence.Final() != 'M') || !col || !row) return;
  ReportPointer(code, col, row, release);
}

// ESC [ M code column row, each a byte, where a release names no button.
void InputDecoder::ReportOldMouse() {
  state_ = State::kText;
  const auto number = [this](int index) {
    const int byte = static_cast<std::uint8_t>(parameters_[index]);
    return byte == 0 ? kBeyondAnyScreen : byte - kOldMouseOffset;
  };
  const int code = number(0);
  const int col = number(1);
  const int row = number(2);
  if (code < 0 || col < 1 || row < 1) return;
  ReportPointer(code, col, row, false);
}

// The cell counts from 1. Wheels are not reported: the PC's mouse has none.
void InputDecoder::ReportPointer(int code, int col, int row, bool release) {
  if (code >= kFirstWheelCode) return;

  // Motion without a button makes up for a release that the terminal did not see.
  const int button = code & kButtonMask;
  if (button == kNoButton) {
    buttons_ = 0;
  } else if (release) {
    buttons_ &= ~kButtons[button];
  } else if (!(code & kMouseMotion)) {
    buttons_ |= kButtons[button];
  }

  seenMouse_ = true;
  ReportSpareEscape();
  const std::uint8_t modifiers = (code & kMouseShift ? pc::kShift : 0) |
                                 (code & kMouseAlt ? pc::kAlt : 0) |
                                 (code & kMouseCtrl ? pc::kCtrl : 0);
  events_->push_back(pc::MouseReport{col - 1, row - 1, buttons_, modifiers});
}

void InputDecoder::ReportKey(std::optional<pc::KeyStroke> stroke) {
  if (!stroke) return;
  if (std::exchange(spareEscape_, false)) stroke->modifiers |= pc::kAlt;
  // A terminal that cannot report Alt alone has F10 stand for a tap of it, which opens the menu
  // bar; F10 with a modifier stays itself.
  if (!reportsAlt_ && stroke == pc::KeyStroke{pc::FunctionKey(10)}) stroke->key = pc::kAltKey;
  events_->push_back(*stroke);
}

void InputDecoder::ReportSpareEscape() {
  if (std::exchange(spareEscape_, false)) events_->push_back(pc::KeyStroke{pc::kEscapeKey});
}

}  // namespace orvex::platform
