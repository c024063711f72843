/*
 * Keeps a selection as two offsets on characters that are themselves selected, valid only while
 * kEditSelection is set; extending it leaves the anchor put and brings the end to the caret.
 */
#include "winsys/edit/selection.h"

#include <algorithm>

#include <orvex/windows.h>

#include "winsys/edit/text_buffer.h"

namespace orvex {
namespace {

void AnchorUnlessSelected(EDITINFO& edit) {
  if (!edit.Is(kEditSelection)) edit.selAnchor = edit.selEnd = edit.caret;
}

void SelectFromAnchor(EDITINFO& edit) {
  edit.selEnd = edit.caret;
  edit.state |= kEditSelection;
}

}  // namespace

TextRange EditSelectedRange(const EDITINFO& edit) {
  const auto [first, last] = std::minmax(edit.selAnchor, edit.selEnd);
  if (!edit.Is(kEditSelection) || first >= edit.length) return {edit.caret, edit.caret};
  // The inclusive end becomes an exclusive one: anchor 5 and end 2 in plain text give {2, 6}.
  return {CharacterStart(edit.View(), first), NextCharacter(edit.View(), last)};
}

void EditSelect(EDITINFO& edit, int anchor, int end) {
  const int lastByte = std::max(edit.length - 1, 0);
  edit.selAnchor = std::clamp(anchor, 0, lastByte);
  edit.selEnd = std::clamp(end, 0, lastByte);
  edit.state |= kEditSelection;
  edit.Invalidate(Repaint::kAll);
}

bool EditExtendSelection(EDITINFO& edit, bool (*movement)(EDITINFO&)) {
  AnchorUnlessSelected(edit);
  if (!movement(edit)) return false;
  // The end is still the old one here, so this must come before SelectFromAnchor, which would make
  // every movement look like one within the line.
  const bool withinLine = EditLineFromOffset(edit, edit.selEnd).number == edit.caretLine;
  edit.Invalidate(withinLine ? Repaint::kCaretLine : Repaint::kAll);
  SelectFromAnchor(edit);
  return true;
}

void EditSelectToCaret(EDITINFO& edit) {
  AnchorUnlessSelected(edit);
  SelectFromAnchor(edit);
}

void EditClearSelection(EDITINFO& edit) {
  ReleaseCapture();
  edit.state &= ~kEditSelection;
  edit.Invalidate(Repaint::kAll);
}

}  // namespace orvex
