// Ombra2: its about box chooses the colour and the figure that fill the main window.
#include <array>
#include <type_traits>

#include "common/ombra.h"
#include "ombra2/ids.h"

const char* const kProgramName = "Ombra2";

namespace {

// From IDD_BLACK to IDD_WHITE.
constexpr std::array<COLORREF, 8> kColors{0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                          0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Each by the id of its radio button.
struct Choice {
  WORD color = IDD_BLACK;
  WORD figure = IDD_RECTANGLE;
};

Choice Chosen;
Choice Working;  // while the about box is open
WindowProc StaticProc = nullptr;

void DrawFigure(HWND hwnd, const Choice& choice) {
  RECT area;
  GetClientRect(hwnd, &area);
  const HDC hdc = GetDC(hwnd);
  const HBRUSH oldBrush = SelectObject(hdc, CreateSolidBrush(kColors[choice.color - IDD_BLACK]));
  const auto draw = choice.figure == IDD_RECTANGLE ? Rectangle : Ellipse;
  draw(hdc, area.left, area.top, area.right, area.bottom);
  DeleteObject(SelectObject(hdc, oldBrush));
  ReleaseDC(hwnd, hdc);
}

void InvalidateAll(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

void RedrawFigure(HWND sample) {
  InvalidateAll(sample);
  UpdateWindow(sample);
}

// The sample area is a static, which is painted after its dialog and would wipe out whatever the
// dialog drew there. So it is subclassed to draw the figure itself.
LRESULT SampleProc(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  const LRESULT reply = CallWindowProc(StaticProc, hwnd, message, wParam, lParam);
  if (message == WM_PAINT) DrawFigure(hwnd, Working);
  return reply;
}

void ShowWorkingChoice(HWND dialog) {
  CheckRadioButton(dialog, IDD_BLACK, IDD_WHITE, Working.color);
  CheckRadioButton(dialog, IDD_RECTANGLE, IDD_ELLIPSE, Working.figure);
}

BOOL OnInitDialog(HWND dialog) {
  Working = Chosen;
  ShowWorkingChoice(dialog);
  StaticProc = FromLParam<std::remove_pointer_t<WindowProc>>(
      SetWindowLong(GetDlgItem(dialog, IDD_SAMPLE), GWL_WNDPROC, ToLParam(SampleProc)));
  SetFocus(GetDlgItem(dialog, Working.color));
  return FALSE;
}

BOOL OnCommand(HWND dialog, WORD id) {
  if (id == IDOK || id == IDCANCEL) {
    if (id == IDOK) Chosen = Working;
    EndDialog(dialog, id == IDOK);
    return TRUE;
  }

  if (id >= IDD_BLACK && id <= IDD_WHITE) {
    Working.color = id;
  } else if (id == IDD_RECTANGLE || id == IDD_ELLIPSE) {
    Working.figure = id;
  } else {
    return FALSE;
  }
  ShowWorkingChoice(dialog);
  RedrawFigure(GetDlgItem(dialog, IDD_SAMPLE));
  return TRUE;
}

}  // namespace

BOOL ABOUTDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: return OnCommand(dialog, wParam);
    default: return FALSE;
  }
}

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return OmbraWndProc(hwnd, message, wParam, lParam, InvalidateAll);
  PAINTSTRUCT paint;
  BeginPaint(hwnd, &paint);
  EndPaint(hwnd, &paint);
  DrawFigure(hwnd, Chosen);
  return 0;
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/, int show) {
  if (!previousInstance && !RegisterMainClass(instance)) return 0;
  return RunMainWindow(instance, show);
}
