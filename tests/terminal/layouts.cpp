// A maximised window that tells the screen's size and how often the screen was set up afresh. Each
// new size is also written to the auxiliary device.

#include <orvex.h>

namespace orvex {
namespace {

constexpr const char* kClassName = "Layouts";

int LayoutCount = 0;

void Paint(HWND hwnd) {
  PAINTSTRUCT paint;
  const HDC hdc = BeginPaint(hwnd, &paint);
  char line[64];
  const int length =
      wsprintf(line, "%dx%d, laid out %d times", ScreenCols, ScreenRows, LayoutCount);
  TextOut(hdc, 0, 0, line, length);
  EndPaint(hwnd, &paint);
}

LRESULT LayoutsProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_WININICHANGE: {
      ++LayoutCount;
      char line[32];
      wsprintf(line, "%dx%d", ScreenCols, ScreenRows);
      OutputDebugString(line);
      InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace
}  // namespace orvex

int WinMain(orvex::HINSTANCE instance, orvex::HINSTANCE, const char*, int) {
  using namespace orvex;
  const WNDCLASS layouts{.lpfnWndProc = LayoutsProc, .lpszClassName = kClassName};
  RegisterClass(&layouts);
  const HWND hwnd = CreateWindow(kClassName, "Layouts", WS_OVERLAPPEDWINDOW, 5, 3, 30, 8, 0, 0,
                                 instance, nullptr);
  ShowWindow(hwnd, SW_SHOWMAXIMIZED);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}
