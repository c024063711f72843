/*
 * Registers the main window's class, runs its message loop and answers the messages that the
 * programs share. WM_CREATE keeps the instance in hInst and extends the system menu; a later
 * WM_SYSCOMMAND runs the about box with that instance. The class must be registered before
 * RunMainWindow, which otherwise gets no window and returns 0.
 */
#include "common/ombra.h"

#include <string>

#include "common/main_class.h"
#include "common/run_dialog.h"

namespace {

HINSTANCE hInst = 0;

void AddAboutItem(HWND hwnd) {
  const std::string text = std::string("A&bout ") + kProgramName + "...";
  const HMENU menu = GetSystemMenu(hwnd, FALSE);
  ChangeMenu(menu, 0, nullptr, 0, MF_APPEND);
  ChangeMenu(menu, 0, text.c_str(), IDM_ABOUT, MF_APPEND);
}

bool RunAboutBox(HWND hwnd) { return RunDialog(hInst, "AboutBox", hwnd, ABOUTDLGPROC) != 0; }

}  // namespace

bool RegisterMainClass(HINSTANCE instance) {
  const WNDCLASS mainClass = MainClass(instance, kProgramName);
  return RegisterClass(&mainClass);
}

int RunMainWindow(HINSTANCE instance, int show) {
  const HWND hwnd = CreateWindow(kProgramName, "Ombrelia", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, 0, 0, instance, nullptr);
  if (!hwnd) return 0;
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}

// IDM_ABOUT, like every other system command, goes on to DefWindowProc, without which Close and
// Move would do nothing.
LRESULT OmbraWndProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam,
                     void (*onAccepted)(HWND hwnd)) {
  switch (message) {
    case WM_CREATE:
      hInst = FromLParam<const CREATESTRUCT>(lParam)->hInstance;
      AddAboutItem(hwnd);
      return 0;
    case WM_SYSCOMMAND:
      if (wParam == IDM_ABOUT && RunAboutBox(hwnd) && onAccepted) onAccepted(hwnd);
      break;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}
