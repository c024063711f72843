#include "winsys/draw/device_context.h"

#include <utility>

#include <orvex/colors.h>
#include <orvex/geometry.h>
#include <orvex/message_queue.h>
#include <orvex/messages.h>
#include <orvex/objects.h>
#include <orvex/paint.h>
#include <orvex/screen.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/screen/handle_table.h"
#include "winsys/screen/owned.h"
#include "winsys/window/above.h"
#include "winsys/window/text_output.h"

namespace orvex {
namespace {

HandleTable<Owned<DC>, 8> DCTable;

}  // namespace

DC* DCFromHandle(HDC hdc) { return DCTable.Find(hdc); }

DC* DrawableDC(HDC hdc) {
  DC* dc = DCFromHandle(hdc);
  return dc && dc->window ? dc : nullptr;
}

Attr DCAttr(HDC hdc) {
  const DC* dc = DCFromHandle(hdc);
  return dc ? dc->attr : kDefaultAttr;
}

HDC GetDC(HWND hwnd) {
  const WindowRef window(hwnd);
  if (!window) return 0;
  Owned<DC> dc = New<DC>();
  if (!dc) return 0;
  dc->pen = GetStockObject(BLACK_PEN);
  dc->brush = GetStockObject(WHITE_BRUSH);
  if (!window) return 0;

  dc->window = window;
  dc->madeFor = hwnd;
  dc->attr = PaintAttr(*window);
  dc->textColor = ColorRGBTable[Foreground(dc->attr)];
  dc->bkColor = ColorRGBTable[Background(dc->attr)];
  dc->deviceCaps = DisplayGetDeviceCaps;
  WinGetVisibleRect(hwnd, FALSE, &dc->clip);
  ScreenRectToClient(hwnd, &dc->clip);
  return DCTable.Add(std::move(dc));
}

BOOL ReleaseDC(HWND hwnd, HDC hdc) {
  const DC* dc = DCFromHandle(hdc);
  if (!dc || dc->madeFor != hwnd) return FALSE;
  DCTable.Remove(hdc);
  return TRUE;
}

HDC CreateDC(const char* /*driver*/, const char* /*device*/, const char* /*output*/,
             const char* /*initData*/) {
  return GetDC(DesktopWindow);
}

HDC CreateIC(const char* driver, const char* device, const char* output, const char* initData) {
  return CreateDC(driver, device, output, initData);
}

BOOL DeleteDC(HDC hdc) {
  DCTable.Remove(hdc);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  if (!paint) return 0;
  const WindowRef window(hwnd);
  const HDC hdc = GetDC(hwnd);
  *paint = {.hdc = hdc, .rcPaint = EmptyRect};
  if (hdc == 0) return 0;

  EndScreenBatch();
  paint->rcPaint = Intersection(window->rcUpdate, DCFromHandle(hdc)->clip);
  if (window->flags & WF_ERASEPENDING) {
    SendMessage(window.handle(), WM_ERASEBKGND, hdc, 0);
    window->flags &= ~WF_ERASEPENDING;
    paint->fErase = TRUE;
  }
  WinSetUpdateRect(window.handle(), nullptr);
  return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) { return paint && ReleaseDC(hwnd, paint->hdc); }

}  // namespace orvex
