// Labels, frames, boxes and icons.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <orvex/colors.h>
#include <orvex/icons.h>
#include <orvex/paint.h>
#include <orvex/statics.h>

#include "winsys/controls/control.h"
#include "winsys/draw/icons.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/draw_scopes.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/normal_proc.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

struct Subtype {
  DWORD style;
  int classId;
};

// Where a style names several, the first of them counts.
constexpr std::array<Subtype, 4> kSubtypes{{
    {SS_TEXT, kClassText},
    {SS_FRAME, kClassFrame},
    {SS_BOX, kClassBox},
    {SS_ICON, kClassIcon},
}};

int ClassOfStyle(const WINDOW& control) {
  for (const Subtype& subtype : kSubtypes) {
    if (control.Has(subtype.style)) return subtype.classId;
  }
  return kClassStatic;
}

int KindOfStatic(const WINDOW& control) {
  const int root = RootClass(control);
  return root == kClassNormal || root == kClassStatic ? ClassOfStyle(control) : root;
}

Attr TextAttr(const WINDOW& label) {
  if (label.attr != kDefaultAttr) return label.attr;
  return GetSysAttr(0, label.IsDisabled() ? COLOR_DISABLED : COLOR_WINDOWTEXT);
}

// Takes one row off the front of a text. The blank at which it breaks starts the next row, unless
// the word behind it needs the whole width.
std::string_view TakeRow(std::string_view& rest, std::size_t width) {
  if (rest.size() > width && rest.rfind(' ', width) == 0) rest.remove_prefix(1);
  const std::size_t length =
      rest.size() > width ? std::min(rest.rfind(' ', width), width) : rest.size();
  const std::string_view row = rest.substr(0, length);
  rest.remove_prefix(length);
  return row;
}

void PutAligned(const WINDOW& label, int row, const char* text, Attr attr) {
  if (label.Has(SS_CENTER)) {
    WinPutStringCentered(label.hwnd, row, text, attr);
  } else if (label.Has(SS_RIGHT)) {
    WinPutStringRight(label.hwnd, row, text, attr);
  } else {
    WinPutString(label.hwnd, row, 0, text, attr);
  }
}

void PaintWrapped(const WINDOW& label, Attr attr) {
  if (label.rcClient.IsEmpty()) return;
  std::string_view rest = label.text.view();
  for (int row = 0; row < label.rcClient.Height() && !rest.empty(); ++row) {
    PutAligned(label, row, std::string(TakeRow(rest, label.rcClient.Width())).c_str(), attr);
  }
}

void PaintComboField(const WINDOW& field, Attr attr) {
  const FrameDrawScope wholeWindow;
  WinPutFrameChar(field, 0, 0, kGlyphFieldOpen, attr);
  WinPutText(field, 0, 1, field.text.view(), field.hwnd == FocusWindow ? ReversedAttr(attr) : attr);
  WinPutFrameChar(field, 0, field.rcWindow.Width() - 1, kGlyphFieldClose, attr);
}

void PaintText(const WINDOW& label) {
  WinEraseBackground(label.hwnd);
  if (label.parent && RootClass(*label.parent) == kClassComboBox) {
    PaintComboField(label, TextAttr(label));
  } else {
    PaintWrapped(label, TextAttr(label));
  }
}

void PaintFrame(const WINDOW& frame) {
  WinDrawFrame(frame.hwnd, kFrameInactive);
  WinDrawShadow(frame.hwnd);
}

void PaintBox(const WINDOW& box) {
  WinEraseBackground(box.hwnd);
  PaintFrame(box);
}

void PaintIcon(const WINDOW& icon) {
  if (icon.hIcon != 0) DrawIconFrom(icon, icon.hIcon);
}

void Paint(WINDOW& control) {
  const HotKeyScope hotKey(control.attr == kDefaultAttr ? GetSysAttr(0, COLOR_STATICHOTKEY)
                                                        : HotKeyAttr);
  switch (KindOfStatic(control)) {
    case kClassText: return PaintText(control);
    case kClassFrame: return PaintFrame(control);
    case kClassBox: return PaintBox(control);
    case kClassIcon: return PaintIcon(control);
    default: return;
  }
}

bool SetText(WINDOW& control, const char* text) {
  if (!StoreWindowText(control, text)) return false;
  if (text) InvalidateRect(control.hwnd, nullptr, TRUE);
  return true;
}

int HitTest(const WINDOW& control, POINT point) {
  const bool withinFrame = IsFrameOnly(control) && !control.rcWindow.HasOnOutline(point);
  return withinFrame ? HTNOACTIVATE : HTTRANSPARENT;
}

}  // namespace

HWND StaticCreate(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                  WORD id) {
  const WindowRef control(WinCreateBase(parent, rect, text, attr,
                                        style | WS_GROUP | WS_CLIPSIBLINGS, kClassStatic, id));
  if (!control) return 0;
  control->classId = ClassOfStyle(*control);
  if (control->classId == kClassFrame || control->classId == kClassBox) control->style |= WS_BORDER;
  if (control->classId == kClassIcon) control->hIcon = LoadIcon(0, MAKEINTRESOURCE(id));
  return control.handle();
}

int StaticPaint(HWND hwnd) { return PaintIfVisible(hwnd, Paint); }

LRESULT StaticWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const WindowRef control(hwnd);
  if (!control) return kNoControl;

  switch (message) {
    case WM_PAINT: StaticPaint(hwnd); return 1;
    case WM_SETTEXT: return SetText(*control, FromLParam<const char>(lParam));
    case WM_NCHITTEST: return HitTest(*control, ToPoint(lParam));
    case WM_GETDLGCODE: return DLGC_STATIC;
    default: return NormalProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace orvex
