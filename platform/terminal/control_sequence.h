// A control sequence from the terminal, taken apart.
#pragma once

#include <optional>
#include <string_view>

namespace orvex::platform {

// What follows ESC [ : perhaps a marker, then numbers in fields split by ';' and subfields split by
// ':', then the final byte. It is a view of the bytes it was parsed from.
class ControlSequence {
 public:
  // Nothing unless `parameters` has that form, with numbers of a sensible size.
  static std::optional<ControlSequence> Parse(std::string_view parameters, char finalByte);

  [[nodiscard]] char Marker() const { return marker_; }  // '<', '=', '>', '?' or 0
  [[nodiscard]] char Final() const { return final_; }

  // Nothing where the number is left out.
  [[nodiscard]] std::optional<int> Number(int field, int subfield = 0) const;

 private:
  char marker_ = 0;
  std::string_view fields_;
  char final_ = 0;
};

}  // namespace orvex::platform
