#include <array>
#include <string>
#include <utility>

#include <orvex/clipboard.h>

#include "winsys/screen/ascii.h"
#include "winsys/screen/owned.h"

namespace orvex {
namespace {

constexpr int kMostFormats = 8;
constexpr std::size_t kLongestFormatName = 135;

struct CLIPFORMAT {
  WORD id = 0;
  Text name;  // none for CF_TEXT, which is there before the heap is
};

struct {
  Text text;
  HWND owner = 0;
  HWND viewer = 0;
  bool open = false;
  int formatCount = 1;
  std::array<CLIPFORMAT, kMostFormats> formats{{{.id = CF_TEXT}}};
} Clipboard;

const CLIPFORMAT* FindFormat(int id) {
  return id >= CF_TEXT && id <= Clipboard.formatCount ? &Clipboard.formats[id - 1] : nullptr;
}

}  // namespace

BOOL OpenClipboard(HWND hwnd) {
  if (Clipboard.open) return FALSE;
  Clipboard.owner = hwnd;
  Clipboard.open = true;
  return TRUE;
}

BOOL CloseClipboard() {
  Clipboard.open = false;
  return TRUE;
}

BOOL EmptyClipboard() {
  Clipboard.text = {};
  return TRUE;
}

const char* SetClipboardData(WORD format, const char* text) {
  if (!FindFormat(format)) return nullptr;
  // The text may be the clipboard's own, which a window may free when it hears that memory is low.
  Text copy = Text::Copy(std::string(TextOrEmpty(text)));
  if (!copy) return nullptr;
  Clipboard.text = std::move(copy);
  return Clipboard.text.data();
}

const char* GetClipboardData(WORD format) {
  return FindFormat(format) ? Clipboard.text.data() : nullptr;
}

WORD IsClipboardFormatAvailable(WORD format) { return FindFormat(format) ? format : 0; }

WORD EnumClipboardFormats(WORD format) {
  const CLIPFORMAT* next = FindFormat(format + 1);
  return next ? next->id : 0;
}

BOOL RegisterClipboardFormat(const char* name) {
  Text copy = Text::Copy(TextOrEmpty(name).substr(0, kLongestFormatName));
  if (!copy || Clipboard.formatCount == kMostFormats) return FALSE;
  const WORD id = ++Clipboard.formatCount;
  Clipboard.formats[id - 1] = {id, std::move(copy)};
  return TRUE;
}

int GetClipboardFormatName(WORD format, char* buffer, int size) {
  const CLIPFORMAT* entry = FindFormat(format);
  if (!entry) return 0;
  return CopyOut(format == CF_TEXT ? "CF_TEXT" : entry->name.view(), buffer, size);
}

HWND GetClipboardOwner() { return Clipboard.owner; }

HWND GetClipboardViewer() { return Clipboard.viewer; }

HWND SetClipboardViewer(HWND hwnd) { return std::exchange(Clipboard.viewer, hwnd); }

}  // namespace orvex
