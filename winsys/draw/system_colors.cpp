#include <algorithm>
#include <array>
#include <optional>

#include <orvex/colors.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/objects.h>
#include <orvex/startup.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/draw/gdi_object.h"
#include "winsys/screen/video_state.h"
#include "winsys/window/class_record.h"

namespace orvex {
namespace {

struct SystemColor {
  Attr color;
  Attr monochrome;
};

std::array<SystemColor, 43> SysColorTable{{
    {0x70, 0x70},  // spare
    {0x07, 0x07},  // COLOR_SHADOW
    {0x30, 0x07},  // COLOR_MENUTEXT
    {0x30, 0x07},  // COLOR_MENU
    {0x38, 0x07},  // COLOR_MENUGRAYED
    {0x34, 0x0F},  // COLOR_MENUHOTKEY
    {0x1F, 0x70},  // COLOR_MENUHILIGHT
    {0x70, 0x07},  // COLOR_WINDOWTEXT
    {0x70, 0x07},  // COLOR_CAPTIONTEXT
    {0x70, 0x07},  // COLOR_WINDOW
    {0x31, 0x70},  // COLOR_SCROLLBAR
    {0x31, 0x70},  // COLOR_SCROLLBARARROW
    {0x13, 0x70},  // COLOR_SCROLLBARTHUMB
    {0x70, 0x07},  // COLOR_ACTIVEBORDER
    {0x70, 0x07},  // COLOR_INACTIVEBORDER
    {0x71, 0x07},  // spare
    {0x71, 0x07},  // spare
    {0x71, 0x07},  // spare
    {0x47, 0x07},  // COLOR_MSGBOX
    {0x70, 0x07},  // COLOR_DIALOG
    {0x74, 0x07},  // COLOR_CAPTIONHOTKEY
    {0x70, 0x07},  // COLOR_BUTTON
    {0x70, 0x07},  // spare
    {0x70, 0x07},  // COLOR_CHECKBUTTON
    {0x70, 0x07},  // COLOR_LISTBOX
    {0x70, 0x07},  // COLOR_EDIT
    {0x07, 0x70},  // COLOR_EDITSEL
    {0x70, 0x70},  // COLOR_CAPTIONGLYPH
    {0x17, 0x70},  // COLOR_ACTIVECAPTION
    {0x70, 0x70},  // COLOR_INACTIVECAPTION
    {0x70, 0x00},  // COLOR_DESKTOP
    {0x78, 0x07},  // COLOR_CHECKBUTTONDISABLED
    {0x78, 0x07},  // COLOR_DISABLED
    {0x78, 0x07},  // COLOR_EDITDISABLED
    {0x74, 0x0F},  // COLOR_BUTTONHOTKEY
    {0x74, 0x0F},  // COLOR_STATICHOTKEY
    {0x76, 0x70},  // spare
    {0x78, 0x07},  // COLOR_SCROLLBARDISABLED
    {0x78, 0x07},  // COLOR_SCROLLBARARROWDISABLED
    {0x78, 0x07},  // COLOR_SCROLLBARTHUMBDISABLED
    {0x78, 0x07},  // COLOR_LISTBOXDISABLED
    {0x78, 0x07},  // COLOR_DISABLEDBORDER
    {0x17, 0x70},  // COLOR_MENUGRAYEDHILIGHT
}};

// The indexes whose RGB value is their foreground.
constexpr std::array kTextColors{COLOR_MENUTEXT, COLOR_WINDOWTEXT, COLOR_BUTTON,
                                 COLOR_ACTIVECAPTION, COLOR_CHECKBUTTONDISABLED};

// The ids below this one are kept for the built-in classes.
constexpr int kFirstDerivedClass = 20;

bool IsTextColor(int index) { return std::ranges::find(kTextColors, index) != kTextColors.end(); }

// The entry for this display; null for an unknown index.
Attr* FindSysAttr(int index) {
  // Programs set their colours before the system starts, too.
  if (WinInitCount == 0) VideoInit();
  if (index < 0 || index >= std::ssize(SysColorTable)) return nullptr;
  SystemColor& entry = SysColorTable[index];
  return IsMonochromeScreen() ? &entry.monochrome : &entry.color;
}

void AnnounceChange(int index) {
  for (const WindowRef& window : AllWindows()) {
    if (window && window->Has(WS_SYSCOLOR)) {
      SendMessage(window.handle(), WM_SYSCOLORCHANGE, index, 0);
    }
  }
  if (index == COLOR_DESKTOP) SendMessage(DesktopWindow, WM_SYSCOLORCHANGE, index, 0);
}

int BuiltinClassColor(const WINDOW& window, int classId) {
  const auto pick = [&](int enabled, int disabled) {
    return window.IsDisabled() ? disabled : enabled;
  };
  switch (classId) {
    case kClassButton:
    case kClassPushButton: return pick(COLOR_BUTTON, COLOR_DISABLED);
    case kClassEdit: return pick(COLOR_EDIT, COLOR_EDITDISABLED);
    case kClassListBox: return pick(COLOR_LISTBOX, COLOR_LISTBOXDISABLED);
    case kClassScrollBar: return pick(COLOR_SCROLLBAR, COLOR_SCROLLBARDISABLED);
    case kClassCheckBox:
    case kClassRadioButton: return pick(COLOR_CHECKBUTTON, COLOR_CHECKBUTTONDISABLED);
    case kClassStatic:
    case kClassText:
    case kClassFrame:
    case kClassBox:
    case kClassIcon: return pick(COLOR_WINDOWTEXT, COLOR_DISABLED);
    default: return window.IsMenu() ? COLOR_MENU : COLOR_WINDOW;
  }
}

// A class asks for the system colours by naming kDefaultAttr as its brush, or anything else that is
// no brush: the usual COLOR_WINDOW + 1 is the handle of a stock pen.
std::optional<LOGBRUSH> BackgroundOf(const CLASSREC& record) {
  const HBRUSH brush = record.wc.hbrBackground;
  return brush == kDefaultAttr || !IsBrush(brush) ? std::nullopt : ReadObject<LOGBRUSH>(brush);
}

}  // namespace

int RGBToCellColor(COLORREF color) {
  constexpr int kHalf = 0x80;
  int number = 0;
  int sum = 0;
  int lit = 0;
  for (const int level : {LOBYTE(LOWORD(color)), HIBYTE(LOWORD(color)), LOBYTE(HIWORD(color))}) {
    number = number << 1 | (level >= kHalf);
    sum += level;
    lit += level != 0;
  }
  return sum > kHalf * lit ? number | kBrightForeground : number;
}

void SetSysColorMode(int /*reserved*/, BOOL on) { SysColorMode = on; }

Attr GetSysAttr(HWND /*hwnd*/, int index) {
  const Attr* entry = FindSysAttr(index);
  return entry ? *entry : 0;
}

Attr SetSysAttr(HWND /*hwnd*/, int index, Attr attr) {
  Attr* entry = FindSysAttr(index);
  if (!entry) return 0;
  *entry = attr;
  AnnounceChange(index);
  return attr;
}

COLORREF GetSysColor(int index) {
  const Attr attr = GetSysAttr(0, index);
  return ColorRGBTable[IsTextColor(index) ? Foreground(attr) : Background(attr)];
}

void SetSysColors(int count, const int* indexes, const COLORREF* colors) {
  for (int i = count - 1; i >= 0; --i) {
    const Attr old = GetSysAttr(0, indexes[i]);
    const bool text = IsTextColor(indexes[i]);
    const int current = text ? Foreground(old) : Background(old);
    // The value that GetSysColor reports keeps its colour: converted, it would come out another.
    const int number =
        (colors[i] & kRGBBits) == ColorRGBTable[current] ? current : RGBToCellColor(colors[i]);
    SetSysAttr(0, indexes[i],
               text ? MakeAttr(Background(old), number) : MakeAttr(number, Foreground(old)));
  }
}

Attr WinDefaultAttr(HWND hwnd) {
  const WINDOW* window = WinFromHandle(hwnd);
  if (!window) return 0;
  for (const CLASSREC* record = &ClassOf(*window);; record = ClassFromId(record->baseId)) {
    if (const auto brush = BackgroundOf(*record)) {
      return WithoutBlink(MakeAttr(RGBToCellColor(brush->lbColor), 0));
    }
    if (record->classId < kFirstDerivedClass) {
      return GetSysAttr(0, BuiltinClassColor(*window, record->classId));
    }
  }
}

}  // namespace orvex
