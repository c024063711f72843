// Find-first and find-next.
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cerrno>

#include "platform/pc/dos_files.h"
#include "platform/pc/dos_paths.h"
#include "platform/pc/host_files.h"

namespace orvex::pc {
namespace {

constexpr std::uint8_t kFoundOnlyIfAsked = kHiddenFile | kSystemFile | kDirectory;

// To DOS every name has an extension, if only an empty one. That is why "*.*" is everything.
std::string Comparable(std::string_view name) {
  std::string text(name);
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (text.find('.') == std::string::npos) text += '.';
  return text;
}

// A '?' stands for one character, or for none where the name or its extension has ended. Only the
// last '*' is ever retried, so no pattern takes more than quadratic time.
bool Matches(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::optional<std::size_t> afterStar;
  std::size_t starEnd = 0;
  while (p < pattern.size() || n < name.size()) {
    const char wanted = p < pattern.size() ? pattern[p++] : '\0';
    if (wanted == '*') {
      afterStar = p;
      starEnd = n;
    } else if (wanted == '?') {
      if (n < name.size() && name[n] != '.') ++n;
    } else if (n < name.size() && name[n] == wanted) {
      ++n;
    } else if (afterStar && starEnd < name.size()) {
      p = *afterStar;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  return true;
}

bool IsDotEntry(std::string_view name) { return name == "." || name == ".."; }

// A name that DOS would read otherwise, as two names, a drive or a pattern, could lead a program
// that takes it from a listing to another file, so no listing has it.
bool DosReadsAsItIs(std::string_view name) {
  return name.find_first_of("\\:*?") == std::string_view::npos;
}

std::uint8_t AttributesOf(const std::string& directory, const std::string& name) {
  const std::uint8_t hidden = name.starts_with('.') && !IsDotEntry(name) ? kHiddenFile : 0;
  struct stat status {};
  if (stat((directory + '/' + name).c_str(), &status) != 0) return hidden | kSystemFile;
  if (S_ISDIR(status.st_mode)) return hidden | kDirectory;
  if (!S_ISREG(status.st_mode)) return hidden | kSystemFile;
  return hidden | (IsReadOnly(status) ? kReadOnlyFile : 0);
}

bool ComesBefore(const FoundFile& a, const FoundFile& b) {
  const int order = strcasecmp(a.name.c_str(), b.name.c_str());
  return order != 0 ? order < 0 : a.name < b.name;
}

}  // namespace

std::vector<FoundFile> Find(std::string_view pattern, std::uint8_t attributeMask) {
  const std::size_t nameOffset = NameOffset(pattern);
  const std::optional<HostPath> directory =
      Resolve(std::string(pattern.substr(0, nameOffset)) + '.');
  if (!directory) return {};

  const std::string wanted = Comparable(pattern.substr(nameOffset));
  std::vector<FoundFile> found;
  for (std::string& name : HostDirectoryNames(directory->path)) {
    if ((directory->isRoot && IsDotEntry(name)) || !DosReadsAsItIs(name)) continue;
    if (nameOffset == pattern.size() || !Matches(wanted, Comparable(name))) continue;
    const std::uint8_t attributes = AttributesOf(directory->path, name);
    if (attributes & kFoundOnlyIfAsked & ~attributeMask) continue;
    found.push_back({std::move(name), attributes});
  }
  if (found.empty()) Fail(ENOENT);
  std::ranges::sort(found, ComesBefore);
  return found;
}

}  // namespace orvex::pc
