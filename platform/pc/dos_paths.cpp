/*
 * Translates paths between DOS form and the host, and keeps the current drive, a current directory
 * for each drive and the last error. Parse turns text into a drive and a list of names with the
 * dots worked out, and ToHost joins those names to the drive's root in the host's spelling.
 * FromHost goes the other way, for the starting directory, the program's path and PATH.
 * ResetDrives reads the settings, so they must be in place before it runs.
 */
#include "platform/pc/dos_paths.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/pc/device.h"
#include "platform/pc/dos_files.h"
#include "platform/pc/dos_kernel.h"
#include "platform/pc/host_files.h"
#include "platform/pc/machine.h"

namespace orvex::pc {
namespace {

constexpr int kDriveLetters = 26;
constexpr int kFewestDriveLetters = 5;
constexpr int kFirstDosWithProgramPath = 3;

using Names = std::vector<std::string>;

// A drive, and the names that lead down from its root.
struct DosPath {
  char drive = 'C';
  Names names;
};

struct Drives {
  char current = 'C';
  // Indexed by letter - 'A'. An empty list is the root.
  std::array<Names, kDriveLetters> directories;
  int lastError = 0;
};

Drives drives;

// Takes an int, so a letter computed from a drive number is compared without being narrowed. The
// pointer leads into the settings' own list.
const Drive* FindDrive(int letter) {
  const std::vector<Drive>& all = CurrentSettings().drives;
  const auto drive = std::ranges::find(all, letter, &Drive::letter);
  return drive != all.end() ? &*drive : nullptr;
}

const Drive* ReadyDrive(char letter) {
  const Drive* drive = FindDrive(letter);
  if (drive && drive->ready) return drive;
  if (drive) ReportDriveNotReady(letter);
  // Set after the critical error handler has run, so that calls made by the handler cannot replace
  // the reason.
  Fail(drive ? EIO : ENOENT);
  return nullptr;
}

// The pieces between the separators, without the empty ones.
Names Split(std::string_view text, std::string_view separators) {
  Names pieces;
  while (!text.empty()) {
    // Without a further separator the search gives npos, which is cut to the rest of the text.
    const std::size_t length = std::min(text.find_first_of(separators), text.size());
    if (length > 0) pieces.emplace_back(text.substr(0, length));
    text.remove_prefix(std::min(length + 1, text.size()));
  }
  return pieces;
}

// Nothing lies above a root, so no path leads out of its drive.
Names Walk(Names from, const Names& steps) {
  // From WORK, SRC the steps "..", "DOC" lead to WORK, DOC.
  for (const std::string& step : steps) {
    if (step == "..") {
      if (!from.empty()) from.pop_back();
    } else if (step != ".") {
      from.push_back(step);
    }
  }
  return from;
}

bool IsSeparator(char character) { return kSeparators.find(character) != std::string_view::npos; }

bool NamesDrive(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string Format(const DosPath& path) {
  // The braces make a string of two characters. Parentheses would repeat the colon as many times
  // as the letter's code.
  std::string text{path.drive, ':'};
  for (const std::string& name : path.names) text.append(1, '\\').append(name);
  if (path.names.empty()) text += '\\';
  return text;
}

std::optional<std::string> IfItFits(std::string path) {
  if (path.size() > kLongestPath) return Fail(ENAMETOOLONG);
  return path;
}

// A path without a leading separator starts from the current directory of its drive: with C:\WORK
// current, "C:..\A" is C:\A. Only then must the drive be ready here; for other paths ToHost checks
// it. The limit applies to the full result, so a short relative path can still be too long.
std::optional<DosPath> Parse(std::string_view text) {
  DosPath path{drives.current};
  if (NamesDrive(text)) {
    path.drive = static_cast<char>(std::toupper(text[0]));
    text.remove_prefix(2);
  }
  if (text.empty() || !IsSeparator(text.front())) {
    if (!ReadyDrive(path.drive)) return std::nullopt;
    path.names = drives.directories[path.drive - 'A'];
  }
  path.names = Walk(std::move(path.names), Split(text, kSeparators));
  if (!IfItFits(Format(path))) return std::nullopt;
  return path;
}

bool HoldsBackslash(const std::string& name) { return name.find('\\') != std::string::npos; }

// On the drive whose root is nearest above it, if there is one. A name with a backslash in it
// cannot be written in DOS form, where it would read as two names, so no drive reaches below it.
std::optional<DosPath> FromHost(std::string_view hostPath) {
  const Names names = Walk({}, Split(hostPath, "/"));
  std::optional<DosPath> best;
  for (const Drive& drive : CurrentSettings().drives) {
    const Names root = Split(drive.root, "/");
    // Compares whole names, so a root /home/a does not count as lying above /home/ab.
    const auto [rootRest, rest] = std::ranges::mismatch(root, names);
    if (!drive.ready || rootRest != root.end()) continue;
    DosPath path{drive.letter, {rest, names.end()}};
    if (std::ranges::any_of(path.names, HoldsBackslash)) continue;
    // Fewer names left means a nearer root. With roots / and /home/u, the path /home/u/x leaves
    // three names or one, and the second wins. On a tie the drive listed first stays.
    if (!best || path.names.size() < best->names.size()) best = std::move(path);
  }
  return best;
}

// `directory` must end in a slash. lstat makes a link count as there even if its target is gone.
// Among names that differ only in case the smallest by bytes wins, so the choice does not depend
// on the order of the listing: "readme" finds README before Readme.
std::string HostSpelling(const std::string& directory, const std::string& name) {
  struct stat status {};
  if (lstat((directory + name).c_str(), &status) == 0) return name;
  std::optional<std::string> first;
  for (std::string& entry : HostDirectoryNames(directory)) {
    if (strcasecmp(entry.c_str(), name.c_str()) == 0 && (!first || entry < *first)) {
      first = std::move(entry);
    }
  }
  return first.value_or(name);
}

// Also gives the names their spelling on the host.
std::optional<HostPath> ToHost(DosPath& path) {
  const Drive* drive = ReadyDrive(path.drive);
  if (!drive) return std::nullopt;
  std::string hostPath = drive->root;
  for (std::string& name : path.names) {
    if (!hostPath.ends_with('/')) hostPath += '/';
    // Written back before the next step, since the next name must be looked up in the folder as
    // the host spells it. ChangeDirectory and FullPath use the names changed here.
    name = HostSpelling(hostPath, name);
    hostPath += name;
  }
  return HostPath{path.drive, std::move(hostPath), path.names.empty()};
}

// An element with a semicolon or a backslash in it cannot be written in DOS form, and is left out.
std::optional<std::string> SearchPathInDosForm() {
  // An absolute element that no drive reaches becomes empty and drops out, while a relative one
  // just has its slashes turned. If only C exists, with root /home/u, "/home/u/bin:/usr/bin:tools"
  // becomes "C:\bin;tools".
  std::string list;
  for (std::string& element : Split(CurrentSettings().searchPath, ":")) {
    if (HoldsBackslash(element)) continue;
    if (element.starts_with('/')) {
      const std::optional<DosPath> path = FromHost(element);
      element = path ? Format(*path) : "";
    }
    if (element.empty() || element.find(';') != std::string::npos) continue;
    std::ranges::replace(element, '/', '\\');
    list.append(list.empty() ? "" : ";").append(element);
  }
  if (list.empty()) return std::nullopt;
  return list;
}

}  // namespace

void ResetDrives() {
  drives = {};
  const Settings& settings = CurrentSettings();
  if (const std::optional<DosPath> start = FromHost(settings.currentDirectory)) {
    drives.current = start->drive;
    drives.directories[start->drive - 'A'] = start->names;
  } else if (!FindDrive(drives.current) && !settings.drives.empty()) {
    drives.current = settings.drives.front().letter;
  }
}

// The return type converts to any optional, so a caller can record the error and return in one
// statement.
std::nullopt_t Fail(int error) {
  drives.lastError = error;
  return std::nullopt;
}

int LastError() { return drives.lastError; }

std::optional<HostPath> Resolve(std::string_view path) {
  if (path.empty()) return Fail(ENOENT);
  // The program's own path may be longer than the limit that Parse enforces, so an exact match
  // skips Parse.
  if (path.size() > kLongestPath && path == ProgramPath()) {
    return HostPath{path.front(), CurrentSettings().programPath};
  }
  std::optional<DosPath> parsed = Parse(path);
  std::optional<HostPath> host = parsed ? ToHost(*parsed) : std::nullopt;
  // Keeps the trailing separator, so that the host refuses a regular file named as if it were a
  // directory.
  if (host && IsSeparator(path.back())) host->path += '/';
  return host;
}

// "C:\WORK\A.TXT" gives 8 and "C:A" gives 2. A path that ends in a separator gives its own size,
// which means no name.
std::size_t NameOffset(std::string_view path) {
  const std::size_t separator = path.find_last_of(kSeparators);
  if (separator != std::string_view::npos) return separator + 1;
  return NamesDrive(path) ? 2 : 0;
}

std::optional<std::string> FullPath(std::string_view path, Spelling spelling) {
  std::optional<DosPath> parsed = Parse(path);
  if (!parsed || (spelling == Spelling::kFolders && !ToHost(*parsed))) return std::nullopt;
  // "C:\WORK\" keeps its last backslash, while a root already has one from Format. It is added
  // before the length check and counts towards it.
  const bool endsWithoutName = NameOffset(path) == path.size() && !parsed->names.empty();
  return IfItFits(Format(*parsed) + (endsWithoutName ? "\\" : ""));
}

bool IsAnchored(std::string_view path) {
  return NamesDrive(path) || (!path.empty() && IsSeparator(path.front()));
}

int CurrentDrive() { return drives.current - 'A' + 1; }

// An unknown drive changes nothing and records no error. Drives A and C still answer 5 letters,
// and a drive H makes it 8.
int SelectDrive(int drive) {
  const Drive* found = drive <= kDriveLetters ? FindDrive('A' + drive - 1) : nullptr;
  if (found) drives.current = found->letter;
  int letters = kFewestDriveLetters;
  for (const Drive& each : CurrentSettings().drives) {
    letters = std::max(letters, each.letter - 'A' + 1);
  }
  return letters;
}

std::optional<std::string> CurrentDirectory() { return FullPath("."); }

bool ChangeDirectory(std::string_view path) {
  std::optional<DosPath> parsed = path.empty() ? Fail(ENOENT) : Parse(path);
  if (!parsed) return false;
  const std::optional<HostPath> host = ToHost(*parsed);
  if (!host) return false;
  // The added "/." makes the check fail for anything but a directory that may be entered.
  if (access((host->path + "/.").c_str(), X_OK) != 0) {
    Fail(errno);
    return false;
  }
  // Stored after all checks, so a failure keeps the old directory. This sets the directory of the
  // path's drive and does not make that drive current.
  drives.directories[parsed->drive - 'A'] = std::move(parsed->names);
  return true;
}

std::optional<std::string> ProgramPath() {
  const std::string& hostPath = CurrentSettings().programPath;
  if (DosVersion() < kFirstDosWithProgramPath || hostPath.empty()) return std::nullopt;
  const std::optional<DosPath> path = FromHost(hostPath);
  if (!path) return std::nullopt;
  // Left without a length check, as Resolve accepts this path at any length.
  return Format(*path);
}

std::optional<std::string> Environment(std::string_view name) {
  if (name == "PATH") return SearchPathInDosForm();
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return value;
}

}  // namespace orvex::pc
