// Conversions between character sets.
#pragma once

#include <iconv.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace orvex::platform {

// Converts each text on its own, from the initial shift state back to it.
class CodesetConverter {
 public:
  // Where the host has no such conversion, every text is malformed.
  CodesetConverter(std::string_view to, std::string_view from);
  CodesetConverter(CodesetConverter&& other) noexcept
      : handle_(std::exchange(other.handle_, kClosed)) {}
  ~CodesetConverter();

  CodesetConverter& operator=(CodesetConverter other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  enum class Outcome {
    kWhole,
    kUnfinished,  // the text ends amid a character
    kMalformed,   // a byte of no character, a character that the other codeset lacks, no room
  };
  struct Converted {
    Outcome outcome;
    std::size_t size;  // of what was written
  };
  Converted Convert(std::string_view text, std::span<char> out);

 private:
  static inline const iconv_t kClosed = reinterpret_cast<iconv_t>(-1);

  iconv_t handle_;
};

}  // namespace orvex::platform
