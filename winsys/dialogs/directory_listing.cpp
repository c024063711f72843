// Files, directories and drives in a list box, and the way back from an entry to a path.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <orvex/dialogs.h>
#include <orvex/dos.h>
#include <orvex/far_strings.h>
#include <orvex/list_boxes.h>
#include <orvex/message_queue.h>

#include "platform/pc/dos_files.h"
#include "winsys/controls/above.h"
#include "winsys/controls/list_box.h"
#include "winsys/controls/list_items.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

constexpr std::string_view kEveryName = "*.*";
constexpr std::string_view kParentEntry = "[..]";
constexpr WPARAM kAtTheEnd = 0xFFFF;
constexpr BYTE kFileAttributes = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM;

int DriveNumber(char letter) { return ToUpper(letter) - 'A' + 1; }
char DriveLetter(int number) { return static_cast<char>('A' + number - 1); }

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// Where the last component of a path begins.
std::size_t NameStart(std::string_view path) { return path.find_last_of("\\/:") + 1; }

using Entries = std::vector<std::string>;

// The piece of a path that a drive's or a directory's entry stands for.
std::optional<std::string> PlaceOf(std::string_view entry) {
  if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']') return std::nullopt;
  const std::string_view name = entry.substr(1, entry.size() - 2);
  const bool isDrive = name.size() == 3 && name[0] == '-' && IsUpper(name[1]) && name[2] == '-';
  return isDrive ? std::string{name[1], ':'} : std::string(name) + '\\';
}

// A file named like a directory's or a drive's entry, or a directory like a drive's, would lead
// whoever chose it elsewhere, and is left out. A file's entry leads to no place.
bool LeadsTo(std::string_view entry, const std::optional<std::string>& place) {
  return PlaceOf(entry) == place;
}

Entries FileEntries(std::string_view spec, WORD attributes) {
  const bool exclusive = attributes & DDL_EXCLUSIVE;
  const BYTE mask = exclusive ? LOBYTE(attributes) : attributes & kFileAttributes;
  Entries entries;
  for (pc::FoundFile& file : pc::Find(spec, mask)) {
    if (exclusive && file.attributes != mask) continue;
    if (LeadsTo(file.name, std::nullopt)) entries.push_back(std::move(file.name));
  }
  return entries;
}

Entries DirectoryEntries(std::string_view spec) {
  const std::string everything = std::string(spec.substr(0, NameStart(spec))).append(kEveryName);
  Entries entries;
  for (const pc::FoundFile& file : pc::Find(everything, pc::kDirectory)) {
    const std::string entry = '[' + file.name + ']';
    if (file.attributes & pc::kDirectory && file.name != "." && LeadsTo(entry, file.name + '\\'))
      entries.push_back(entry);
  }
  return entries;
}

Entries DriveEntries() {
  Entries entries;
  char letter = 'A';
  for (DWORD drives = GetDriveMask(); drives != 0; drives >>= 1, ++letter) {
    if (drives & 1) entries.push_back({'[', '-', letter, '-', ']'});
  }
  return entries;
}

// Drops entries from the back until no more than `room` are left, but never the one to keep.
void Trim(Entries& entries, std::ptrdiff_t room, std::string_view kept = {}) {
  for (std::size_t index = entries.size(); std::ssize(entries) > room && index-- > 0;) {
    if (entries[index] != kept) entries.erase(entries.begin() + index);
  }
}

// Stops at the first entry that the list has no room for.
void Add(const WINDOW& list, const Entries& entries, WORD message) {
  for (const std::string& entry : entries) {
    if (SendMessage(list.hwnd, message, kAtTheEnd, ToLParam(entry.c_str())) == LB_ERRSPACE) return;
  }
}

// Asking for the directory is what finds out that a drive is not ready.
bool EnterDrive(char letter, char homeLetter) {
  pc::SelectDrive(DriveNumber(letter));
  if (pc::CurrentDrive() != DriveNumber(letter)) return false;
  pc::CurrentDirectory();
  return CheckDiskError(homeLetter);
}

