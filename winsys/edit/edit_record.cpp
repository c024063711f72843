#include "winsys/edit/edit_record.h"

#include <algorithm>
#include <utility>

#include <orvex/message_queue.h>

namespace orvex {
namespace {

constexpr int kTextAreaBufferSize = 4096;
constexpr int kScrollingFieldBufferSize = 256;

int FirstBufferSize(const EDITINFO& edit) {
  int rows = 0;
  int columns = 0;
  EditGetClientSize(edit, &rows, &columns);
  if (rows > 1) return kTextAreaBufferSize;
  return edit.Has(ES_AUTOHSCROLL) ? kScrollingFieldBufferSize : columns + 1;
}

}  // namespace

void EditGetClientSize(const EDITINFO& edit, int* rows, int* columns) {
  if (rows) *rows = std::max(edit.window.rcClient.Height(), 1);
  if (columns) *columns = std::max(edit.window.rcClient.Width(), 1);
}

EDITINFO* EditGetInfo(const WINDOW& window) {
  auto* edit = window.State<EDITINFO>();
  return edit && !edit->destroyed ? edit : nullptr;
}

EDITINFO* EditAllocInfo(WINDOW& window, WORD id, DWORD style) {
  Owned<EDITINFO> edit = New<EDITINFO>(window);
  if (!edit) return nullptr;
  // Copies of what the window was made with, which WM_SETID and WM_SETSTYLE keep in step.
  edit->id = id;
  edit->style = style;
  int rows = 0;
  EditGetClientSize(*edit, &rows, nullptr);
  // A field of one row stays one line. A multi-line control keeps breaking lines at every size,
  // whatever size it is made at: windows are often sized only after they are made.
  if (rows > 1) {
    edit->style |= ES_MULTILINE;
  } else if (!edit->Has(ES_MULTILINE)) {
    edit->style &= ~ES_AUTOVSCROLL;
  }
  edit->text = Buffer<char>::OfSize(FirstBufferSize(*edit));
  if (!edit->text) return nullptr;
  edit->limit = edit->BufferSize() - 1;
  window.control = std::move(edit);
  return EditGetInfo(window);
}

LRESULT EditNotify(const EDITINFO& edit, WORD code) {
  const HWND parent = edit.window.ParentHandle();
  if (!parent || edit.destroyed) return 0;
  return SendMessage(parent, WM_COMMAND, edit.id, MAKELONG(edit.window.hwnd, code));
}

}  // namespace orvex
