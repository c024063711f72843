// Files, directories and drives in a list box, and the way back from an entry to a path.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <orvex/dialogs.h>
#include <orvex/dos.h>
#include <orvex/far_strings.h>
#include <orvex/list_boxes.h>
#include <orvex/message_queue.h>

#include "platform/pc/dos_files.h"
#include "winsys/controls/above.h"
#include "winsys/controls/list_box.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

constexpr std::string_view kEveryName = "*.*";
constexpr WPARAM kAtTheEnd = 0xFFFF;
constexpr BYTE kFileAttributes = DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM;

int DriveNumber(char letter) { return ToUpper(letter) - 'A' + 1; }
char DriveLetter(int number) { return static_cast<char>('A' + number - 1); }

bool StartsWithDrive(std::string_view path) {
  return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// Where the last component of a path begins.
std::size_t NameStart(std::string_view path) { return path.find_last_of("\\/:") + 1; }

void AddFiles(WINDOW& list, std::string_view spec, WORD attributes) {
  const bool exclusive = attributes & DDL_EXCLUSIVE;
  const BYTE mask = exclusive ? LOBYTE(attributes) : attributes & kFileAttributes;
  for (const pc::FoundFile& file : pc::Find(spec, mask)) {
    if (exclusive && file.attributes != mask) continue;
    SendMessage(list.hwnd, LB_ADDSTRING, kAtTheEnd, ToLParam(file.name.c_str()));
  }
}

void AddDirectories(WINDOW& list, std::string_view spec) {
  const std::string everything = std::string(spec.substr(0, NameStart(spec))).append(kEveryName);
  for (const pc::FoundFile& file : pc::Find(everything, pc::kDirectory)) {
    if (!(file.attributes & pc::kDirectory) || file.name == ".") continue;
    const std::string entry = '[' + file.name + ']';
    SendMessage(list.hwnd, LB_ADDSTRING, kAtTheEnd, ToLParam(entry.c_str()));
  }
}

void AddDrives(WINDOW& list) {
  char letter = 'A';
  for (DWORD drives = GetDriveMask(); drives != 0; drives >>= 1, ++letter) {
    const char entry[] = {'[', '-', letter, '-', ']', '\0'};
    if (drives & 1) SendMessage(list.hwnd, LB_INSERTSTRING, kAtTheEnd, ToLParam(entry));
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

// The piece of a path that a drive's or a directory's entry stands for.
std::optional<std::string> PlaceOf(std::string_view entry) {
  if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']') return std::nullopt;
  const std::string_view name = entry.substr(1, entry.size() - 2);
  const bool isDrive = name.size() == 3 && name[0] == '-' && IsUpper(name[1]) && name[2] == '-';
  return isDrive ? std::string{name[1], ':'} : std::string(name) + '\\';
}

}  // namespace

void ListBoxDir(WINDOW& list, const char* spec, WORD attributes) {
  const bool redraws = !list.Has(LBS_NOREDRAW);
  if (redraws) ListBoxSetRedraw(list.hwnd, FALSE);
  AddFiles(list, TextOrEmpty(spec), attributes);
  if (attributes & DDL_DIRECTORY) AddDirectories(list, TextOrEmpty(spec));
  if (attributes & DDL_DRIVES) AddDrives(list);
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
