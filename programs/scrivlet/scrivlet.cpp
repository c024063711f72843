// Scrivlet: a small text editor. An edit control fills its main window.
#include <optional>
#include <string>

#include "common/main_class.h"
#include "common/procedures.h"
#include "common/run_dialog.h"
#include "scrivlet/file_dialogs.h"
#include "scrivlet/file_names.h"
#include "scrivlet/ids.h"
#include "scrivlet/text_file.h"

extern "C" {

BOOL PRINTDLGPROC(HWND dialog, WORD message, WPARAM wParam, LPARAM lParam);
BOOL ABORTPROC(HDC printer, int code);
}

namespace {

constexpr const char* kDefaultSpec = "*.TXT";
constexpr const char* kDefaultExtension = ".TXT";
constexpr WORD kEditMenuPosition = 1;
// More than the 32000 characters that a text must stay below to be loaded or saved, and still
// positive in the 16-bit half of the long that EM_SETSEL takes.
constexpr int kPastAnyText = 32767;

HINSTANCE hInst = 0;
HWND hwndEdit = 0;
std::string CurrentPath;  // empty while the text is untitled
// Set by EN_UPDATE. AdoptFile clears it only after the new text is in place, so an update that the
// replacement itself raises leaves no mark.
bool NeedsSaving = false;

// A window's text takes its first "&" for a hot key's marker unless it is doubled.
void ShowFileCaption(HWND hwnd) {
  std::string caption = WithFileName(std::string(kProgramName) + " - %s", CurrentPath);
  // "A&B&C.TXT" gives "Scrivlet - A&&B&C.TXT": the later "&" stays single.
  if (const std::size_t at = caption.find('&'); at != caption.npos) caption.insert(at, 1, '&');
  SetWindowText(hwnd, caption.c_str());
}

// The text in the editor is now that of the file.
void AdoptFile(HWND hwnd, const std::string& path) {
  // From Save, path is CurrentPath itself. The conditional makes a separate string before the
  // assignment, so nothing is read while it is overwritten. An empty path, for an untitled text,
  // never goes to AsSpelled.
  CurrentPath = path.empty() ? path : AsSpelled(path);
  NeedsSaving = false;
  ShowFileCaption(hwnd);
}

int Ask(HWND hwnd, const char* format, const std::string& path, WORD buttons) {
  return MessageBox(hwnd, WithFileName(format, path).c_str(), kProgramName,
                    buttons | MB_ICONQUESTION);
}

bool SaveTo(HWND hwnd, const std::string& path) {
  if (!SaveTextFile(hwnd, hwndEdit, path)) return false;
  AdoptFile(hwnd, path);
  return true;
}

bool SaveAs(HWND hwnd) {
  bool existed = false;
  const auto path = RunSaveDialog(hInst, hwnd, kDefaultSpec, kDefaultExtension, existed);
  // A file that was not there before needs no question. Looking for it now would not tell, since
  // the dialog has made it by this time.
  if (!path || (existed && Ask(hwnd, "Replace existing %s", *path, MB_YESNO) != IDYES))
    return false;
  if (SaveTo(hwnd, *path)) return true;
  // The dialog has made the file, to be sure that it can be made; a failed save leaves none.
  if (!existed) DiscardIfEmpty(*path);
  return false;
}

bool Save(HWND hwnd) { return CurrentPath.empty() ? SaveAs(hwnd) : SaveTo(hwnd, CurrentPath); }

// Whether the text may go: it is saved by now, or the user said No.
bool QuerySaveChanges(HWND hwnd) {
  if (!NeedsSaving) return true;
  const int answer = Ask(hwnd, "Save current changes: %s", CurrentPath, MB_YESNOCANCEL);
  // Yes counts only if the save succeeds: a cancelled Save As or a failed write gives false, and
  // the text stays. Cancel gives false as well.
  return answer == IDYES ? Save(hwnd) : answer == IDNO;
}

void New(HWND hwnd) {
  if (!QuerySaveChanges(hwnd)) return;
  SetWindowText(hwndEdit, "");
  AdoptFile(hwnd, "");
}

void Load(HWND hwnd, const std::string& path) {
  if (LoadTextFile(hwnd, hwndEdit, path)) AdoptFile(hwnd, path);
}

void Open(HWND hwnd) {
  if (!QuerySaveChanges(hwnd)) return;
  const auto path =
      RunOpenDialog(hInst, hwnd, kDefaultSpec, kDefaultExtension, DDL_DIRECTORY | DDL_DRIVES);
  if (path) Load(hwnd, *path);
}

void OpenFromCommandLine(HWND hwnd, std::string name) {
  if (name.ends_with(' ')) name.pop_back();
  if (name.empty()) return;
  // A full path keeps later saves on the same file if the current directory changes. When there is
  // none, the name goes on as it is, and LoadTextFile fails and shows it.
  Load(hwnd, FullPathOf(name).value_or(name));
}

void PrintDocument(HWND hwnd) {
  MessageBox(hwnd, "Printing not yet implemented", kProgramName, MB_ICONEXCLAMATION);
}

LRESULT OnCreate(HWND hwnd, const CREATESTRUCT& creation) {
  constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL |
                               ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL;
  hInst = creation.hInstance;
  // Created without a size; the WM_SIZE that follows stretches it over the client area.
  hwndEdit = CreateWindow("edit", nullptr, kEditStyle, 0, 0, 0, 0, hwnd, ID_EDIT, hInst, nullptr);
  // At most 31999 typed characters, as SaveTextFile refuses a text of 32000.
  SendMessage(hwndEdit, EM_LIMITTEXT, kTextLimit - 1, 0);
  ShowFileCaption(hwnd);
  OpenFromCommandLine(hwnd, FromLParam<const char>(creation.lpCreateParams));
  return 0;
}

LRESULT OnEditNotification(HWND hwnd, WORD code) {
  if (code == EN_UPDATE) NeedsSaving = true;
  if (code == EN_ERRSPACE)
    MessageBox(hwnd, "Edit control out of space.", kProgramName, MB_ICONHAND);
  return 0;
}

LRESULT OnCommand(HWND hwnd, WORD command) {
  switch (command) {
    case IDM_SAVE: return Save(hwnd);
    case IDM_SAVEAS: return SaveAs(hwnd);
    case IDM_NEW: New(hwnd); break;
    case IDM_OPEN: Open(hwnd); break;
    case IDM_PRINT: PrintDocument(hwnd); break;
    // By way of WM_CLOSE, so that unsaved changes are asked about first.
    case IDM_EXIT: SendMessage(hwnd, WM_CLOSE, 0, 0); break;
    case IDM_ABOUT: RunDialog(hInst, "AboutBox", hwnd, ABOUTDLGPROC); break;
    case IDM_UNDO: SendMessage(hwndEdit, WM_UNDO, 0, 0); break;
    case IDM_CUT: SendMessage(hwndEdit, WM_CUT, 0, 0); break;
    case IDM_COPY: SendMessage(hwndEdit, WM_COPY, 0, 0); break;
    case IDM_PASTE: SendMessage(hwndEdit, WM_PASTE, 0, 0); break;
    case IDM_CLEAR: SendMessage(hwndEdit, WM_CLEAR, 0, 0); break;
    case IDM_SELECTALL: SendMessage(hwndEdit, EM_SETSEL, 0, MAKELONG(0, kPastAnyText)); break;
    default: break;
  }
  return 0;
}

void EnableCommand(HWND hwnd, WORD command, bool enable) {
  EnableMenuItem(GetMenu(hwnd), command, enable ? MF_ENABLED : MF_GRAYED);
}

void EnableSelectionCommands(HWND hwnd, bool enable) {
  for (const WORD command : {IDM_CUT, IDM_COPY, IDM_CLEAR}) EnableCommand(hwnd, command, enable);
}

void PrepareEditMenu(HWND hwnd) {
  // The low word is the selection's start and the high word its end: 5 and 9 enable Cut, Copy and
  // Clear, while 5 and 5 gray them.
  const LRESULT selection = SendMessage(hwndEdit, EM_GETSEL, 0, 0);
  EnableCommand(hwnd, IDM_UNDO, SendMessage(hwndEdit, EM_CANUNDO, 0, 0));
  EnableCommand(hwnd, IDM_PASTE, IsClipboardFormatAvailable(CF_TEXT));
  EnableSelectionCommands(hwnd, LOWORD(selection) != HIWORD(selection));
}

// WM_CLOSE follows, and must not ask again.
LRESULT OnQueryEndSession(HWND hwnd) {
  if (!QuerySaveChanges(hwnd)) return FALSE;
  // After No the flag is still set; a save has cleared it already.
  NeedsSaving = false;
  return TRUE;
}

}  // namespace

