// Reads little-endian fields from bytes that cannot be trusted.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include <orvex/types.h>

namespace orvex {

// A read past the end gives zeros or nothing and makes the reader false for good, so that a run of
// fields needs one check, after the last.
class ByteReader {
 public:
  explicit ByteReader(std::span<const BYTE> bytes) : rest_(bytes) {}

  std::span<const BYTE> Bytes(std::size_t count) {
    if (count > rest_.size()) {
      intact_ = false;
      rest_ = {};
      return {};
    }
    const auto bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return bytes;
  }

  std::string_view Chars(std::size_t count) {
    const auto bytes = Bytes(count);
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }

  BYTE Byte() { return Number(1); }
  WORD Word() { return Number(2); }
  DWORD Long() { return Number(4); }
  void Skip(std::size_t count) { Bytes(count); }

  [[nodiscard]] bool AtEnd() const { return rest_.empty(); }
  explicit operator bool() const { return intact_; }

 private:
  DWORD Number(std::size_t width) {
    DWORD value = 0;
    int shift = 0;
    for (const BYTE byte : Bytes(width)) {
      value |= DWORD{byte} << shift;
      shift += 8;
    }
    return value;
  }

  std::span<const BYTE> rest_;
  bool intact_ = true;
};

}  // namespace orvex
