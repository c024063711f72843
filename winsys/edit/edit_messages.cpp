#include "winsys/edit/edit_messages.h"

#include <algorithm>
#include <string>

#include <orvex/message_queue.h>
#include <orvex/system.h>

#include "winsys/edit/caret_movement.h"
#include "winsys/edit/edit_view.h"
#include "winsys/edit/selection.h"
#include "winsys/edit/text_buffer.h"
#include "winsys/edit/text_changes.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/scoped_value.h"

namespace orvex {
namespace {

// In place of an offset or a line, it stands for the selection or for the whole text.
constexpr WORD kUnspecified = 0xFFFF;

constexpr LRESULT kIndexOfNoLine = 1;

std::string_view LineAt(const EDITINFO& edit, int start) {
  return Slice(edit.View(), {start, EditScanLineEnd(edit.View(), start)});
}

// The line of an offset, or of the start of the selection; without one, line 0 at offset 0.
LinePosition LineOfArgument(const EDITINFO& edit, WPARAM offset) {
  if (offset != kUnspecified) return EditLineFromOffset(edit, offset);
  if (!edit.Is(kEditSelection)) return {.number = 0};
  return EditLineFromOffset(edit, std::min(edit.selAnchor, edit.selEnd));
}

LRESULT SetState(EDITINFO& edit, WORD state) {
  edit.state = state;
  edit.Invalidate(Repaint::kAll);
  return EditRefresh(edit);
}

LRESULT SetSelection(EDITINFO& edit, int start, int end) {
  if (end < start) return TRUE;
  if (start == kUnspecified) {
    EditSelect(edit, 0, edit.length - 1);
  } else if (start < end) {
    EditSelect(edit, start, end - 1);
    EditSetCaretOffset(edit, end >= edit.length ? edit.length : edit.selEnd);
  } else if (start < edit.length) {
    EditSetCaretOffset(edit, start);
  }
  return EditRefresh(edit);
}

LRESULT GetSelection(const EDITINFO& edit) {
  if (!edit.Is(kEditSelection)) return MAKELONG(edit.caret, edit.caret);
  return MAKELONG(edit.selAnchor, std::min(edit.selEnd + 1, edit.length));
}

LRESULT ReplaceSelection(EDITINFO& edit, const char* text) {
  return edit.Is(kEditSelection) ? EditRefresh(edit, EditInsertText(edit, text)) : FALSE;
}

LRESULT SetLimit(EDITINFO& edit, int limit) {
  edit.limit = limit;
  edit.state |= kEditLimitSet;
  return TRUE;
}

LRESULT GetBuffer(const EDITINFO& edit, WORD* size) {
  if (size) *size = edit.BufferSize();
  return ToLParam(edit.text.data());
}

// A block that is refused stays the caller's.
LRESULT SetBuffer(EDITINFO& edit, char* block, DWORD size) {
  size = std::min(size, FarBlockSize(block));
  if (size == 0) return FALSE;
  const std::string_view text(block, std::find(block, block + size - 1, '\0'));
  const std::string stored = ToStoredForm(text, TextSource::kOwnBuffer);
  if (!IsDeliverable(stored)) return FALSE;

  if (block == edit.text.data()) block = edit.text.Release();
  edit.text = Buffer<char>::Adopt(block, size);
  edit.limit = size - 1;
  EditResetText(edit, stored);
  SendMessage(edit.window.hwnd, WM_SETTEXT, 0, ToLParam(block));
  return EditRefresh(edit);
}

// The message carries no size: the buffer must hold the line.
LRESULT GetLine(const EDITINFO& edit, int index, char* buffer) {
  const std::optional<int> start = EditLinePtr(edit, index + 1);
  return start ? CopyOut(LineAt(edit, *start), buffer, edit.BufferSize()) : 0;
}

LRESULT LineIndex(const EDITINFO& edit, WPARAM index) {
  return index == kUnspecified ? 0 : EditLinePtr(edit, index + 1).value_or(kIndexOfNoLine);
}

LRESULT FormatLines(EDITINFO& edit, bool on) {
  if (on == edit.Is(kEditFormatLines)) return FALSE;
  SetBits(edit.state, kEditFormatLines, on);
  return edit.View().find('\r') != std::string_view::npos;
}

}  // namespace

LRESULT EditOnGetText(const EDITINFO& edit, char* buffer, int size) {
  return CopyOut(ToDeliveredForm(edit.View(), edit.Is(kEditFormatLines)), buffer, size);
}

// An upper bound: a soft break counts as a hard one and, if it is to be shown, three bytes more.
LRESULT EditOnGetTextLength(const EDITINFO& edit) {
  const std::string_view text = edit.View();
  int count = edit.length;
  for (int at = EditScanLineEnd(text, 0); at < edit.length; at = EditScanLineEnd(text, at + 1)) {
    if (!IsSoftBreak(text, at)) {
      count += 1;
    } else if (edit.Is(kEditFormatLines)) {
      count += 3;
    }
  }
  return std::min(count, kEditLongestText);
}

LRESULT EditOnSetText(EDITINFO& edit, const char* text) {
  const std::string_view given = TextOrEmpty(text);
  return EditSetText(edit, given) ? EditRefresh(edit, std::ssize(given)) : 0;
}

LRESULT EditOnEditMessage(EDITINFO& edit, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case EM_GETSTATE: return edit.state;
    case EM_SETSTATE: return SetState(edit, wParam);
    case EM_SETSEL: return SetSelection(edit, LOWORD(lParam), HIWORD(lParam));
    case EM_GETSEL: return GetSelection(edit);
    case EM_REPLACESEL: return ReplaceSelection(edit, FromLParam<const char>(lParam));
    case EM_LIMITTEXT: return SetLimit(edit, wParam);
    case EM_GETMODIFY: return edit.Is(kEditModified);
    case EM_SETMODIFY: SetBits(edit.state, kEditModified, wParam != 0); return TRUE;
    case EM_GETHANDLE: return GetBuffer(edit, FromLParam<WORD>(lParam));
    case EM_SETHANDLE: return SetBuffer(edit, FromLParam<char>(lParam), wParam);
    case EM_GETLINE: return GetLine(edit, wParam, FromLParam<char>(lParam));
    case EM_GETLINECOUNT: return edit.lineCount;
    case EM_LINEFROMCHAR: return LineOfArgument(edit, wParam).number - 1;
    case EM_LINEINDEX: return LineIndex(edit, wParam);
    case EM_LINELENGTH: return std::ssize(LineAt(edit, LineOfArgument(edit, wParam).start));
    case EM_LINESCROLL:
      EditScroll(edit, Signed(HIWORD(lParam)), Signed(LOWORD(lParam)));
      return EditRefresh(edit);
    case EM_SETPASSWORDCHAR: edit.passwordChar = static_cast<char>(LOBYTE(wParam)); return TRUE;
    case EM_FMTLINES: return FormatLines(edit, wParam != 0);
    default:  // EM_CANUNDO, for there is no undo, and EM_RESERVED
      return FALSE;
  }
}

}  // namespace orvex
