/*
 * Starts the window system and puts the machine's settings back at exit. The first WinInit also
 * sets up the queue, the built-in classes and the exit functions; each call sets up video, mouse,
 * keyboard and the break and critical error handlers, and makes the desktop window if there is
 * none. What was found at the start is kept in file-level variables, which WinSysExit and
 * RestoreCurrentDir read when the program ends.
 */
#include <optional>
#include <string>

#include <orvex/colors.h>
#include <orvex/dos.h>
#include <orvex/geometry.h>
#include <orvex/keyboard.h>
#include <orvex/message_queue.h>
#include <orvex/mouse.h>
#include <orvex/paint.h>
#include <orvex/startup.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/screen/above.h"
#include "winsys/screen/process.h"
#include "winsys/screen/video_state.h"
#include "winsys/window/class_record.h"
#include "winsys/window/queue.h"
#include "winsys/window/text_output.h"
#include "winsys/window/tree.h"

namespace orvex {
namespace {

// What the program found, and leaves behind again.
int StartupDrive = 0;
std::optional<std::string> StartupDir;
bool StartupBreakCheck = false;

Attr DesktopAttr() { return GetSysAttr(0, COLOR_DESKTOP); }

void SaveCurrentDir() {
  StartupDir = CurrentDirectory();
  StartupDrive = CurrentDrive();
}

// The drive is selected first, so a path that names no drive is taken on the right one. If no
// directory could be saved, only the drive comes back.
void RestoreCurrentDir() {
  SelectDrive(StartupDrive);
  if (StartupDir) ChangeDirectory(*StartupDir);
}

// Runs only while WinInitCount is 0, so the exit functions are not registered twice. The classes
// must be there before CreateDesktopWindow asks for "Normal".
void WinInitOnce() {
  ClearRepeat = 1;
  KbdStackInit();
  InitSystemQueue();
  SetInputHook(DefaultInputHook);
  RegisterBuiltinClasses();
  SaveCurrentDir();
  AtExit(WinSysExit);
  AtExit(RestoreCurrentDir);
}

LRESULT DesktopWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM /*lParam*/) {
  const WindowRef desktop(hwnd);
  if (!desktop) return 1;
  switch (message) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_SETCURSOR: SetCursor(0); return 0;
    case WM_PAINT: WinFillOwnedCells(*desktop, ScreenRect(), DesktopAttr()); return 1;
    case WM_WININICHANGE:
      // The desktop takes the new screen size first, since the rebuilt map is cut to it.
      WinSetRect(hwnd, ScreenRect());
      WinRebuildOwnerMap();  // every window is cut to the desktop
      return 1;
    case WM_SYSCOLORCHANGE:
      if (wParam == COLOR_DESKTOP) RepaintWindow(hwnd);
      return 1;
    default: return 1;
  }
}

void CreateDesktopWindow() {
  DesktopWindow = WinCreate("Normal", nullptr, 0, 0, 0, ScreenCols, ScreenRows, DesktopAttr(), 0, 0,
                            0, 0, nullptr);
  if (WINDOW* desktop = WinFromHandle(DesktopWindow)) {
    // Broadcast calls the desktop through DesktopWindow, so it need not stand among the listed
    // windows as well.
    WinListRemove(*desktop);
    desktop->wndProc = DesktopWndProc;
  }
}

}  // namespace

BOOL WinInit() {
  if (WinInitCount == 0) WinInitOnce();

  StartupMode = VideoInit();
  StartupRows = ScreenRows;
  ClearScreenN(DesktopAttr());
  HideHwCursor();
  MouseInit();
  KbdInit();

  // Read before BreakCheckOff, and or-ed with the earlier finding: if checking was on at the first
  // WinInit, a second one finds it switched off, and without the or the exit would not turn it on
  // again.
  StartupBreakCheck = StartupBreakCheck || GetBreakCheck();
  BreakCheckOff();
  InstallBreakHandlers();
  InstallCritErrHandler();

  ++WinInitCount;
  if (DesktopWindow == 0) CreateDesktopWindow();
  return TRUE;
}

void WinSysExit() {
  RemoveKbdHook();
  if (StartupBreakCheck) BreakCheckOn();
  RemoveBreakHandlers();
  RemoveCritErrHandler();
  MouseResetDriver();
  VideoRestore();
}

}  // namespace orvex
