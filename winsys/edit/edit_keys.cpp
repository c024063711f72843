#include <algorithm>
#include <array>
#include <span>

#include <orvex/keyboard.h>
#include <orvex/keys.h>

#include "winsys/edit/caret_movement.h"
#include "winsys/edit/edit_input.h"
#include "winsys/edit/edit_view.h"
#include "winsys/edit/selection.h"
#include "winsys/edit/text_changes.h"
#include "winsys/screen/ascii.h"

namespace orvex {
namespace {

constexpr WORD kFirstHighCharacter = 0x80;

struct MovementKey {
  WORD key;
  bool (*move)(EDITINFO&);
};

constexpr auto kCursorKeys = std::to_array<MovementKey>({
    {kKeyUp, EditCaretUp},
    {kKeyDown, EditCaretDown},
    {kKeyLeft, EditCaretLeft},
    {kKeyRight, EditCaretRight},
    {kKeyCtrlLeft, EditWordLeft},
    {kKeyCtrlRight, EditWordRight},
    {kKeyPageUp, EditPageUp},
    {kKeyPageDown, EditPageDown},
    {kKeyHome, EditLineHome},
    {kKeyEnd, EditLineEnd},
    {kKeyCtrlHome, EditTextHome},
    {kKeyCtrlEnd, EditTextEnd},
});

constexpr auto kSelectingKeys = std::to_array<MovementKey>({
    {kKeyShiftUp, EditCaretUp},
    {kKeyShiftDown, EditCaretDown},
    {kKeyShiftLeft, EditCaretLeft},
    {kKeyShiftRight, EditCaretRight},
    {kKeyShiftHome, EditLineHome},
    {kKeyShiftEnd, EditLineEnd},
});

const MovementKey* FindKey(std::span<const MovementKey> table, WORD key) {
  const auto found = std::ranges::find(table, key, &MovementKey::key);
  return found != table.end() ? &*found : nullptr;
}

char InStyleCase(const EDITINFO& edit, char ch) {
  if (edit.Has(ES_LOWERCASE)) return ToLower(ch);
  return edit.Has(ES_UPPERCASE) ? ToUpper(ch) : ch;
}

bool Type(EDITINFO& edit, WORD key) {
  const char ch = InStyleCase(edit, static_cast<char>(key));
  return EditWithNotice(edit, [ch](EDITINFO& typedIn) {
    return EditInsertChars(typedIn, {&ch, 1});
  });
}

// An announcement with nothing behind it must not leave the program waiting for a key.
bool TypeAnnouncedCharacter(EDITINFO& edit) {
  const WORD key = KbdHasPushedKey() ? KbdGetKey() : 0;
  return key >= kFirstHighCharacter && IsCharacterKey(key) && Type(edit, key);
}

bool PerformKey(EDITINFO& edit, WORD key) {
  switch (key) {
    case kKeyTab:
    case kKeyEnter: return Type(edit, key);
    case kKeyHighCharacter: return TypeAnnouncedCharacter(edit);
    case kKeyInsert: return EditToggleInsert(edit);
    case kKeyDelete:
      return EditWithNotice(edit, edit.Is(kEditSelection) ? EditDeleteSelection : EditDeleteChar);
    case kKeyBackspace: return EditWithNotice(edit, EditBackspace);
    case kKeyF9: return EditWithNotice(edit, EditPaste);
    case kKeyShiftF9: return EditWithNotice(edit, EditCopy);
    case kKeyEscape: EditNotify(edit, EN_ESCAPE); return true;
    default:
      if (IsPrintable(key)) return Type(edit, key);
      if (const MovementKey* entry = FindKey(kCursorKeys, key)) return entry->move(edit);
      if (const MovementKey* entry = FindKey(kSelectingKeys, key)) {
        return EditExtendSelection(edit, entry->move);
      }
      return true;
  }
}

}  // namespace

bool EditIsCursorKey(WORD key) { return FindKey(kCursorKeys, key) != nullptr; }

LRESULT EditOnKey(EDITINFO& edit, WORD key) {
  if (key == kKeyEnter && !edit.Has(ES_MULTILINE)) {
    EditNotify(edit, EN_ENTER);
    return TRUE;
  }
  if (EditIsCursorKey(key) || key == kKeyBackspace) EditClearSelection(edit);
  return EditRefresh(edit, PerformKey(edit, key));
}

}  // namespace orvex
