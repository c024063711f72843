// Full path names, and the search for a file.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include <orvex/dos.h>
#include <orvex/far_strings.h>

#include "platform/pc/dos_files.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

// A buffer of kPathSize characters holds the longest path and its terminating zero. SearchPathEnv
// relies on this, as it is told no size.
static_assert(kPathSize == pc::kLongestPath + 1);

std::optional<std::string> IfExists(std::string path) {
  if (path.size() > pc::kLongestPath || !pc::Exists(path)) return std::nullopt;
  return path;
}

std::optional<std::string> FindIn(std::string_view directory, std::string_view file) {
  return IfExists(
      std::string(directory).append(directory.ends_with('\\') ? "" : "\\").append(file));
}

std::optional<std::string> FindBesideProgram(std::string_view file) {
  const std::optional<std::string> program = pc::ProgramPath();
  if (!program) return std::nullopt;
  // The cut drops the last backslash too: C:\APP\X.EXE leaves C:\APP, and FindIn puts the
  // backslash back.
  return FindIn(program->substr(0, program->rfind('\\')), file);
}

std::optional<std::string> FindAlong(std::string variable, std::string_view file) {
  std::ranges::transform(variable, variable.begin(), ToUpper<char>);
  const std::optional<std::string> list = pc::Environment(variable);
  if (!list) return std::nullopt;
  // The last entry has no semicolon, so its end is clamped to the list's size. For A;B the entries
  // begin at 0 and 2, and a start of 4 ends the loop.
  for (std::size_t start = 0; start <= list->size();) {
    const std::size_t end = std::min(list->find(';', start), list->size());
    if (auto found = FindIn(list->substr(start, end - start), file)) return found;
    start = end + 1;
  }
  return std::nullopt;
}

// A name with a drive or a root means that one file, and no namesake elsewhere.
std::optional<std::string> Search(std::string_view file, std::string_view variable) {
  if (auto found = IfExists(std::string(file))) return found;
  if (file.empty() || pc::IsAnchored(file)) return std::nullopt;
  if (auto found = FindBesideProgram(file)) return found;
  return FindAlong(std::string(variable), file);
}

int CopyPath(const std::optional<std::string>& path, char* out, int size) {
  // The terminating zero needs room as well: a path of 12 characters fails with a size of 12 and
  // fits with 13. On failure out stays untouched.
  if (!path || std::ssize(*path) >= size) return -1;
  lstrcpy(out, path->c_str());
  return 0;
}

}  // namespace

int FullPathName(const char* name, char* out, int size) {
  return CopyPath(pc::FullPath(TextOrEmpty(name)), out, size);
}

int SpelledPathName(const char* name, char* out, int size) {
  return CopyPath(pc::FullPath(TextOrEmpty(name), pc::Spelling::kFolders), out, size);
}

// The result needs room for kPathSize characters; IfExists lets no longer path through. When
// nothing is found, result is left alone.
char* SearchPathEnv(const char* file, char* result, const char* variable) {
  const std::optional<std::string> found = Search(TextOrEmpty(file), TextOrEmpty(variable));
  return found ? lstrcpy(result, found->c_str()) : nullptr;
}

}  // namespace orvex
