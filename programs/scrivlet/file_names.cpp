/*
 * Examines, completes and looks up file names with the help of the system's path calls. The
 * functions keep no state; those that can fail answer an empty optional.
 */
#include "scrivlet/file_names.h"

#include <array>
#include <cstring>

#include "host.h"

constexpr const char* kSeparators = "\\/:";

const char* FindChar(const char* text, char character) { return std::strchr(text, character); }

// The search starts at the second character, so a match in first place is not reported; empty text
// has no second character and is answered beforehand.
const char* FindCharReverse(const char* text, char character) {
  return *text ? std::strrchr(text + 1, character) : nullptr;
}

bool IsPattern(const std::string& name) {
  return FindChar(name.c_str(), '*') || FindChar(name.c_str(), '?');
}

bool NamesOneFile(const std::string& name) {
  // Without a separator, npos + 1 wraps to 0 and the whole name is taken; "docs\" leaves an empty
  // part and is refused.
  const std::string last = name.substr(name.find_last_of(kSeparators) + 1);
  return !IsPattern(name) && !last.empty() && last != "." && last != "..";
}

std::string FileNameOf(const std::string& path) {
  const char* separator = FindCharReverse(path.c_str(), '\\');
  std::string name = separator ? separator + 1 : path;
  OemToAnsi(name.c_str(), name.data());
  return name;
}

std::optional<std::string> FullPathOf(const std::string& name) {
  std::array<char, kPathSize> path;
  // Zero means success here.
  if (FullPathName(name.c_str(), path.data(), path.size()) != 0) return std::nullopt;
  return path.data();
}

bool FileExists(const std::string& path) {
  OFSTRUCT of;
  return OpenFile(path.c_str(), &of, OF_EXIST) != -1;
}

std::string AsSpelled(const std::string& path) {
  std::array<char, kPathSize> spelled;
  return SpelledPathName(path.c_str(), spelled.data(), spelled.size()) == 0 ? spelled.data() : path;
}

// The name as typed goes first, so an existing "notes" wins over "notes.txt".
std::optional<std::string> FindFile(const std::string& name, const std::string& extension) {
  for (const std::string& candidate : {name, name + extension}) {
    if (auto path = FullPathOf(candidate); path && FileExists(*path)) return path;
  }
  return std::nullopt;
}
