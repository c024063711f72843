/*
 * Wraps one iconv handle, opened by the constructor and closed by the destructor, and runs each
 * text through it from a reset state.
 */
#include "platform/terminal/codeset_converter.h"

#include <cerrno>

namespace orvex::platform {

CodesetConverter::CodesetConverter(std::string_view to, std::string_view from)
    : handle_(iconv_open(std::string(to).c_str(), std::string(from).c_str())) {}

CodesetConverter::~CodesetConverter() {
  if (handle_ != kClosed) iconv_close(handle_);
}

CodesetConverter::Converted CodesetConverter::Convert(std::string_view text, std::span<char> out) {
  if (handle_ == kClosed) return {Outcome::kMalformed, 0};
  constexpr auto kFailed = static_cast<std::size_t>(-1);
  char* in = const_cast<char*>(text.data());  // iconv takes it so, and only reads it
  std::size_t inLeft = text.size();
  char* written = out.data();
  std::size_t outLeft = out.size();
  // Drops any shift state that an earlier text left behind.
  iconv(handle_, nullptr, nullptr, nullptr, nullptr);
  const bool converted = iconv(handle_, &in, &inLeft, &written, &outLeft) != kFailed;
  // iconv reports an incomplete character at the end of its input as EINVAL.
  const bool unfinished = !converted && errno == EINVAL;
  // The closing call writes any bytes that return to the initial shift state, and fails if they
  // lack room.
  const bool whole = converted && iconv(handle_, nullptr, nullptr, &written, &outLeft) != kFailed;
  const std::size_t size = out.size() - outLeft;
  if (whole) return {Outcome::kWhole, size};
  return {unfinished ? Outcome::kUnfinished : Outcome::kMalformed, size};
}

}  // namespace orvex::platform
