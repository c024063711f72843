// The edit control's state word and limits. Its messages are in messages.h, its styles in styles.h.
//
// WM_SETTEXT answers the length of the text it was given, or 0 when the text was refused for want
// of room; the control is then as it was. It cuts a text at a limit set by EM_LIMITTEXT, and drops
// a carriage return that is no part of a line break. WM_GETTEXT delivers each line break as CR LF.
#pragma once

#include <orvex/types.h>

namespace orvex {

// The bits of EM_GETSTATE and EM_SETSTATE.
inline constexpr WORD kEditInsertMode = 0x01;  // typing inserts, and does not overwrite
inline constexpr WORD kEditModified = 0x02;
inline constexpr WORD kEditSelection = 0x04;
inline constexpr WORD kEditFocused = 0x10;
inline constexpr WORD kEditCursorShown = 0x20;
inline constexpr WORD kEditLimitSet = 0x40;     // by EM_LIMITTEXT: it no longer follows the buffer
inline constexpr WORD kEditFormatLines = 0x80;  // WM_GETTEXT delivers a soft break as CR CR LF

// A control refuses to grow past this WM_GETTEXTLENGTH, so that one WM_GETTEXT can always ask for
// its whole text.
inline constexpr int kEditLongestText = 0xFFFE;

}  // namespace orvex
