// Dropping and closing a combo box's list. It is the box's child only while it is dropped, and the
// box then grows to hold it.
#include <algorithm>
#include <utility>

#include <orvex/geometry.h>
#include <orvex/paint.h>

#include "winsys/controls/above.h"
#include "winsys/controls/combo_box.h"
#include "winsys/controls/control.h"
#include "winsys/screen/scoped_value.h"

namespace orvex {
namespace {

void SetRows(const WINDOW& box, int top, int bottom) {
  WinSetRect(box.hwnd, {box.rcWindow.left, top, box.rcWindow.right, bottom});
}

// A list's only child is its scroll bar.
void SetListStyle(WINDOW& list, DWORD bits, bool on) {
  SetBits(list.style, bits, on);
  if (list.firstChild) SetBits(list.firstChild->style, bits, on);
}

// A press on the list has it follow the mouse, whose button may still be down from the arrow.
void StartTracking(const WINDOW& list) {
  const LRESULT current = std::max<LRESULT>(SendMessage(list.hwnd, LB_GETCURSEL, 0, 0), 0);
  const LPARAM firstCell = ToMouseLParam(list.hwnd, ToLParam(list.rcClient.TopLeft()));
  SendMessage(list.hwnd, WM_LBUTTONDOWN, 0, firstCell);
  SendMessage(list.hwnd, LB_SETCURSEL, current, 0);
}

bool CanDrop(const Combo& combo) { return combo.DropsDown() && combo.list && !combo.IsDropped(); }

}  // namespace

void ComboDropList(const Combo& combo) {
  if (CanDrop(combo)) SendNotification(*combo.box, CBN_DROPDOWN);
  if (!CanDrop(combo)) return;
  WINDOW& box = *combo.box;
  WINDOW& list = *combo.list;

  // Saving moves a list that would pass the bottom of the screen.
  SetParent(list.hwnd, box.hwnd);
  PopupScreenSave(list.hwnd, kSavePopupScreen);
  const int fieldRow = box.rcWindow.top;
  if (list.rcWindow.top > fieldRow) {
    SetRows(box, fieldRow, box.Data<COMBODATA>().droppedBottom);
  } else {
    SetRows(box, list.rcWindow.top, std::max<int>(fieldRow, list.rcWindow.bottom));
  }

  SetListStyle(list, WS_CLIPSIBLINGS, false);
  ShowWindow(list.hwnd, SW_SHOWNORMAL);
  SetFocus(list.hwnd);
  if (combo.IsDropped()) {
    StartTracking(list);
  } else {
    // The owner destroyed the list while it gave memory back on the way.
    SetRows(box, fieldRow, fieldRow);
  }
}

void ComboCloseList(const Combo& combo) {
  if (!combo.IsDropped()) return;
  WINDOW& box = *combo.box;
  WINDOW& list = *combo.list;

  const int fieldRow = combo.ArrowCell().y;
  if (CaptureWindow == list.hwnd || IsChild(list.hwnd, CaptureWindow)) ReleaseCapture();
  SetParent(list.hwnd, 0);
  SetRows(box, fieldRow, fieldRow);
  SetListStyle(list, WS_HIDDEN, true);
  const bool restored = PopupScreenSave(list.hwnd, kRestorePopupScreen);
  ComboPlaceList(combo);

  const bool moved = std::exchange(box.Data<COMBODATA>().movedWhileDropped, FALSE);
  if (!restored || moved) RedrawScreen();
  if (FocusWindow == list.hwnd) SetFocus(combo.field.handle());
}

void ComboPlaceList(const Combo& combo) {
  if (!combo.list) return;
  WINDOW& box = *combo.box;
  WinSetPosition(combo.list.handle(), box.rcWindow.top + 1, box.rcWindow.left);
  box.Data<COMBODATA>().droppedBottom = combo.list->rcWindow.bottom;
}

}  // namespace orvex