// Changes to the drive and the directory of a path, and answers the pattern at its end.
std::optional<std::string> EnterPath(std::string_view path) {
  const char homeLetter = DriveLetter(pc::CurrentDrive());
  if (StartsWithDrive(path)) {
    if (!EnterDrive(path[0], homeLetter)) return std::nullopt;
    path.remove_prefix(2);
  }

  std::string pattern(kEveryName);
  if (HasWildcard(std::string(path).c_str())) {
    pattern = path.substr(NameStart(path));
    path.remove_suffix(pattern.size());
  }
  if (path.size() > 1 && path.back() == '\\') path.remove_suffix(1);
  if (path.empty() || pc::ChangeDirectory(path)) return pattern;
  CheckDiskError(homeLetter);
  return std::nullopt;
}

std::string CurrentEntry(HWND dialog, WORD listId) {
  const WindowRef list(GetDlgItem(dialog, listId));
  const LRESULT current = SendMessage(list.handle(), LB_GETCURSEL, 0, 0);
  const LRESULT length = current < 0 ? 0 : SendMessage(list.handle(), LB_GETTEXTLEN, current, 0);
  if (length <= 0) return {};
  std::string entry(length, '\0');
  SendMessage(list.handle(), LB_GETTEXT, current, ToLParam(entry.data()));
  return entry;
}

}  // namespace

// However many files a directory holds, the way out of it stays in the list: the files give way to
// the other directories, and those to the parent directory and the drives.
void ListBoxDir(WINDOW& list, const char* spec, WORD attributes) {
  const bool redraws = !list.Has(LBS_NOREDRAW);
  if (redraws) ListBoxSetRedraw(list.hwnd, FALSE);
  Entries files = FileEntries(TextOrEmpty(spec), attributes);
  Entries directories =
      attributes & DDL_DIRECTORY ? DirectoryEntries(TextOrEmpty(spec)) : Entries{};
  const Entries drives = attributes & DDL_DRIVES ? DriveEntries() : Entries{};

  const std::ptrdiff_t room = ListItems::kMaxCount - SendMessage(list.hwnd, LB_GETCOUNT, 0, 0);
  Trim(directories, room - std::ssize(drives), kParentEntry);
  Trim(files, room - std::ssize(drives) - std::ssize(directories));
  Add(list, files, LB_ADDSTRING);
  Add(list, directories, LB_ADDSTRING);
  Add(list, drives, LB_INSERTSTRING);

  ListBoxClearSel(list);
  if (redraws) ListBoxSetRedraw(list.hwnd, TRUE);
}

BOOL DlgDirList(HWND dialog, char* path, WORD listId, WORD staticId, WORD attributes) {
  const WindowRef window(dialog);
  const std::string_view whole = path;
  if (whole.size() >= kPathSize) return FALSE;
  std::replace(path, path + whole.size(), '/', '\\');

  const std::optional<std::string> pattern = EnterPath(whole);
  const std::optional<std::string> directory = pattern ? pc::CurrentDirectory() : std::nullopt;
  if (!directory) return FALSE;

  if (staticId) SetDlgItemText(window.handle(), staticId, directory->c_str());
  if (listId) {
    SendDlgItemMessage(window.handle(), listId, LB_RESETCONTENT, 0, 0);
    const LPARAM spec = ToLParam(pattern->c_str());
    if (SendDlgItemMessage(window.handle(), listId, LB_DIR, attributes, spec) == LB_ERR)
      return FALSE;
  }
  lstrcpy(path, pattern->c_str());
  return TRUE;
}

BOOL DlgDirSelect(HWND dialog, char* buffer, WORD listId) {
  const std::string entry = CurrentEntry(dialog, listId);
  const std::optional<std::string> place = PlaceOf(entry);
  const std::string& piece = place ? *place : entry;
  const bool fits = piece.size() < kPathSize;
  lstrcpy(buffer, fits ? piece.c_str() : "");
  return fits && place;
}

BOOL HasWildcard(const char* path) {
  return TextOrEmpty(path).find_first_of("*?") != std::string_view::npos;
}

DWORD GetDriveMask() {
  const int home = pc::CurrentDrive();
  const int letters = pc::SelectDrive(home);
  DWORD mask = 0;
  for (int drive = 1; drive <= letters; ++drive) {
    pc::SelectDrive(drive);
    if (pc::CurrentDrive() == drive) mask |= DWORD{1} << (drive - 1);
  }
  pc::SelectDrive(home);
  return mask;
}

BOOL CheckDiskError(char driveLetter) {
  if (std::exchange(CritErrCode, 0) == 0) return TRUE;
  pc::SelectDrive(DriveNumber(driveLetter));
  MessageBox(0, CritErrText, "ERROR!", MB_OK);
  return FALSE;
}

}  // namespace orvex
