/*
 * Creates a window from a class name, a style and a placement, in three layers. CreateWindow turns
 * a child's position into screen cells and sorts its menu argument into id or menu. WinCreate
 * finds the class whose creator is to run, runs it, then assigns the wanted class and sends the
 * creation messages. WinCreateBase fills in the bare record and links it to its parent. The wanted
 * class has to be assigned before the messages go out, or its procedure would miss them.
 */
#include <string>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/resources.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/screen/ascii.h"
#include "winsys/window/above.h"
#include "winsys/window/class_record.h"
#include "winsys/window/lifetime.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

// A position and a size as a program asks for them.
struct Placement {
  int x, y, cx, cy;

  // A child that asks for nothing at all fills its parent.
  [[nodiscard]] bool IsUnset() const { return x == 0 && y == 0 && cx == 0 && cy == 0; }
};

// What the creator of a class is given.
struct Request {
  HWND parent;
  RECT rect;
  const char* text;
  Attr attr;
  DWORD style;
  WORD id;
};

// Position and size default separately, each by its first number: with CW_USEDEFAULT in x, y is
// ignored, and with it in cx, cy is. A default size is that of the whole area wherever the window
// starts: in an area 80 cells wide, x = 10 still gives a width of 80.
RECT Resolve(Placement place, const RECT& area, DWORD style) {
  if ((style & WS_CHILD) && place.IsUnset()) return area;
  const POINT origin = place.x == CW_USEDEFAULT ? area.TopLeft() : POINT(place.x, place.y);
  return place.cx == CW_USEDEFAULT ? RectOfSize(origin.x, origin.y, area.Width(), area.Height())
                                   : RectOfSize(origin.x, origin.y, place.cx, place.cy);
}

void AssignClass(WINDOW& window, const CLASSREC& record) {
  window.classId = record.classId;
  window.wndProc = record.wc.lpfnWndProc ? record.wc.lpfnWndProc : NormalWndProc;
  if (record.wc.cbWndExtra > 0) WinAllocExtra(window.hwnd, record.wc.cbWndExtra);
}

// The bars lie on the outer edge, alongside the client area. With an outer rectangle of 0,0 to
// 20,10 and a client area of 1,1 to 19,9, the vertical bar is column 20, rows 1 to 9; edges are
// inclusive, so equal left and right make one column.
void CreateFrameBars(WINDOW& window) {
  const int classId = window.classId;
  if (classId != kClassNormal && classId != kClassEdit && classId != kClassListBox) return;

  const RECT outer = window.rcWindow;
  const RECT client = window.rcClient;
  const Attr attr = GetSysAttr(window.hwnd, COLOR_SCROLLBAR);
  if (window.Has(WS_VSCROLL)) {
    const RECT column{outer.right, client.top, outer.right, client.bottom};
    ScrollBarCreate(window.hwnd, column, attr, WS_VSCROLL, 0);
  }
  if (window.Has(WS_HSCROLL)) {
    const RECT row{client.left, outer.bottom, client.right, outer.bottom};
    ScrollBarCreate(window.hwnd, row, attr, WS_HSCROLL, 0);
  }
}

// The class with a creator that a class comes down to; null when its bases end in none.
const CLASSREC* CreatingClass(const CLASSREC* record) {
  // Ids up to kClassComboBox count as having a creator; a class that names itself as its base ends
  // the chain.
  while (record->classId > kClassComboBox) {
    if (record->baseId == record->classId) return nullptr;
    record = ClassFromId(record->baseId);
  }
  return record;
}

int ButtonClassFor(DWORD style) {
  if (style & (BS_3STATE | BS_CHECKBOX)) return kClassCheckBox;
  if (style & BS_RADIOBUTTON) return kClassRadioButton;
  if (style & BS_GROUPBOX) return kClassFrame;
  return kClassPushButton;
}

// The bit that tells the creator of the statics which kind is wanted.
DWORD StaticKindFor(int classId, DWORD style) {
  switch (classId) {
    case kClassStatic: return style & (SS_FRAME | SS_BOX | SS_ICON) ? 0 : SS_TEXT;
    case kClassText: return SS_TEXT;
    case kClassFrame: return SS_FRAME;
    case kClassBox: return SS_BOX;
    case kClassIcon: return SS_ICON;
    default: return 0;
  }
}

HWND RunCreator(int classId, const Request& request) {
  const auto& [parent, rect, text, attr, style, id] = request;
  switch (classId) {
    case kClassNormal: return WinCreateBase(parent, rect, text, attr, style, classId, id);
    case kClassEdit: return EditCreate(parent, rect, text, attr, style, id);
    case kClassListBox: return ListBoxCreate(parent, rect, text, attr, style, id);
    case kClassScrollBar: return ScrollBarCreate(parent, rect, attr, style, id);
    case kClassPushButton: return PushButtonCreate(parent, rect, text, attr, style, id);
    case kClassCheckBox: return CheckBoxCreate(parent, rect.TopLeft(), text, attr, style, id);
    case kClassRadioButton: return RadioButtonCreate(parent, rect.TopLeft(), text, attr, style, id);
    case kClassComboBox: return ComboBoxCreate(parent, rect, text, attr, style, id);
    default: return StaticCreate(parent, rect, text, attr, style, id);
  }
}

HMENU AttachClassMenu(WINDOW& window, HINSTANCE instance) {
  const char* name = ClassOf(window).wc.lpszMenuName;
  const HMENU menu = name ? LoadMenu(instance, name) : 0;
  if (menu == 0) return 0;
  // Only a window that still has a handle can take the menu over; otherwise it is destroyed here,
  // having no owner.
  if (window.hwnd != 0) {
    SetMenu(window.hwnd, menu);
  } else {
    DestroyMenu(menu);
  }
  return window.hMenu;
}

