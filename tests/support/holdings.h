// What the program holds of all that it can leak.
#pragma once

#include <cstddef>
#include <ostream>

namespace orvex::test {

struct Holdings {
  std::size_t windows = 0;
  std::size_t blocks = 0;
  int files = 0;

  static Holdings Now();

  friend bool operator==(const Holdings&, const Holdings&) = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out);

}  // namespace orvex::test