LRESULT WNDPROC(HWND hwnd, WORD message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: return OnCreate(hwnd, *FromLParam<const CREATESTRUCT>(lParam));
    case WM_SETFOCUS: SetFocus(hwndEdit); return 0;
    case WM_SIZE: MoveWindow(hwndEdit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE); return 0;
    case WM_COMMAND:
      // ID_EDIT and IDM_NEW are both 1. A notification has the control's handle in the low word of
      // lParam, while a menu command or an accelerator has 0 there; without that test, New would
      // be taken for a notification.
      if (wParam == ID_EDIT && LOWORD(lParam)) return OnEditNotification(hwnd, HIWORD(lParam));
      return OnCommand(hwnd, wParam);
    case WM_INITMENUPOPUP:
      // The low word is the popup's position and the high word is set for the system menu, so
      // comparing the whole value leaves that menu out.
      if (lParam == kEditMenuPosition) PrepareEditMenu(hwnd);
      return 0;
    case WM_MENUSELECT:
      // A grayed command swallows its accelerator, so none stays grayed once the menu has closed.
      if (wParam == 0) EnableSelectionCommands(hwnd, true);
      return 0;
    case WM_CLOSE:
      if (QuerySaveChanges(hwnd)) DestroyWindow(hwnd);
      return 0;
    case WM_QUERYENDSESSION: return OnQueryEndSession(hwnd);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Printing will need these two.
BOOL PRINTDLGPROC(HWND /*dialog*/, WORD /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
  return FALSE;
}
BOOL ABORTPROC(HDC /*printer*/, int /*code*/) { return FALSE; }

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine, int show) {
  WNDCLASS mainClass = MainClass(instance, kProgramName);
  mainClass.lpszMenuName = kProgramName;
  // Instances share the window class, so the first one registers it for the rest.
  if (!previousInstance && !RegisterClass(&mainClass)) return 0;

  // WM_CREATE is handled before CreateWindow returns, and the last argument, the command line,
  // reaches OnCreate as lpCreateParams; a file named there is thus loaded before the window is
  // shown.
  const HWND hwnd =
      CreateWindow(kProgramName, nullptr, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0, ScreenWidth() / 2,
                   ScreenHeight() / 2, 0, 0, instance, commandLine);
  if (!hwnd) return 0;
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  const HACCEL accelerators = LoadAccelerators(instance, kProgramName);

  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    // A key translated here has already been sent as WM_COMMAND; dispatching it too would let the
    // edit control act on it again.
    if (TranslateAccelerator(hwnd, accelerators, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  return msg.wParam;
}
