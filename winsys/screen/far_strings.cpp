/*
 * Copies, compares, scans and edits terminated strings. Copying, deleting and shifting end in
 * Store, whose overlapping move lets text shift within its own buffer. Only lstrcpyn takes a size,
 * so elsewhere the caller must provide the room. The word scanners share SkipUntil, which takes
 * null and answers null once the text runs out, so they can be chained.
 */
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <orvex/far_strings.h>

#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

// The two may overlap.
char* Store(char* destination, std::string_view text) {
  std::memmove(destination, text.data(), text.size());
  destination[text.size()] = '\0';
  return destination;
}

// What SkipUntil stops at.
constexpr bool kBlank = true;
constexpr bool kNonBlank = false;

const char* SkipUntil(const char* text, bool space) {
  if (!text) return nullptr;
  while (*text && IsSpace(*text) != space) ++text;
  return *text ? text : nullptr;
}

}  // namespace

char* lstrcpy(char* destination, const char* source) { return Store(destination, source); }

// The size counts the terminator: 4 takes ABC from ABCDEF. A size of 0 or less leaves the
// destination as it was.
char* lstrcpyn(char* destination, const char* source, int size) {
  if (size <= 0) return destination;
  std::size_t length = 0;
  while (std::cmp_less(length + 1, size) && source[length]) ++length;
  return Store(destination, {source, length});
}

char* lstrcat(char* destination, const char* source) {
  Store(destination + std::strlen(destination), source);
  return destination;
}

int lstrcmp(const char* a, const char* b) { return std::clamp(std::strcmp(a, b), -1, 1); }

int lstrcmpi(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const int difference = ToUpper<BYTE>(*a) - ToUpper<BYTE>(*b);
    if (difference != 0 || !*a) return difference;
  }
}

const char* FarStrChr(const char* text, char ch) { return std::strchr(text, ch); }

// Answers where the copying stopped, at the delimiter or the terminator: with = as the delimiter,
// A=1 copies A and answers =1.
const char* StrCopyUntil(char* destination, const char* source, char delimiter) {
  const std::string_view text = source;
  const std::string_view copied = text.substr(0, text.find(delimiter));
  Store(destination, copied);
  return source + copied.size();
}

const char* StrSkipToBlank(const char* text) { return SkipUntil(text, kBlank); }
const char* StrSkipBlanks(const char* text) { return SkipUntil(text, kNonBlank); }
const char* StrNextWord(const char* text) { return StrSkipBlanks(StrSkipToBlank(text)); }

const char* StrNextTokenInt(const char* text, int* value) {
  const char* word = StrNextWord(text);
  // A word that is no number gives 0; without a word, the value is left alone.
  if (word) *value = std::clamp<long>(std::strtol(word, nullptr, 10), INT_MIN, INT_MAX);
  return word;
}

char* StrTrimRight(char* text) {
  for (std::size_t length = std::strlen(text); length > 1 && text[length - 1] == ' ';) {
    text[--length] = '\0';
  }
  return text;
}

void StrDelete(char* text, int count, int position) {
  const int length = std::strlen(text);
  if (count <= 0 || position < 0 || position >= length) return;
  // Moves the terminated tail down: 2 characters at position 1 turn abcdef into adef. The count is
  // cut to what remains, so the source never starts past the terminator.
  Store(text + position, text + position + std::min(count, length - position));
}

BOOL StrDeleteChars(char* text, int count) {
  StrDelete(text, count, 0);
  return TRUE;
}

void StrShiftRight(char* text, int count) {
  // Needs count spare bytes after the terminator. The gap keeps its old bytes, so abc shifted by 2
  // reads ababc.
  if (count > 0) Store(text + count, text);
}

}  // namespace orvex
