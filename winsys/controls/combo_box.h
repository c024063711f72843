// What the files of the combo box share.
#pragma once

#include <cstdint>

#include <orvex/keys.h>
#include <orvex/rect.h>
#include <orvex/types.h>

#include "winsys/window/window_record.h"

namespace orvex {

struct COMBODATA {
  HWND hField;
  HWND hList;
  std::int16_t droppedBottom;  // the combo box's last row while its list is dropped
  BYTE arrowChar;
  BYTE movedWhileDropped;  // the screen that was saved under the list is out of date
};

// Not 0 when the click at hand has already closed a list, by taking the focus from it. Such a click
// on the arrow must not drop the list again.
inline int ComboCloseCount = 0;

// A hold on a combo box and its two parts, for the length of one message. A part is missing once it
// has been destroyed, or when the control data names a window that is not this combo box's.
class Combo {
 public:
  // All three are missing unless the window is a combo box.
  explicit Combo(WINDOW* window);

  WindowRef box;
  WindowRef field;
  WindowRef list;

  [[nodiscard]] bool DropsDown() const { return box && box->Has(CBS_DROPDOWN); }
  [[nodiscard]] bool HasStaticField() const { return DropsDown() && box->Has(CBS_SIMPLE); }
  [[nodiscard]] bool IsDropped() const { return DropsDown() && list && list->parent == box.get(); }
  [[nodiscard]] bool IsPart(HWND hwnd) const {
    return hwnd != 0 && (hwnd == field.handle() || hwnd == list.handle());
  }

  // In screen cells.
  [[nodiscard]] POINT ArrowCell() const;
};

constexpr bool IsDropDownKey(WORD key) { return key == kKeyF4 || key == kKeyAltDown; }

// Each does nothing unless the list can drop down, and is in the other state.
void ComboDropList(const Combo& combo);
void ComboCloseList(const Combo& combo);

// Keeps a closed list, which is nobody's child, right below the combo box.
void ComboPlaceList(const Combo& combo);

// Hands a message in plain form to the procedure of the field's own class, an edit or a static
// control. Answers 0 for a field that is gone.
LRESULT PassToFieldClass(const WindowRef& field, WORD message, WPARAM wParam, LPARAM lParam);

// The procedures that the parts get in place of their own. A static field behaves as an edit field
// does, and has to be made to take the focus besides.
LRESULT ComboListProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT ComboEditProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);
LRESULT ComboStaticProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam);

}  // namespace orvex
