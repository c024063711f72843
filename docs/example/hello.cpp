/*
 * Shows a window with a menu and runs its message loop. HelloProc handles the menu's commands;
 * destroying the window posts the quit message, on which GetMessage returns zero and the loop
 * ends.
 */
#include <orvex.h>

#include "ids.h"

using namespace orvex;

static LRESULT HelloProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (wParam == IDM_GREET) MessageBox(hwnd, "Hello, world!", "Greeting", MB_OK);
      if (wParam == IDM_EXIT) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

int WinMain(HINSTANCE instance, HINSTANCE, const char*, int show) {
  // The menu name must match the one in the resources.
  const WNDCLASS hello{.lpfnWndProc = HelloProc, .lpszClassName = "Hello", .lpszMenuName = "Main"};
  RegisterClass(&hello);
  const HWND hwnd = CreateWindow("Hello", "My first window", WS_OVERLAPPEDWINDOW | WS_DLGFRAME, 10,
                                 3, 50, 15, 0, 0, instance, nullptr);
  ShowWindow(hwnd, show);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // The value given to PostQuitMessage, here 0.
  return msg.wParam;
}
