// The message box: a dialog that lays itself out around a text.
#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <orvex/colors.h>
#include <orvex/dialogs.h>
#include <orvex/icons.h>
#include <orvex/keys.h>
#include <orvex/message_queue.h>
#include <orvex/video.h>
#include <orvex/windows.h>

#include "winsys/dialogs/dialog_record.h"
#include "winsys/screen/ascii.h"
#include "winsys/screen/scoped_value.h"
#include "winsys/window/above.h"

namespace orvex {

const char* const VersionBanner = "Orvex " ORVEX_VERSION ", a text-mode window system";

namespace {

struct Button {
  WORD id;
  std::string_view text;
  char letter;
};

constexpr Button kOk{IDOK, "  OK  ", 'O'};
constexpr Button kCancel{IDCANCEL, "CANCEL", 'C'};
constexpr Button kNo{IDNO, "  NO  ", 'N'};
constexpr Button kYes{IDYES, "  YES ", 'Y'};
constexpr Button kRetry{IDRETRY, "RETRY", 'R'};

struct MSGBOXSPEC {
  int width;
  std::size_t count;
  std::array<Button, 3> buttons;
};

constexpr std::array<MSGBOXSPEC, 5> MsgBoxButtonSets{{
    {8, 1, {kOk}},
    {17, 2, {kOk, kCancel}},
    {17, 2, {kYes, kNo}},
    {26, 3, {kYes, kNo, kCancel}},
    {23, 2, {kRetry, kCancel}},
}};

constexpr WORD kButtonSetBits = 0x000F;
constexpr WORD kIconBits = 0x00F0;

constexpr Attr kFixedAttr = 0x47;  // while the system colours are off
constexpr WORD kFirstLineId = 31;
constexpr int kTextMargin = 6;  // the screen's columns that a line leaves free
constexpr int kIconWidth = 8;
constexpr int kIconHeight = 4;
constexpr int kIconRoom = kIconWidth + 2;
constexpr int kButtonHeight = 3;
constexpr int kButtonSpacing = 3;                   // the two sides of a button's frame, and a gap
constexpr int kRowsAroundText = kButtonHeight + 2;  // and the box's own frame

bool MsgBoxActive = false;

WORD IconOf(WORD type) {
  switch (type & kIconBits) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return 0;
  }
}

const MSGBOXSPEC& ButtonSetOf(WORD type) {
  const std::size_t set = type & kButtonSetBits;
  return MsgBoxButtonSets[set < MsgBoxButtonSets.size() ? set : MB_OK];
}

// Counted from 1. A box with an icon has no default button unless it names one.
std::size_t DefaultButtonOf(WORD type) { return IconOf(type) || HIBYTE(type) ? HIBYTE(type) : 1; }

struct Paragraph {
  std::vector<std::string_view> lines;
  int width = 0;
};

// A line that is too long is broken at its last blank, which then starts the next one.
Paragraph BreakIntoLines(std::string_view text, std::size_t longest, std::size_t mostLines) {
  Paragraph paragraph;
  while (paragraph.lines.size() < mostLines) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    paragraph.width = std::max<int>(paragraph.width, std::min(end, longest));
    if (end > longest) {
      const std::size_t blank = text.rfind(' ', longest - 1);
      const std::size_t length = blank == text.npos || blank == 0 ? longest : blank;
      paragraph.lines.push_back(text.substr(0, length));
      text.remove_prefix(length);
    } else {
      paragraph.lines.push_back(text.substr(0, end));
      if (end == text.size()) break;
      text.remove_prefix(end + 1);
    }
  }
  return paragraph;
}

struct Layout {
  WORD type = 0;
  Attr attr = 0;
  std::vector<std::string_view> lines;
  RECT box;
  int textLeft = 0;  // the columns right of the icon
  int textWidth = 0;
};

Layout LayOut(std::string_view text, std::string_view caption, WORD type) {
  const bool hasIcon = IconOf(type) != 0;
  const int iconRoom = hasIcon ? kIconRoom : 0;
  const int longestLine = std::max(ScreenCols - kTextMargin - (hasIcon ? kIconWidth : 0), 1);
  const int mostLines = std::max(ScreenRows - kRowsAroundText - 1, 1);
  Paragraph paragraph = BreakIntoLines(text, longestLine, mostLines);

  const int captionWidth = std::min<std::size_t>(caption.size(), ScreenCols - 2 - iconRoom);
  const int textWidth = std::max({ButtonSetOf(type).width + 2, paragraph.width, captionWidth});
  const int width = textWidth + iconRoom + 2;
  const int height = static_cast<int>(paragraph.lines.size()) + kRowsAroundText;
  const RECT box = RectOfSize((ScreenCols - width) / 2, (ScreenRows - height) / 2, width, height);
  return {.type = type,
          .attr = SysColorMode ? GetSysAttr(0, COLOR_MSGBOX) : kFixedAttr,
          .lines = std::move(paragraph.lines),
          .box = box,
          .textLeft = box.left + 1 + iconRoom,
          .textWidth = textWidth};
}

