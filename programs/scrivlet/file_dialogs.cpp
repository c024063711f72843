/*
 * Runs the two file dialogs and passes data in and out of their procedures through one shared
 * record, Current. The public functions fill it before the dialog starts, the procedures update
 * it, and Run reads the chosen path after the dialog has ended with TRUE. Since there is a single
 * record, only one of these dialogs can run at a time.
 */
#include "scrivlet/file_dialogs.h"

#include <array>

#include "common/run_dialog.h"
#include "scrivlet/file_names.h"
#include "scrivlet/ids.h"

namespace {

constexpr int kLongestTypedName = 80;

// What the dialog that is running works with.
struct Request {
  // Follows the user: List replaces it with the last pattern that was listed.
  std::string spec;
  std::string extension;
  WORD attributes = 0;
  std::string chosenPath;
  bool existed = false;
};

Request Current;

std::optional<std::string> Run(HINSTANCE instance, const char* name, HWND owner, DialogProc proc) {
  if (!RunDialog(instance, name, owner, proc)) return std::nullopt;
  return Current.chosenPath;
}

void Choose(HWND dialog, const std::string& path) {
  Current.chosenPath = path;
  EndDialog(dialog, TRUE);
}

std::string TypedName(HWND dialog) {
  std::array<char, kLongestTypedName + 1> name{};
  GetDlgItemText(dialog, IDD_FILENAME, name.data(), name.size());
  return name.data();
}

// The field would cut a longer name short, into what might be another file's.
void ShowName(HWND dialog, const std::string& name) {
  SetDlgItemText(dialog, IDD_FILENAME, name.size() <= kLongestTypedName ? name.c_str() : "");
}

void EnableOkIfNamed(HWND dialog) {
  const bool named = GetWindowTextLength(GetDlgItem(dialog, IDD_FILENAME)) > 0;
  EnableWindow(GetDlgItem(dialog, IDOK), named);
}

// Goes to the directory of a path, and takes the pattern at its end for the one to go on with.
bool List(HWND dialog, std::string path, WORD listId = IDD_FILELIST) {
  // DlgDirList writes the remaining pattern back into the path, so the string is stretched to a
  // full buffer, and a path that would leave no place for the terminator is refused.
  if (path.size() >= kPathSize) return false;
  path.resize(kPathSize);
  if (!DlgDirList(dialog, path.data(), listId, IDD_FILEPATH, Current.attributes)) return false;
  // Assigning through c_str() stops at the first null and drops the padding.
  Current.spec = path.c_str();
  ShowName(dialog, Current.spec);
  return true;
}

// Tries the name as a pattern, then as a directory, then as a file. With the spec "*.txt", the
// name "docs\" becomes "docs\*.txt" and is listed, while "docs" is caught by the List call further
// down. Only a file closes the dialog.
void OpenNamed(HWND dialog, std::string name) {
  if (name.empty()) return MessageBeep(0);
  if (name.ends_with('\\') || name.ends_with('/') || name.ends_with(':')) name += Current.spec;
  if (IsPattern(name)) {
    if (!List(dialog, name)) MessageBeep(0);
    return;
  }
  if (List(dialog, name + '\\' + Current.spec)) return;

  const std::optional<std::string> path = FindFile(name, Current.extension);
  if (!path) return MessageBeep(0);
  Choose(dialog, *path);
}

// For a directory or drive DlgDirSelect answers true and leaves the ending backslash or colon in
// place, so the pattern can be appended directly.
void OnListNotification(HWND dialog, WORD code) {
  if (code != LBN_SELCHANGE && code != LBN_DBLCLK) return;
  std::array<char, kPathSize> entry{};
  const bool isPlace = DlgDirSelect(dialog, entry.data(), IDD_FILELIST);
  const std::string name = entry.data() + (isPlace ? Current.spec : "");
  ShowName(dialog, name);
  if (code == LBN_DBLCLK) OpenNamed(dialog, name);
  // ShowName may have emptied the field, when the name was too long.
  EnableOkIfNamed(dialog);
}

void SaveAsNamed(HWND dialog, const std::string& name) {
  std::optional<std::string> path = NamesOneFile(name) ? FullPathOf(name) : std::nullopt;
  if (!path) return MessageBeep(0);
  // Only the last part is searched for a dot, so that one in a directory's name, as in
  // "c:\my.dir\notes", does not keep the extension off.
  if (!FindChar(FileNameOf(*path).c_str(), '.')) *path += Current.extension;

  OFSTRUCT of;
  // Must be asked before the call below, which creates the file and would make the answer true for
  // every path.
  Current.existed = FileExists(*path);
  if (OpenFile(path->c_str(), &of, OF_CREATE | OF_EXIST) == -1) return MessageBeep(0);
  Choose(dialog, AsSpelled(*path));
}

// The two dialogs differ in having a list, and in what they do with a name.
BOOL FileDialogProc(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam, WORD listId) {
  // The limit is set before List puts the first text in the field. A listId of 0, as the save
  // dialog passes, fills no list but still shows the directory.
  if (message == WM_INITDIALOG) {
    SendDlgItemMessage(dialog, IDD_FILENAME, EM_LIMITTEXT, kLongestTypedName, 0);
    List(dialog, Current.spec, listId);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  if (wParam == IDD_FILENAME && HIWORD(lParam) == EN_CHANGE) EnableOkIfNamed(dialog);
  if (wParam == IDCANCEL) EndDialog(dialog, FALSE);
  return FALSE;
}

}  // namespace

BOOL FILEOPENDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == IDD_FILELIST) OnListNotification(dialog, HIWORD(lParam));
  if (message == WM_COMMAND && wParam == IDOK) OpenNamed(dialog, TypedName(dialog));
  return FileDialogProc(dialog, message, wParam, lParam, IDD_FILELIST);
}

BOOL FILESAVEDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && wParam == IDOK) SaveAsNamed(dialog, TypedName(dialog));
  return FileDialogProc(dialog, message, wParam, lParam, 0);
}

std::optional<std::string> RunOpenDialog(HINSTANCE instance, HWND owner, const char* spec,
                                         const char* extension, WORD attributes) {
  // Members not given here return to their defaults, so no path or `existed` flag survives from an
  // earlier dialog.
  Current = {spec, extension, attributes};
  return Run(instance, "FileOpen", owner, FILEOPENDLGPROC);
}

std::optional<std::string> RunSaveDialog(HINSTANCE instance, HWND owner, const char* spec,
                                         const char* extension, bool& existed) {
  Current = {spec, extension};
  std::optional<std::string> path = Run(instance, "FileSave", owner, FILESAVEDLGPROC);
  existed = Current.existed;
  return path;
}
