#include "common/ombra.h"

#include <string>

namespace {

HINSTANCE hInst = 0;

void AddAboutItem(HWND hwnd) {
  const std::string text = std::string("A&bout ") + kProgramName + "...";
  const HMENU menu = GetSystemMenu(hwnd, FALSE);
  ChangeMenu(menu, 0, nullptr, 0, MF_APPEND);
  ChangeMenu(menu, 0, text.c_str(), IDM_ABOUT, MF_APPEND);
}

bool RunAboutBox(HWND hwnd) {
  const ProcInstance proc(ABOUTDLGPROC, hInst);
  return DialogBox(hInst, "AboutBox", hwnd, proc.get()) != 0;
}

}  // namespace

bool RegisterMainClass(HINSTANCE instance) {
  const WNDCLASS mainClass{.style = kClassStyle,
                           .lpfnWndProc = WNDPROC,
                           .lpszClassName = kProgramName,
                           .hInstance = instance,
                           .hIcon = LoadIcon(instance, kProgramName),
                           .hCursor = ArrowCursor(),
                           .hbrBackground = GetStockObject(WHITE_BRUSH)};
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