bool AddButtons(const WindowRef& box, const Layout& layout) {
  const MSGBOXSPEC& set = ButtonSetOf(layout.type);
  int left = layout.textLeft + (layout.textWidth - set.width) / 2 - 1;
  for (std::size_t index = 0; index < set.count; ++index) {
    const Button& button = set.buttons[index];
    const RECT rect = RectOfSize(left, layout.box.bottom - kButtonHeight, 0, kButtonHeight);
    const DWORD style = (index == 0 ? WS_GROUP : 0) |
                        (index + 1 == DefaultButtonOf(layout.type) ? BS_DEFPUSHBUTTON : 0);
    if (!box ||
        !PushButtonCreate(box->hwnd, rect, button.text.data(), layout.attr, style, button.id)) {
      return false;
    }
    left += static_cast<int>(button.text.size()) + kButtonSpacing;
  }
  return true;
}

bool AddLines(const WindowRef& box, const Layout& layout) {
  for (std::size_t index = 0; index < layout.lines.size(); ++index) {
    const std::string line(layout.lines[index]);
    const int length = static_cast<int>(line.size());
    const RECT rect = RectOfSize(layout.textLeft + (layout.textWidth - length) / 2,
                                 layout.box.top + 1 + static_cast<int>(index), length + 1, 1);
    if (!box ||
        !StaticCreate(box->hwnd, rect, line.c_str(), layout.attr, SS_TEXT, kFirstLineId + index)) {
      return false;
    }
  }
  return true;
}

bool AddIcon(const WindowRef& box, const Layout& layout) {
  const WORD icon = IconOf(layout.type);
  const RECT rect = RectOfSize(layout.box.left + 2, layout.box.top + 1, kIconWidth, kIconHeight);
  return box && (!icon || StaticCreate(box->hwnd, rect, nullptr, kPlainAttr, SS_ICON, icon));
}

BOOL FocusDefaultButton(HWND box) {
  if (const WindowRef button{DlgFindDefPushButton(box, nullptr)}) {
    SendMessage(FocusWindow, WM_KILLFOCUS, 0, 0);
    WinFocusAndRaise(button->hwnd);
    SendMessage(button->hwnd, WM_SETFOCUS, 0, 0);
  }
  return TRUE;
}

BOOL OnKey(HWND box, WORD key) {
  if (key == kKeyEscape) return EndDialog(box, IDCANCEL);
  if (key == kKeyAltEquals) {
    MessageBox(0, VersionBanner, nullptr, MB_OK);
    return TRUE;
  }
  for (const Button& button : {kOk, kCancel, kNo, kYes, kRetry}) {
    if (ToUpper(key) == button.letter && GetDlgItem(box, button.id))
      return EndDialog(box, button.id);
  }
  return FALSE;
}

BOOL MessageBoxProc(HWND box, WORD message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG: return FocusDefaultButton(box);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_CHAR: return OnKey(box, wParam);
    case WM_COMMAND: return EndDialog(box, wParam);
    case WM_QUIT: return EndDialog(box, IDCANCEL);
    default: return FALSE;
  }
}

}  // namespace

int MessageBox(HWND owner, const char* text, const char* caption, WORD type) {
  const Layout layout = LayOut(TextOrEmpty(text), TextOrEmpty(caption), type);
  const WindowRef box(CreateDialogWindow(owner, layout.box, caption, layout.attr, WS_HIDDEN,
                                         MessageBoxProc, 0, nullptr));
  if (!AddButtons(box, layout) || !AddLines(box, layout) || !AddIcon(box, layout) || !box) {
    WinDestroyTree(box.handle());
    return 0;
  }

  // The modal loop takes a quit message for itself, and then answers the result as it stands.
  DlgGetData(box)->result = IDCANCEL;
  const ScopedValue active(MsgBoxActive, true);
  return DialogRunModal(box->hwnd);
}

bool IsMessageBoxActive() { return MsgBoxActive; }

}  // namespace orvex