// The two toggles go by the style bit, so it must not be there yet.
void ApplyInitialSize(WINDOW& window, DWORD style) {
  // Minimizing wins when both bits are set; WS_MAXIMIZE then stays in the style as it is.
  if (style & WS_MINIMIZE) {
    window.style &= ~WS_MINIMIZE;
    WinMinimizeCmd(window.hwnd);
  } else if (style & WS_MAXIMIZE) {
    window.style &= ~WS_MAXIMIZE;
    WinZoomToggle(window.hwnd);
  }
}

void Announce(const WINDOW& window, const Request& request, CREATESTRUCT creation) {
  creation.cy = request.rect.Height();
  creation.cx = request.rect.Width();
  creation.y = request.rect.top;
  creation.x = request.rect.left;
  creation.style = request.style;
  creation.lpszName = request.text;
  // Both messages point to the same structure, so what the first handler changes in it the second
  // one sees.
  SendMessage(window.hwnd, WM_NCCREATE, 0, ToLParam(&creation));
  SendMessage(window.hwnd, WM_CREATE, 0, ToLParam(&creation));
}

}  // namespace

HWND WinCreateBase(HWND parent, const RECT& rect, const char* text, Attr attr, DWORD style,
                   int classId, WORD id) {
  const CLASSREC* record = ClassFromId(classId);
  if (!record) return 0;
  const WindowRef parentWindow(parent);
  Text textCopy = text ? Text::Copy(text) : Text();
  // A null text is allowed and stays empty; a failed copy gives up here, before there is a record
  // to free.
  if (text && !textCopy) return 0;
  const WindowRef window = WinAllocRecord();
  if (!window) return 0;
  if (parent != 0 && !parentWindow) {
    WinFreeRecord(*window);
    return 0;
  }

  window->rcWindow = rect;
  window->rcClient = rect;
  window->text = std::move(textCopy);
  window->attr = attr;
  window->style = style;
  window->flags = record->wc.style | WF_ERASEPENDING;
  window->id = id;
  if (parentWindow) WinLinkToParent(*parentWindow, *window);
  AssignClass(*window, *record);
  WinRecalcClientRect(window.handle());
  // The whole client area starts out due for painting. rcUpdate is in client coordinates, and the
  // client rectangle has to be worked out first.
  GetClientRect(window.handle(), &window->rcUpdate);

  CreateFrameBars(*window);
  if (window && HasSysMenuStyle(*window)) WinBuildSysMenu(window.handle());
  return window.handle();
}

HWND WinCreate(const char* className, const char* text, DWORD style, int x, int y, int cx, int cy,
               Attr attr, WORD id, HWND parent, HMENU menu, HINSTANCE instance, const void* param) {
  const CLASSREC* wanted = ClassFromId(ClassIdFromName(className));
  const CLASSREC* creating = wanted ? CreatingClass(wanted) : nullptr;
  if (!creating) return 0;
  const int creator = creating->classId == kClassButton ? ButtonClassFor(style) : creating->classId;

  if (attr == kDefaultAttr) style |= WS_SYSCOLOR;
  // By now a group box counts as kClassFrame, so it picks up SS_FRAME here.
  style |= StaticKindFor(creator, style);
  if (parent == 0) parent = DesktopWindow;
  const RECT area = parent != 0 ? WinGetClientScreenRect(parent) : ScreenRect();
  // AmpersandToTilde writes in place, so it works on a copy, which has to outlive the request that
  // points into it.
  std::string label(TextOrEmpty(text));
  AmpersandToTilde(label.data());
  const Request request{parent, Resolve({x, y, cx, cy}, area, style), label.c_str(), attr, style,
                        id};

  const WindowRef window(RunCreator(creator, request));
  if (!window) return 0;
  if (creator == kClassNormal) SetMenu(window.handle(), menu);
  // The creator was run for the base class only. AttachClassMenu reads the class of the window, so
  // it has to follow AssignClass.
  if (wanted != creating) {
    AssignClass(*window, *wanted);
    if (menu == 0) menu = AttachClassMenu(*window, instance);
  }
  Announce(*window, request,
           {.lpCreateParams = ToLParam(param),
            .hInstance = instance,
            .hMenu = style & WS_CHILD ? id : menu,
            .hwndParent = parent,
            .lpszClass = className});

  if (creator == kClassNormal) ApplyInitialSize(*window, style);
  window->flags |= WF_SIZEPENDING;
  if (style & WS_VISIBLE) ShowWindow(window.handle(), SW_SHOWNORMAL);
  return window.handle();
}

HWND CreateWindow(const char* className, const char* text, DWORD style, int x, int y, int cx,
                  int cy, HWND parent, HMENU menu, HINSTANCE instance, const void* param) {
  const bool child = (style & WS_CHILD) != 0;
  // Four zeros are left alone: moved to a parent at 5,3 they would become 5,3,0,0, and Resolve
  // would no longer see a child that is to fill its parent.
  if (child && parent != 0 && x != CW_USEDEFAULT && !Placement{x, y, cx, cy}.IsUnset()) {
    const POINT origin = WinPointToScreen(parent, {x, y});
    x = origin.x;
    y = origin.y;
  }
  // For a child the menu argument carries its id; it is cleared so that WinCreate does not take it
  // for a menu.
  const WORD id = child ? std::exchange(menu, 0) : 0;
  return WinCreate(className, text, style, x, y, cx, cy, kDefaultAttr, id, parent, menu, instance,
                   param);
}

}  // namespace orvex
