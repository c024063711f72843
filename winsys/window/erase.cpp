// The default handling of WM_ERASEBKGND.
#include <optional>

#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/objects.h>
#include <orvex/paint.h>
#include <orvex/state.h>
#include <orvex/windows.h>

#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/normal_proc.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

std::optional<WORD> ControlKind(const WINDOW& window) {
  // Going by the root class gives a derived control the kind of its base. A window that is neither
  // listed here nor a dialog has no kind, and its parent is not asked.
  switch (RootClass(window)) {
    case kClassEdit: return CTLCOLOR_EDIT;
    case kClassListBox: return CTLCOLOR_LISTBOX;
    case kClassScrollBar: return CTLCOLOR_SCROLLBAR;
    case kClassStatic:
    case kClassText:
    case kClassFrame:
    case kClassBox: return CTLCOLOR_STATIC;
    case kClassButton:
    case kClassPushButton:
    case kClassCheckBox:
    case kClassRadioButton: return CTLCOLOR_BTN;
    default: break;
  }
  if (!window.IsDialog()) return std::nullopt;
  return IsMessageBoxActive() ? CTLCOLOR_MSGBOX : CTLCOLOR_DLG;
}

std::optional<Attr> AttrFromParent(const WINDOW& window, HDC hdc) {
  const std::optional<WORD> kind = ControlKind(window);
  if (!kind) return std::nullopt;

  // The desktop answers 1 to whatever it does not know, and that is no brush.
  const HWND parent = GetParent(window.hwnd);
  if (parent == DesktopWindow) return std::nullopt;

  const HBRUSH brush = SendMessage(parent, WM_CTLCOLOR, hdc, MAKELONG(window.hwnd, *kind));
  LOGBRUSH description;
  if (GetObject(brush, sizeof description, &description) == 0) return std::nullopt;
  return MakeAttr(RGBToCellColor(description.lbColor), 0);
}

Attr AttrForContext(const WINDOW& window, HDC hdc) {
  const Attr own = DCAttr(hdc);
  // The context's own attribute stands unless kCompatCtlColor is set and the parent answered with
  // a brush.
  return CompatFlags & kCompatCtlColor ? AttrFromParent(window, hdc).value_or(own) : own;
}

}  // namespace

// wParam chooses the area: 0 means the whole client area, kEraseGivenRect the rectangle behind
// lParam, and anything else is a device context, for which the update rectangle is erased. A null
// lParam erases nothing and still answers 1.
LRESULT EraseBackground(WINDOW& window, WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) {
    WinFillOwnedCells(window, window.rcClient, window.attr);
  } else if (wParam != kEraseGivenRect) {
    const Attr attr = AttrForContext(window, wParam);
    // rcUpdate is in client coordinates. With a client area of 10,5 to 30,15 on the screen, an
    // update of 0,0 to 40,3 becomes 10,5 to 50,8 and is cut to 10,5 to 30,8.
    const RECT area = Intersection(window.OnScreen(window.rcUpdate), window.rcClient);
    WinFillOwnedCells(window, area, attr);
  } else if (const RECT* rect = FromLParam<const RECT>(lParam)) {
    WinFillOwnedCells(window, window.OnScreen(*rect), window.attr);
  }
  return 1;
}

}  // namespace orvex
