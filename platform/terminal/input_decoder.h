// From the bytes that a terminal sends to keys and mouse reports.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/pc/front_end.h"
#include "platform/terminal/control_sequence.h"
#include "platform/terminal/typed_text.h"

namespace orvex::platform {

// The decoder has no clock. Where only a silence can tell what was meant (ESC is a key, and also
// the start of most others), it says how long a one, and its owner reports when that has passed.
// How the bytes are split among the calls makes no difference.
class InputDecoder {
 public:
  // Text comes in UTF-8 unless told otherwise.
  explicit InputDecoder(TypedText text = {}) : text_(std::move(text)) {}

  void Feed(std::string_view bytes, pc::InputStream& events);

  // Nothing when no silence would make a difference.
  [[nodiscard]] std::optional<pc::Duration> AwaitedSilence() const;
  void OnSilence(pc::InputStream& events);

  [[nodiscard]] bool HasSeenMouse() const { return seenMouse_; }

 private:
  enum class State {
    kText,
    kEscape,        // ESC
    kAfterEscape,   // the Esc key was reported, but may yet prove to be a sequence torn apart
    kLateBracket,   // and then came [
    kControl,       // ESC [ or ESC O, and perhaps parameters
    kConsoleKey,    // ESC [ [
    kOldMouse,      // ESC [ M, from a terminal without SGR reports
    kStringOrKey,   // ESC ], ESC P or ESC _
    kString,        // a terminal's reply that runs to BEL or ESC backslash
    kStringEscape,  // ESC in such a reply
  };

  void Take(std::uint8_t byte);
  void TakeText(std::uint8_t byte, std::uint8_t modifiers = 0);
  void TakeAfterEscape(std::uint8_t byte);
  void TakeInSequence(std::uint8_t byte);
  void BeginEscape();
  void Begin(State state, char introducer);
  void EndSequence(char finalByte);
  void Interpret(const ControlSequence& sequence, bool altWasAlone);
  void ReportMouse(const ControlSequence& sequence);
  void ReportOldMouse();
  void ReportPointer(int code, int col, int row, bool release);
  void ReportKey(std::optional<pc::KeyStroke> stroke);
  void ReportSpareEscape();

  pc::InputStream* events_ = nullptr;  // of the call in progress
  State state_ = State::kText;
  char introducer_ = 0;
  std::string parameters_;
  bool spareEscape_ = false;  // of two in a row: Alt if a key's sequence follows, otherwise Esc

  TypedText text_;
  std::uint8_t textModifiers_ = 0;  // for the character that is being read
  bool afterReturn_ = false;

  bool reportsAlt_ = false;  // the terminal has agreed to the progressive keyboard protocol
  bool altAlone_ = false;    // Alt went down, and nothing has happened since

  bool seenMouse_ = false;
  std::uint8_t buttons_ = 0;
};

}  // namespace orvex::platform
