// Making dialogs, from nothing or from a template.
#include <utility>

#include <orvex/colors.h>
#include <orvex/dialogs.h>
#include <orvex/geometry.h>
#include <orvex/menus.h>
#include <orvex/message_queue.h>
#include <orvex/paint.h>
#include <orvex/resources.h>
#include <orvex/system.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/dialogs/dialog_record.h"
#include "winsys/dialogs/dialog_template.h"
#include "winsys/screen/above.h"
#include "winsys/screen/ascii.h"
#include "winsys/window/class_record.h"
#include "winsys/window/placement.h"

namespace orvex {
namespace {

// A control's class keeps a state of its own, so only the others can make a dialog.
bool CanBeDialog(const char* className) {
  const CLASSREC* record = ClassFromId(ClassIdFromName(className));
  return record && record->rootId == kClassNormal;
}

// `shift` is how far the dialog was moved from the place that the template gives it.
void CreateControl(const WINDOW& dialog, const DLGITEMTEMPLATE& item, POINT shift) {
  const char* className = item.className ? item.className->c_str() : ClassGetName(item.classId);
  const char* param = item.className ? item.text.c_str() : nullptr;
  const RECT rect = item.rect.Moved(shift.x, shift.y);
  WinCreate(className, item.text.c_str(), item.style, rect.left, rect.top, rect.Width(),
            rect.Height(), item.attr, item.id, dialog.hwnd, 0, 0, param);
}

HWND CreateFromTemplate(const DLGTEMPLATE& layout, HWND owner, DialogProc proc) {
  // Templates are made for a screen of 80 x 25, and a smaller one would cut them off.
  const RECT place = WithinScreen(layout.rect, ScreenRect());
  const POINT shift{place.left - layout.rect.left, place.top - layout.rect.top};
  const DWORD unseen = layout.style & WS_VISIBLE ? 0 : WS_HIDDEN;
  const WindowRef dialog(CreateDialogWindow(owner, place, layout.caption.c_str(), layout.attr,
                                            layout.style | unseen, proc, layout.id,
                                            layout.className.c_str()));
  if (!dialog) return 0;

  // In sight, every new control would have the screen shared out among all of them again.
  dialog->style |= WS_HIDDEN;
  for (const DLGITEMTEMPLATE& item : layout.items) {
    if (dialog) CreateControl(*dialog, item, shift);
  }
  dialog->style &= ~WS_HIDDEN;
  if (layout.style & WS_VISIBLE) {
    WinRebuildOwnerMap();
    RepaintWindow(dialog.handle());
  }
  return dialog.handle();
}

}  // namespace

HWND CreateDialogWindow(HWND owner, const RECT& rect, const char* caption, Attr attr, DWORD style,
                        DialogProc proc, WORD id, const char* className) {
  if (TextOrEmpty(className).empty()) className = ClassGetName(kClassDialog);
  if (attr == kDefaultAttr) {
    attr = GetSysAttr(0, COLOR_DIALOG);
    style |= WS_SYSCOLOR;
  }
  const WindowRef ownerWindow(owner ? owner : DesktopWindow);
  Owned<DLGDATA> data = CanBeDialog(className) ? New<DLGDATA>() : nullptr;
  if (!data) return 0;
  data->proc = proc;
  data->owner = ownerWindow;

  const WindowRef dialog(WinCreate(className, caption, (style | WS_BORDER) & ~WS_SYSMENU, rect.left,
                                   rect.top, rect.Width(), rect.Height(), attr, id,
                                   ownerWindow.handle(), 0, 0, nullptr));
  if (!dialog) return 0;
  dialog->flags |= WF_DIALOG;
  dialog->control = std::move(data);
  if (style & WS_SYSMENU) WinCreateDialogSysMenu(dialog->hwnd);
  return dialog.handle();
}

HWND CreateDialogIndirect(HINSTANCE /*instance*/, void* dialogTemplate, HWND owner,
                          DialogProc proc) {
  const auto layout =
      ReadDialogTemplate({static_cast<const BYTE*>(dialogTemplate), FarBlockSize(dialogTemplate)});
  GlobalFree(dialogTemplate);
  return layout ? CreateFromTemplate(*layout, owner, proc) : 0;
}

HWND CreateDialogFromResource(HINSTANCE instance, const char* name, HWND owner, DialogProc proc) {
  const WindowRef ownerWindow(owner);
  void* dialogTemplate = ResLoad(instance, name, MAKEINTRESOURCE(RT_DIALOG));
  return CreateDialogIndirect(instance, dialogTemplate, ownerWindow.handle(), proc);
}

HWND CreateDialog(HINSTANCE instance, const char* name, HWND owner, DialogProc proc) {
  return CreateDialogParam(instance, name, owner, proc, 0);
}

HWND CreateDialogParam(HINSTANCE instance, const char* name, HWND owner, DialogProc proc,
                       LPARAM param) {
  const WindowRef dialog(CreateDialogFromResource(instance, name, owner, proc));
  SendMessage(dialog.handle(), WM_INITDIALOG, 0, param);
  if (IsWindowVisible(dialog.handle())) DlgShow(dialog.handle());
  return dialog.handle();
}

BOOL DlgShow(HWND dialog) {
  const WindowRef window(dialog);
  ShowWindow(window.handle(), SW_SHOWNORMAL);
  SendMessage(window.handle(), WM_NCACTIVATE, TRUE, 0);
  WinActivateTopLevel(FocusWindow);
  return TRUE;
}

HWND DlgGetOwner(HWND dialog) {
  const DLGDATA* data = DlgGetData(WindowRef(dialog));
  return data ? data->owner.handle() : 0;
}

}  // namespace orvex
