#include "platform/terminal/typed_text.h"

#include <array>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/host_locale.h"

namespace orvex::platform {
namespace {

// As long as a character is in any codeset that a locale may have.
constexpr std::size_t kLongestCharacter = 4;

// Every codeset of a locale writes ASCII as ASCII, at least between its characters.
constexpr std::uint8_t kFirstBeyondAscii = 0x80;
constexpr std::uint8_t kDelete = 0x7F;

constexpr std::string_view kUtf32 =
    std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

}  // namespace

TypedText TypedText::ForCodeset(std::string_view codeset) {
  if (IsUtf8(codeset)) return {};
  return TypedText(CodesetConverter(kUtf32, codeset));
}

TypedText TypedText::ForLocale() { return ForCodeset(LocaleCodeset()); }

std::optional<char32_t> TypedText::Take(std::uint8_t byte) {
  if (!toUnicode_) return utf8_.Take(byte);
  if (begun_.empty() && byte < kFirstBeyondAscii) return byte;

  begun_.push_back(static_cast<char>(byte));
  // Room for two, so that a character that Unicode writes as two is seen whole, and dropped.
  std::array<char, sizeof(char32_t) * 2> out{};
  const auto [outcome, size] = toUnicode_->Convert(begun_, out);
  using Outcome = CodesetConverter::Outcome;
  if (outcome == Outcome::kUnfinished && begun_.size() < kLongestCharacter) return std::nullopt;

  // A byte that broke a character off may begin one of its own, unless it is printable ASCII:
  // some codesets end characters with such bytes, and among them are some that Unicode lacks.
  const bool brokeOff = outcome != Outcome::kWhole && begun_.size() > 1;
  begun_.clear();
  if (brokeOff && (byte <= ' ' || byte >= kDelete)) return Take(byte);
  if (outcome != Outcome::kWhole || size != sizeof(char32_t)) return std::nullopt;
  char32_t codePoint = 0;
  std::memcpy(&codePoint, out.data(), sizeof codePoint);
  return codePoint;
}

bool TypedText::Begins(std::uint8_t byte) const {
  return toUnicode_ ? begun_.empty() : !Utf8Reader::IsContinuation(byte);
}

void TypedText::Reset() {
  utf8_ = {};
  begun_.clear();
}

}  // namespace orvex::platform
