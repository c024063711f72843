// The record of an edit control, on which all the operations of this folder work.
#pragma once

#include <algorithm>
#include <string_view>

#include <orvex/edit.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/styles.h>

#include "winsys/screen/owned.h"
#include "winsys/window/window_record.h"

namespace orvex {

// How much waits to be painted. Each takes in those before it. The name follows the record's field
// `repaint`; what it holds is painted, not repainted: no erase is asked for, and the frame is left.
enum class Repaint { kNothing, kCaretLine, kFromCaretLine, kAll };

// A stretch of the text whose soft breaks are known to be right for a width, up to the end of a
// paragraph. It is measured back from the end of the text, so that typing before it leaves it be.
struct WrappedStretch {
  int width = 0;
  int beginFromEnd = 0;
  int endFromEnd = 0;
};

// Lines count from 1; offsets, rows and columns from 0.
struct EDITINFO final : ControlState {
  explicit EDITINFO(WINDOW& owner) : window(owner) {}

  WINDOW& window;
  // Copies of the window's identifier and style, made as the control is created. WM_SETID and
  // WM_SETSTYLE write them with the window's; SetWindowWord and SetWindowLong write the window's
  // alone. Notifications carry this id.
  WORD id = 0;
  DWORD style = 0;  // fitted to the height that it was created with
  WORD state = kEditInsertMode;
  bool destroyed = false;

  // The text is in the form of stored_text.h, with a terminator. Only text_buffer.h changes it.
  Buffer<char> text;
  int length = 0;
  int lineCount = 1;
  int limit = 0;          // the most bytes that typing may reach; 0 for no limit
  unsigned revision = 0;  // counts the changes
  WrappedStretch wrapped;

  // Other lines are found from the caret's, so that no key has to walk the whole text.
  int caret = 0;
  int caretLine = 1;
  int caretLineStart = 0;

  // Both ends belong to the selection, and either may be the lower.
  int selAnchor = 0;
  int selEnd = 0;

  // The view, as EditScrollToCaret last left it.
  int topLine = 1;
  int leftColumn = 0;
  int caretRow = 0;
  int caretColumn = 0;  // with tabs expanded
  Repaint repaint = Repaint::kNothing;

  WindowRef hHorzBar;
  WindowRef hVertBar;
  char passwordChar = 0;
  int tabWidth = TabWidth;

  [[nodiscard]] std::string_view View() const {
    return {text.data(), static_cast<std::size_t>(length)};
  }
  [[nodiscard]] int BufferSize() const { return text.size(); }

  // The columns between tab stops on the screen. A password shows one character for each of the
  // text, tabs too.
  [[nodiscard]] int ShownTabWidth() const { return window.Has(ES_PASSWORD) ? 1 : tabWidth; }

  // Whether the working style, or the state, has any of the bits.
  [[nodiscard]] bool Has(DWORD styleBits) const { return (style & styleBits) != 0; }
  [[nodiscard]] bool Is(WORD stateBits) const { return (state & stateBits) != 0; }

  [[nodiscard]] bool CanScroll() const { return Has(ES_AUTOVSCROLL | ES_AUTOHSCROLL); }

  void Invalidate(Repaint extent) { repaint = std::max(repaint, extent); }
};

// Null for a window that is no edit control, and once it has had WM_DESTROY.
EDITINFO* EditGetInfo(const WINDOW& window);

// The client area's height and width in cells, taken to be one at least. Either may be null.
void EditGetClientSize(const EDITINFO& edit, int* rows, int* columns);

// Gives the window its record, with an empty buffer to suit its size. Null when memory runs out.
EDITINFO* EditAllocInfo(WINDOW& window, WORD id, DWORD style);

// Sends the parent an EN_ code, and answers its reply. The parent may do anything to the control.
LRESULT EditNotify(const EDITINFO& edit, WORD code);

// Runs an operation and tells the parent: EN_UPDATE if the text changed, EN_CHANGE in any case.
template <typename Operation>
bool EditWithNotice(EDITINFO& edit, Operation operation) {
  const unsigned revision = edit.revision;
  const bool done = operation(edit);
  if (edit.revision != revision) EditNotify(edit, EN_UPDATE);
  EditNotify(edit, EN_CHANGE);
  return done;
}

}  // namespace orvex
