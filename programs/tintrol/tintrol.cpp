// Tintrol: three scroll bars in a modeless dialog mix the colour of the main window.
#include <algorithm>
#include <array>
#include <optional>

#include "common/procedures.h"
#include "tintrol/ids.h"

extern "C" BOOL TINTROLDLG(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr const char* kProgramName = "Tintrol";
constexpr int kFullIntensity = 255;
constexpr int kPage = 16;

// Indexed in the order of the bars' ids, from IDD_REDBAR on. The zeros agree with the bars' first
// positions and with the black brush of WinMain.
std::array<int, 3> Intensities{};  // red, green, blue

// The place asked for, which may lie outside 0 to 255 until OnScroll clamps it: a page down from
// 250 gives 266, then 255. Nothing for a code that asks for no move, such as SB_ENDSCROLL.
std::optional<int> Scrolled(int value, WORD scrollCode, int thumbPosition) {
  switch (scrollCode) {
    case SB_LINEUP: return value - 1;
    case SB_LINEDOWN: return value + 1;
    case SB_PAGEUP: return value - kPage;
    case SB_PAGEDOWN: return value + kPage;
    case SB_TOP: return 0;
    case SB_BOTTOM: return kFullIntensity;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return thumbPosition;
    default: return std::nullopt;
  }
}

void Tint(HWND mainWindow) {
  const HBRUSH brush = CreateSolidBrush(RGB(Intensities[0], Intensities[1], Intensities[2]));
  // SetClassWord returns the brush it replaces, so the old one is deleted only once the class no
  // longer uses it.
  DeleteObject(SetClassWord(mainWindow, GCW_HBRBACKGROUND, brush));
  InvalidateRect(mainWindow, nullptr, TRUE);
}

BOOL OnInitDialog(HWND dialog) {
  for (const WORD id : {IDD_REDBAR, IDD_GREENBAR, IDD_BLUEBAR}) {
    SetScrollRange(GetDlgItem(dialog, id), SB_CTL, 0, kFullIntensity, FALSE);
    SetScrollPos(GetDlgItem(dialog, id), SB_CTL, 0, FALSE);
  }
  return TRUE;
}

// The colour that one of the dialog's own three bars mixes. Any other window may send the message
// too, such as a bar elsewhere or a window's own scroll bar, which comes without a handle.
std::optional<std::size_t> ColorOf(HWND dialog, HWND bar) {
  const WORD id = GetWindowWord(bar, GWW_ID);
  if (id < IDD_REDBAR || id > IDD_BLUEBAR || GetDlgItem(dialog, id) != bar) return std::nullopt;
  // Works because the three ids follow each other: IDD_GREENBAR, 11, gives 1.
  return id - IDD_REDBAR;
}

BOOL OnScroll(HWND dialog, HWND bar, WORD scrollCode, int thumbPosition) {
  const std::optional<std::size_t> color = ColorOf(dialog, bar);
  if (!color) return FALSE;
  int& intensity = Intensities[*color];
  const std::optional<int> wanted = Scrolled(intensity, scrollCode, thumbPosition);
  if (!wanted) return FALSE;

  intensity = std::clamp(*wanted, 0, kFullIntensity);
  SetScrollPos(bar, SB_CTL, intensity, TRUE);
  // The numbers' ids run in the bars' order: for green, 13 + 1 is IDD_GREENVALUE.
  SetDlgItemInt(dialog, IDD_REDVALUE + *color, intensity, FALSE);
  Tint(GetParent(dialog));
  return TRUE;
}

}  // namespace

BOOL TINTROLDLG(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    // wParam is the scroll code; lParam has the bar's handle in its high word and the thumb's
    // position in its low word.
    case WM_VSCROLL: return OnScroll(dialog, HIWORD(lParam), wParam, LOWORD(lParam));
    default: return FALSE;
  }
}

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DESTROY) return DefWindowProc(hwnd, message, wParam, lParam);
  // The brush that the class holds at the end: the black one, or the last from Tint.
  DeleteObject(GetClassWord(hwnd, GCW_HBRBACKGROUND));
  PostQuitMessage(0);
  return 0;
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/, int show) {
  // The colour belongs to the window class, which instances share, so a second window would change
  // along with the first.
  if (previousInstance) return 0;
  const WNDCLASS mainClass{.style = kClassStyle,
                           .lpfnWndProc = WNDPROC,
                           .lpszClassName = kProgramName,
                           .hInstance = instance,
                           .hCursor = ArrowCursor(),
                           .hbrBackground = CreateSolidBrush(RGB(0, 0, 0))};
  if (!RegisterClass(&mainClass)) return 0;

  const HWND hwnd = CreateWindow(kProgramName, kProgramName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                 CW_USEDEFAULT, 0, CW_USEDEFAULT, 0, 0, 0, instance, nullptr);
  if (!hwnd) return 0;
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);

  // Has to outlive the dialog, whose messages go through it; it lasts until WinMain returns, after
  // the loop.
  const ProcInstance proc(TINTROLDLG, instance);
  const HWND dialog = CreateDialog(instance, "TintrolDlg", hwnd, proc.get());
  SetFocus(dialog);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    // Gives the modeless dialog its Tab and hot keys; a message handled here must not be
    // dispatched again.
    if (IsDialogMessage(dialog, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}
