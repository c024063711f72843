// The look of buttons, drawn here or by their parents.
#include <utility>

#include <orvex/buttons.h>
#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/paint.h>
#include <orvex/windows.h>

#include "winsys/controls/button.h"
#include "winsys/controls/control.h"
#include "winsys/draw/device_context.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

// Paints check boxes, radio buttons and push buttons cell by cell, or asks the parent to do it
// when the button has BS_OWNERDRAW. The Draw functions paint only a visible button. Each painter
// erases the background first and uses the attribute that Erase answers for brackets and text, so
// that a lit button is reversed as a whole. Check buttons are lit by their highlight, push buttons
// by BS_PRESSED.
struct Brackets {
  BYTE open;
  BYTE close;
};

constexpr Brackets kCheckBrackets{kGlyphCheckOpen, kGlyphCheckClose};
constexpr Brackets kRadioBrackets{kGlyphRadioOpen, kGlyphRadioClose};
constexpr Brackets kPushBrackets{kGlyphButtonOpen, kGlyphButtonClose};
constexpr Brackets kDefaultPushBrackets{kGlyphDefaultButtonOpen, kGlyphDefaultButtonClose};

// Erases the button, reversed if it is lit, and answers the attribute that it used.
Attr Erase(WINDOW& button, bool lit) {
  const Attr attr = lit ? ReversedAttr(PaintAttr(button)) : PaintAttr(button);
  // WinEraseBackground is given no attribute, so the button's own is swapped for the length of
  // this function and then put back.
  const ScopedValue erasingWith(button.attr, attr);
  WinEraseBackground(button.hwnd);
  return attr;
}

// The hot key does not stand out on a button that is lit or disabled.
Attr HotKeyAttrOf(const WINDOW& button, bool lit, Attr attr) {
  return lit || button.IsDisabled() ? attr : GetSysAttr(0, COLOR_BUTTONHOTKEY);
}

BYTE MarkOf(const BUTTONDATA& data) {
  switch (data.check) {
    case kUnchecked: return ' ';
    case kIndeterminate: return kGlyphIndeterminate;
    // Every value other than kUnchecked and kIndeterminate shows the button's own mark, which
    // differs between check boxes and radio buttons.
    default: return LOBYTE(data.checkChar);
  }
}

void PaintCheckButton(WINDOW& button) {
  const auto& data = button.Data<BUTTONDATA>();
  const bool lit = data.highlight != 0;
  if (button.Has(BS_OWNERDRAW)) return ButtonDrawItem(button.hwnd, 0, lit ? ODS_FOCUS : 0);

  const Attr attr = Erase(button, lit);
  const Brackets brackets =
      KindOfButton(button) == ButtonKind::kRadioButton ? kRadioBrackets : kCheckBrackets;
  int col = 0;
  // Fills columns 0 to 3 with opening bracket, mark, closing bracket and fill character, so the
  // text can begin at kCheckTextColumn, which is 4.
  for (const BYTE ch : {brackets.open, MarkOf(data), brackets.close, button.fillChar}) {
    WinPutChar(button.hwnd, 0, col++, ch, attr);
  }
  if (button.text) {
    const HotKeyScope hotKey(HotKeyAttrOf(button, lit, attr));
    WinPutString(button.hwnd, 0, kCheckTextColumn, button.text.c_str(), attr);
  }
}

void PaintPushButton(WINDOW& button) {
  if (button.Has(BS_OWNERDRAW)) return ButtonDrawItem(button.hwnd, ODA_DRAWENTIRE, 0);

  const bool lit = button.Has(BS_PRESSED);
  const bool bordered = button.Has(WS_BORDER);
  const Attr attr = Erase(button, lit);
  const Brackets brackets = button.Has(BS_DEFPUSHBUTTON) ? kDefaultPushBrackets : kPushBrackets;
  if (bordered) {
    // Reading the flag also clears it, so that a button painted later within the same call does
    // not take the pressed frame by mistake.
    const bool justPressed = std::exchange(ButtonPressedFlag, false);
    // The pressed frame is the one that a default button has at rest, so a default button's frame
    // looks the same in both states.
    WinDrawFrame(button.hwnd, justPressed ? kFrameDefaultButton : RestingFrameStyle(button));
  } else {
    WinPutChar(button.hwnd, 0, 0, brackets.open, attr);
  }
  if (button.text) {
    const HotKeyScope hotKey(HotKeyAttrOf(button, lit, attr));
    WinPutStringCentered(button.hwnd, 0, button.text.c_str(), attr);
  }
  // Drawn after the text, so the closing bracket keeps the last column even if the text reaches
  // it. In a button 8 wide that is column 7.
  if (!bordered) WinPutChar(button.hwnd, 0, button.rcWindow.Width() - 1, brackets.close, attr);
}

}  // namespace

int RestingFrameStyle(const WINDOW& button) {
  return button.Has(BS_DEFPUSHBUTTON) ? kFrameDefaultButton : kFrameButton;
}

int DrawCheckButton(HWND hwnd) { return PaintIfVisible(hwnd, PaintCheckButton); }

int DrawPushButton(HWND hwnd) { return PaintIfVisible(hwnd, PaintPushButton); }

// `state` needs to hold only what the caller knows of the change; the disabled and focus bits are
// added here from the button's present condition.
void ButtonDrawItem(HWND hwnd, WORD action, WORD state) {
  const WindowRef button(hwnd);
  if (!button) return;
  if (button->IsDisabled()) state |= ODS_DISABLED;
  if (hwnd == FocusWindow) state |= ODS_FOCUS;

  const ScopedDC dc(hwnd);
  dc.SetAttr(WinDefaultAttr(button.handle()));
  // The request lives on the stack and SendMessage returns only after it was handled, so whoever
  // draws must not keep the pointer. The rectangle starts at 0, 0 and has the size of the whole
  // window.
  DRAWITEMSTRUCT request{
      .CtlType = ODT_BUTTON,
      .CtlID = button->id,
      .itemAction = action,
      .itemState = state,
      .hwndItem = button.handle(),
      .hDC = dc.handle(),
      .rcItem = RectOfSize(0, 0, button->rcWindow.Width(), button->rcWindow.Height()),
  };
  const FrameDrawScope wholeWindow;
  SendMessage(button.handle(), WM_DRAWITEM, 0, ToLParam(&request));
}

}  // namespace orvex
