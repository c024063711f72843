// Numbrix: a hexadecimal calculator, whose main window is a dialog of the program's own class.
#include <array>
#include <string_view>

#include "common/procedures.h"
#include "numbrix/ids.h"

namespace {

constexpr const char* kProgramName = "Numbrix";
constexpr std::string_view kDigits = "0123456789ABCDEF";
// From this value on, the eight digits of a DWORD are all in use, and one more would push out the
// top one.
constexpr DWORD kSmallestOfEightDigits = 0x10000000;
constexpr DWORD kNoResult = 0xFFFFFFFF;
constexpr int kBits = 32;
constexpr WORD kFirstNonCharacter = 0x100;  // codes from here on are keys, whatever their low byte

DWORD Number = 0;  // the one in the display
DWORD FirstOperand = 0;
// '=' yields its second operand, so the first number typed passes through unchanged.
WORD PendingOperator = '=';
bool StartsNewNumber = true;

// Sums, differences and products wrap at 32 bits: 3 - 5 gives FFFFFFFE. A zero divisor gives
// kNoResult. A shift counts only the low byte of `second`, so 101 (hex) shifts by 1; counts from
// 32 up give 0, because C++ leaves such shifts undefined.
DWORD ApplyOperator(DWORD first, WORD op, DWORD second) {
  const int shift = LOBYTE(LOWORD(second));
  switch (op) {
    case '+': return first + second;
    case '-': return first - second;
    case '*': return first * second;
    case '/': return second ? first / second : kNoResult;
    case '%': return second ? first % second : kNoResult;
    case '&': return first & second;
    case '|': return first | second;
    case '^': return first ^ second;
    case '<': return shift < kBits ? first << shift : 0;
    case '>': return shift < kBits ? first >> shift : 0;
    case '=': return second;
    default: return 0;
  }
}

void ShowHexNumber(HWND hwnd, DWORD number) {
  std::array<char, 20> text;
  wsprintf(text.data(), "%X", number);
  SetDlgItemText(hwnd, IDD_DISPLAY, text.data());
}

// The first digit after an operator moves the displayed number to FirstOperand. Typing 1 2 + 3 =
// makes Number 12, then FirstOperand 12 and Number 3, and the '=' applies the pending '+' to show
// 15.
void EnterDigit(DWORD digit) {
  if (StartsNewNumber) {
    FirstOperand = Number;
    Number = 0;
    StartsNewNumber = false;
  }
  if (Number >= kSmallestOfEightDigits) return MessageBeep(0);
  Number = Number * kDigits.size() + digit;
}

// An operator is applied only when the next one arrives. Two in a row compute nothing, since no
// second operand was typed; the later one just replaces the earlier.
void EnterOperator(WORD op) {
  if (!StartsNewNumber) Number = ApplyOperator(FirstOperand, PendingOperator, Number);
  StartsNewNumber = true;
  PendingOperator = op;
}

// The range test must precede the cast, which would drop the high byte and let key code 0x141 pass
// for 'A'.
std::size_t DigitOf(WORD code) {
  return code < kFirstNonCharacter ? kDigits.find(static_cast<char>(code)) : kDigits.npos;
}

// An id that is neither Back, the display nor a digit counts as an operator. The focus returns to
// the main window so that WM_CHAR keeps arriving there and not at the clicked button.
LRESULT OnButton(HWND hwnd, WORD id) {
  SetFocus(hwnd);
  if (id == IDD_BACK) {
    Number /= kDigits.size();
  } else if (id == IDD_DISPLAY) {
    Number = 0;
  } else if (const std::size_t digit = DigitOf(id); digit != kDigits.npos) {
    EnterDigit(digit);
  } else {
    EnterOperator(id);
  }
  ShowHexNumber(hwnd, Number);
  return 0;
}

WORD ButtonOfKey(WORD key) {
  if (key == kKeyEnter) return '=';
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// A key is valid if the dialog has a button with its code as id, so the template decides which
// keys work. Setting and clearing the state makes that button flash as if pressed.
LRESULT OnKey(HWND hwnd, WORD key) {
  const WORD id = ButtonOfKey(key);
  const HWND button = GetDlgItem(hwnd, id);
  if (!button) {
    MessageBeep(0);
    return 0;
  }
  SendMessage(button, BM_SETSTATE, TRUE, 0);
  SendMessage(button, BM_SETSTATE, FALSE, 0);
  return OnButton(hwnd, id);
}

}  // namespace

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN: return wParam == kKeyLeft ? OnKey(hwnd, kKeyBackspace) : 0;
    case WM_CHAR: return OnKey(hwnd, wParam);
    case WM_COMMAND: return OnButton(hwnd, wParam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_LBUTTONDOWN:
      SetFocus(hwnd);  // a button that the mouse let go elsewhere would otherwise keep the keys
      break;
    default: break;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* /*commandLine*/, int show) {
  const WNDCLASS mainClass{.lpfnWndProc = WNDPROC,
                           .lpszClassName = kProgramName,
                           .hInstance = instance,
                           .hIcon = LoadIcon(instance, kProgramName),
                           .hbrBackground = COLOR_WINDOW + 1};
  if (!previousInstance && !RegisterClass(&mainClass)) return 0;

  // The template names the class registered above, so its messages go to WNDPROC and no dialog
  // procedure is passed.
  const HWND hwnd = CreateDialog(instance, kProgramName, 0, nullptr);
  if (!hwnd) return 0;
  ShowWindow(hwnd, show);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}
