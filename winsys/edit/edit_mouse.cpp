#include <orvex/scroll_bars.h>
#include <orvex/windows.h>

#include "winsys/controls/control.h"
#include "winsys/edit/caret_movement.h"
#include "winsys/edit/edit_input.h"
#include "winsys/edit/edit_view.h"
#include "winsys/edit/selection.h"

namespace orvex {
namespace {

// The control in which the left button went down, while it is held.
WindowRef DraggedEdit;

bool IsDragged(const EDITINFO& edit) { return DraggedEdit.get() == &edit.window; }

void SelectToPoint(EDITINFO& edit, POINT point) {
  const RECT& client = edit.window.rcClient;
  EditSetCaretRowCol(edit, edit.topLine + point.y - client.top,
                     edit.leftColumn + point.x - client.left);
  EditSelectToCaret(edit);
}

// The view stays behind until the thumb is let go.
LRESULT TrackThumb(EDITINFO& edit, HWND hwndBar, int position) {
  const WindowRef bar(hwndBar);
  if (SetScrollPos(bar.handle(), SB_CTL, position, TRUE) != kNoControl) {
    EditGoToLine(edit, GetScrollPos(bar.handle(), SB_CTL));
  }
  return TRUE;
}

bool MoveForVertCode(EDITINFO& edit, WORD code) {
  switch (code) {
    case SB_LINEDOWN: return EditCaretDown(edit);
    case SB_LINEUP: return EditCaretUp(edit);
    case SB_PAGEDOWN: return EditPageDown(edit);
    case SB_PAGEUP: return EditPageUp(edit);
    default: return true;
  }
}

}  // namespace

LRESULT EditOnPress(EDITINFO& edit, POINT point) {
  if (edit.Is(kEditSelection)) {
    EditClearSelection(edit);
    EditRefresh(edit);
  }
  SetCapture(edit.window.hwnd);
  DraggedEdit = WindowRef(&edit.window);
  SelectToPoint(edit, point);
  return EditRefresh(edit);
}

LRESULT EditOnDrag(EDITINFO& edit, POINT point) {
  if (!IsDragged(edit) || !edit.window.rcClient.Contains(point)) return FALSE;
  const int line = edit.caretLine;
  SelectToPoint(edit, point);
  edit.Invalidate(edit.caretLine == line ? Repaint::kCaretLine : Repaint::kAll);
  return EditRefresh(edit);
}

LRESULT EditOnRelease(EDITINFO& edit) {
  if (IsDragged(edit) && edit.caret == edit.selAnchor) EditClearSelection(edit);
  EditEndDrag();
  ReleaseCapture();
  return EditRefresh(edit);
}

void EditEndDrag() { DraggedEdit = {}; }

LRESULT EditOnHorzScroll(EDITINFO& edit, WORD code) {
  bool done = true;
  if (code == SB_LINEDOWN) done = EditCaretRight(edit);
  if (code == SB_LINEUP) done = EditCaretLeft(edit);
  EditNotify(edit, EN_HSCROLL);
  return EditRefresh(edit, done);
}

LRESULT EditOnVertScroll(EDITINFO& edit, WORD code, LPARAM barAndPosition) {
  if (code == SB_THUMBTRACK) {
    return TrackThumb(edit, HIWORD(barAndPosition), Signed(LOWORD(barAndPosition)));
  }
  const bool done = MoveForVertCode(edit, code);
  EditNotify(edit, EN_VSCROLL);
  return EditRefresh(edit, done);
}

}  // namespace orvex
