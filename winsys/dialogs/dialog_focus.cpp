// Where the focus goes in a dialog: tab stops, groups and hot keys.
#include <algorithm>
#include <string_view>

#include <orvex/accelerators.h>
#include <orvex/buttons.h>
#include <orvex/dialogs.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/windows.h>

#include "winsys/dialogs/control_kinds.h"
#include "winsys/screen/ascii.h"
#include "winsys/window/text_output.h"
#include "winsys/window/visibility.h"

namespace orvex {
namespace {

bool IsUsable(const WindowRef& control) {
  return control && !control->IsDisabled() && IsVisible(*control);
}

bool IsTabStop(const WindowRef& control) {
  return IsUsable(control) && control->Has(WS_TABSTOP) && !IsNonFocusControl(control->hwnd) &&
         control;
}

bool StartsGroup(HWND control) { return GetWindowStyle(control) & WS_GROUP; }

// The first checked one of the radio buttons that stand together from `first` on, or `first`.
HWND CheckedRadioButtonFrom(HWND first) {
  const HWND last = DlgGroupLast(first);
  for (HWND button = first; button; button = WinNextChild(button, GW_HWNDNEXT)) {
    if (!IsRadioButton(*WinFromHandle(button))) break;
    if (ButtonGetCheck(button)) return button;
    if (button == last) break;
  }
  return first;
}

HWND NextUsableInGroup(HWND dialog, HWND control, bool previous) {
  for (std::size_t steps = Controls(dialog).size(); steps > 0; --steps) {
    control = GetNextDlgGroupItem(dialog, control, previous);
    if (IsUsable(WindowRef(control))) return control;
  }
  return 0;
}

// Among radio buttons the check goes along with the focus.
void MoveWithinGroup(const WindowRef& dialog, HWND from, bool previous) {
  const WindowRef target(NextUsableInGroup(dialog.handle(), from, previous));
  if (!target || IsNonFocusControl(target->hwnd) || !SetFocusChecked(target->hwnd)) return;
  if (!target || !IsRadioButton(*target)) return;
  const auto idOf = [](HWND control) { return GetWindowWord(control, GWW_ID); };
  DlgCheckRadio(dialog.handle(), idOf(DlgGroupFirst(target->hwnd)),
                idOf(DlgGroupLast(target->hwnd)), target->id, TRUE);
}

// Further labels may stand between a label and its control, and none of them can take the focus.
HWND LabelledBy(HWND label) {
  HWND control = label;
  while (control && IsNonFocusControl(control)) control = WinNextChild(control, GW_HWNDNEXT);
  return control;
}

}  // namespace

BOOL IsNonFocusControl(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window) return FALSE;
  if (SendMessage(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) return TRUE;
  switch (RootClass(*window)) {
    case kClassStatic:
    case kClassText:
    case kClassFrame:
    case kClassBox:
    case kClassIcon: return TRUE;
    default: return IsFrameBar(*window);
  }
}

HWND WinLastChild(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window && window->firstChild ? window->firstChild->hwnd : 0;
}

HWND DlgGroupFirst(HWND control) {
  while (control && !StartsGroup(control)) control = WinNextChild(control, GW_HWNDPREV);
  return control;
}

HWND DlgGroupLast(HWND control) {
  if (!IsWindow(control)) return 0;
  for (HWND next; (next = WinNextChild(control, GW_HWNDNEXT)) && !StartsGroup(next);)
    control = next;
  return control;
}

HWND GetNextDlgGroupItem(HWND /*dialog*/, HWND control, BOOL previous) {
  if (previous) {
    const HWND before = StartsGroup(control) ? 0 : WinNextChild(control, GW_HWNDPREV);
    return before ? before : DlgGroupLast(control);
  }
  const HWND next = WinNextChild(control, GW_HWNDNEXT);
  return next && !StartsGroup(next) ? next : DlgGroupFirst(control);
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<WindowRef> round = Controls(dialog);
  if (previous) std::reverse(round.begin(), round.end());

  const auto start = std::find_if(round.begin(), round.end(), [control](const WindowRef& each) {
    return each->hwnd == control || IsChild(each->hwnd, control);
  });
  if (start != round.end()) {
    std::rotate(round.begin(), start + 1, round.end());
    round.pop_back();
  }
  const auto stop = std::find_if(round.begin(), round.end(), IsTabStop);
  return stop == round.end() ? 0 : stop->handle();
}

HWND DlgFirstFocus(HWND dialog) {
  for (const WindowRef& control : Controls(dialog)) {
    if (IsNonFocusControl(control->hwnd) || !control || control->IsDisabled()) continue;
    return CheckedRadioButtonFrom(control->hwnd);
  }
  return 0;
}

int WinGetHotkeyChar(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  return window ? MarkedHotKey(window->text.view()) : 0;
}

HWND DlgFindMnemonic(HWND dialog, WORD key) {
  // The codes of Alt with 9, 0, minus and equals are negative, and are no hot keys.
  const int character = Signed(key) > 0 ? AltKeyToChar(key) : 0;
  if (!character) return 0;
  for (const WindowRef& control : Controls(dialog)) {
    if (ToUpper(WinGetHotkeyChar(control->hwnd)) != character || control->IsDisabled()) continue;
    if (!IsNonFocusControl(control->hwnd)) return control->hwnd;

    const WindowRef labelled(LabelledBy(control->hwnd));
    if (!labelled || !labelled->IsDisabled()) return labelled.handle();
  }
  return 0;
}

BOOL DlgMoveFocus(HWND dialog, int direction, WORD key) {
  const WindowRef window(dialog);
  const WINDOW* focus = WinFromHandle(FocusWindow);
  if (!window || !focus) return FALSE;

  const HWND from = IsInComboBox(*focus) ? focus->ParentHandle() : focus->hwnd;
  const bool previous = direction == GW_HWNDPREV;
  if (key == kKeyTab || key == kKeyShiftTab) {
    SetFocusChecked(GetNextDlgTabItem(dialog, from, previous));
  } else {
    MoveWithinGroup(window, from, previous);
  }
  return TRUE;
}

BOOL FocusMayLeave(HWND newFocus, BOOL set) {
  const WindowRef target(newFocus);
  if (!target) return FALSE;

  if (const WindowRef focus{FocusWindow}) {
    const WindowRef parent(GetParent(focus->hwnd));
    const bool agreed =
        SendMessage(focus->hwnd, WM_QUERYFOCUSCHANGE, 0, 0) == 1 &&
        (!parent || SendMessage(parent->hwnd, WM_QUERYFOCUSCHANGE, focus->id, 0) == 1);
    if (!agreed) {
      SendMessage(parent.handle(), WM_COMMAND, focus->id, MAKELONG(focus->hwnd, WN_FOCUSREFUSED));
      return FALSE;
    }
  }
  if (set) SetFocus(target.handle());
  return TRUE;
}

BOOL SetFocusChecked(HWND newFocus) { return FocusMayLeave(newFocus, TRUE); }

}  // namespace orvex
