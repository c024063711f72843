#include "scrivlet/text_file.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

#include "scrivlet/file_names.h"

namespace {

constexpr const char* kCannotOpen = "Cannot open file %s";
constexpr const char* kTooLarge = "File %s too large";
constexpr const char* kNoMemory = "Cannot allocate memory for %s";
constexpr const char* kCannotCreate = "Cannot create file %s";
constexpr const char* kCannotWrite = "Cannot write file %s to disk";

// Captions and labels hide "~" as a hot key's marker, and would seem to name another file.
constexpr char kVisibleTilde = '\xF7';

void ShowFileError(HWND hwnd, const char* format, const std::string& path) {
  MessageBox(hwnd, WithFileName(format, path).c_str(), kProgramName, MB_ICONEXCLAMATION);
}

LONG GetFileLength(int file) {
  const LONG position = _llseek(file, 0, FILE_CURRENT);
  const LONG length = _llseek(file, 0, FILE_END);
  _llseek(file, position, FILE_BEGIN);
  return length;
}

// A file longer than this holds too many characters even if each is a line end of three bytes.
constexpr LONG kLongestFile = 3 * kTextLimit;

// The edit control would take CR CR LF for a soft break, to be saved as a blank, and would drop a
// carriage return that no line feed follows. In a file each of them ends a line, so every line end
// becomes a line feed first, which only ever makes the text shorter. Answers the text's length.
std::size_t MakeLineEndsPlain(char* text) {
  constexpr std::string_view kLineEnds[] = {"\r\r\n", "\r\n", "\r"};
  std::size_t kept = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const auto* end = std::ranges::find_if(
        kLineEnds, [rest](std::string_view lineEnd) { return rest.starts_with(lineEnd); });
    const bool endsLine = end != std::end(kLineEnds);
    text[kept++] = endsLine ? '\n' : rest.front();
    rest.remove_prefix(endsLine ? end->size() : 1);
  }
  text[kept] = '\0';
  return kept;
}

// As the edit control holds the text, with a line feed alone at each line's end.
std::size_t HeldLength(std::string_view text) {
  return text.size() - std::ranges::count(text, '\r');
}

// These two answer the format of their error, or null.
const char* ReadText(int file, HWND edit) {
  const LONG length = GetFileLength(file);
  if (length < 0) return kCannotOpen;
  if (length >= kLongestFile) return kTooLarge;
  const GlobalBuffer text(length + 1);
  if (!text.data()) return kNoMemory;

  // A NUL would end the text, and the next save would cut the file short there.
  if (_lread(file, text.data(), length + 1) != length) return kCannotOpen;
  if (std::memchr(text.data(), '\0', length)) return kCannotOpen;
  if (MakeLineEndsPlain(text.data()) >= kTextLimit) return kTooLarge;
  return SetWindowText(edit, text.data()) || length == 0 ? nullptr : kNoMemory;
}

const char* WriteText(const std::string& path, HWND edit) {
  const EditText text(edit);
  if (!text) return kCannotWrite;
  // Typing stops short of the limit, but a block pasted may pass it.
  if (HeldLength(text.view()) >= kTextLimit) return kTooLarge;
  switch (ReplaceFileContents(path.c_str(), text.view().data(), text.view().size())) {
    case ReplaceResult::kReplaced: return nullptr;
    case ReplaceResult::kCannotCreate: return kCannotCreate;
    default: return kCannotWrite;
  }
}

}  // namespace

// OpenFile would look beside the program and along PATH for a name that is not a full path.
bool LoadTextFile(HWND hwnd, HWND edit, const std::string& path) {
  const char* error = kCannotOpen;
  const std::optional<std::string> fullPath = FullPathOf(path);
  OFSTRUCT of;
  if (const int file = fullPath ? OpenFile(fullPath->c_str(), &of, OF_REOPEN) : -1; file != -1) {
    error = ReadText(file, edit);
    _lclose(file);
  }
  if (error) ShowFileError(hwnd, error, path);
  return !error;
}

bool SaveTextFile(HWND hwnd, HWND edit, const std::string& path) {
  const char* error = WriteText(path, edit);
  if (error) ShowFileError(hwnd, error, path);
  return !error;
}

void DiscardIfEmpty(const std::string& path) {
  OFSTRUCT of;
  const int file = OpenFile(path.c_str(), &of, OF_REOPEN);
  if (file == -1) return;
  const LONG length = GetFileLength(file);
  _lclose(file);
  if (length == 0) OpenFile(path.c_str(), &of, OF_DELETE);
}

std::string WithFileName(std::string_view format, const std::string& path) {
  constexpr std::string_view kSlot = "%s";
  std::string name = path.empty() ? "(untitled)" : FileNameOf(path);
  std::ranges::replace(name, '~', kVisibleTilde);
  return std::string(format).replace(format.find(kSlot), kSlot.size(), name);
}
