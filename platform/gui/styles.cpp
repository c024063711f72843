/*
 * Translates a style in two parts: bits that belong to windows in general, and bits whose meaning
 * depends on the window class. The general part goes through number tables, one of them chosen by
 * WS_CHILD. The class part walks a list and takes the entries whose class name matches. Bits that
 * no table or entry knows are lost.
 */
#include "platform/gui/styles.h"

#include <orvex/styles.h>
#include <orvex_gui/numbers.h>

#include "platform/gui/numbering.h"
#include "winsys/screen/ascii.h"

namespace orvex::gui {
namespace {

constexpr NumberPair kWindowStyles[] = {
    {WS_BORDER, native::WS_BORDER},         {WS_CAPTION, native::WS_CAPTION},
    {WS_CHILD, native::WS_CHILD},           {WS_CLIPCHILDREN, native::WS_CLIPCHILDREN},
    {WS_DLGFRAME, native::WS_DLGFRAME},     {WS_HSCROLL, native::WS_HSCROLL},
    {WS_POPUP, native::WS_POPUP},           {WS_SYSMENU, native::WS_SYSMENU},
    {WS_THICKFRAME, native::WS_THICKFRAME}, {WS_VISIBLE, native::WS_VISIBLE},
    {WS_VSCROLL, native::WS_VSCROLL},
};
// On the platform, these two share their bits with the maximize and minimize boxes below. A style
// therefore goes through one of the two tables, never both.
constexpr NumberPair kChildStyles[] = {
    {WS_GROUP, native::WS_GROUP},
    {WS_TABSTOP, native::WS_TABSTOP},
};
constexpr NumberPair kTopLevelStyles[] = {
    {WS_MAXIMIZEBOX, native::WS_MAXIMIZEBOX},
    {WS_MINIMIZEBOX, native::WS_MINIMIZEBOX},
};

struct ControlStyle {
  std::string_view className;
  DWORD platform;
  DWORD native;
};

constexpr ControlStyle kControlStyles[] = {
    {"button", BS_DEFPUSHBUTTON, native::BS_DEFPUSHBUTTON},
    {"button", BS_GROUPBOX, native::BS_GROUPBOX},
    {"button", BS_RADIOBUTTON, native::BS_RADIOBUTTON},
    {"edit", ES_AUTOHSCROLL, native::ES_AUTOHSCROLL},
    {"edit", ES_AUTOVSCROLL, native::ES_AUTOVSCROLL},
    {"edit", ES_MULTILINE, native::ES_MULTILINE},
    {"listbox", LBS_NOTIFY, native::LBS_NOTIFY},
    {"listbox", LBS_SORT, native::LBS_SORT},
    {"scrollbar", SBS_VERT, native::SBS_VERT},
    {"static", SS_CENTER, native::SS_CENTER},
    {"static", SS_ICON, native::SS_ICON},
};

}  // namespace

DWORD NativeStyle(std::string_view className, DWORD style) {
  // A table entry that consists of several bits counts only when all of them are set. WS_CHILD
  // must already be in the style here, or a control's group and tab stop bits would be read as
  // boxes of a top-level window.
  DWORD translated = BitsToNative(kWindowStyles, style) |
                     BitsToNative(style & WS_CHILD ? kChildStyles : kTopLevelStyles, style);
  for (const ControlStyle& bit : kControlStyles) {
    if ((style & bit.platform) && EqualIgnoringCase(className, bit.className)) {
      translated |= bit.native;
    }
  }
  return translated;
}

}  // namespace orvex::gui
