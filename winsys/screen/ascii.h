// Character classes and letter case for ASCII alone, whatever the host's locale.
#pragma once

#include <algorithm>
#include <string_view>

namespace orvex {

constexpr bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }
constexpr bool IsSpace(int ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); }
constexpr bool IsLower(int ch) { return ch >= 'a' && ch <= 'z'; }
constexpr bool IsUpper(int ch) { return ch >= 'A' && ch <= 'Z'; }
constexpr bool IsLetter(int ch) { return IsLower(ch) || IsUpper(ch); }
constexpr bool IsPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

template <typename Char>
constexpr Char ToUpper(Char ch) {
  return IsLower(ch) ? ch - 'a' + 'A' : ch;
}

template <typename Char>
constexpr Char ToLower(Char ch) {
  return IsUpper(ch) ? ch - 'A' + 'a' : ch;
}

constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToUpper(x) == ToUpper(y); });
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// A caller's text, for which null stands for the empty one.
constexpr std::string_view TextOrEmpty(const char* text) { return text ? text : ""; }

// Gives a caller what fits of a text, and a terminator, in `size` bytes. Answers the length copied.
inline int CopyOut(std::string_view text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  text = text.substr(0, size - 1);
  std::char_traits<char>::move(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  return std::ssize(text);
}

}  // namespace orvex
