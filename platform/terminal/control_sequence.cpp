/*
 * Checks the parameters once in Parse, keeps them as a view, and cuts out and converts a number
 * only when Number asks for it.
 */
#include "platform/terminal/control_sequence.h"

#include <charconv>

namespace orvex::platform {
namespace {

// Enough for any code point.
constexpr int kMostDigits = 7;

// An index past the last piece gives an empty one, so Number treats a missing field like one left
// blank.
std::string_view Piece(std::string_view text, char separator, int index) {
  for (; index > 0; --index) {
    const std::size_t end = text.find(separator);
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end + 1);
  }
  return text.substr(0, text.find(separator));
}

// Counts digits afresh after each separator. Seven at most keep a number within int, so Number can
// convert without checking for failure.
bool HoldsOnlyNumbers(std::string_view fields) {
  int digits = 0;
  for (const char byte : fields) {
    if (byte == ';' || byte == ':') {
      digits = 0;
    } else if (byte < '0' || byte > '9' || ++digits > kMostDigits) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<ControlSequence> ControlSequence::Parse(std::string_view parameters, char finalByte) {
  ControlSequence sequence;
  if (parameters.find_first_of("<=>?") == 0) {
    sequence.marker_ = parameters.front();
    parameters.remove_prefix(1);
  }
  if (!HoldsOnlyNumbers(parameters)) return std::nullopt;
  sequence.fields_ = parameters;
  sequence.final_ = finalByte;
  return sequence;
}

std::optional<int> ControlSequence::Number(int field, int subfield) const {
  // With "38:2;5", field 0 and subfield 1 give 2, and field 1 gives 5.
  const std::string_view digits = Piece(Piece(fields_, ';', field), ':', subfield);
  if (digits.empty()) return std::nullopt;
  int number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace orvex::platform
