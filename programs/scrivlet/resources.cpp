/*
 * Describes Scrivlet's icon, menu bar, keys and dialogs as one Block, with places in character
 * cells and "~" as the hot key's marker. A control's place counts from the same origin as its box,
 * not from the box's corner, so moving a box means moving its controls by the same amount.
 * DescribeResources lists the pieces and adds a table that pairs numbers with names.
 */
#include <orvex/resource_block.h>
#include <orvex/resources.h>

#include "common/credit.h"
#include "common/platform_icon.h"
#include "scrivlet/ids.h"

namespace orvex::resources {
namespace {

constexpr DWORD kMovableBox = WS_DLGFRAME | WS_POPUP | WS_BORDER;
constexpr DWORD kCentered = WS_GROUP | SS_CENTER;
constexpr DWORD kNameField = WS_TABSTOP | ES_AUTOHSCROLL;
// WS_GROUP starts a new group at the button, so the arrow keys, which move only within a group, do
// not reach it from the control before; Tab does.
constexpr DWORD kPlainButton = WS_GROUP | WS_TABSTOP;
constexpr DWORD kDefaultButton = kPlainButton | BS_DEFPUSHBUTTON;

Menu MenuBar() {
  const MenuItem file = Popup("~File", {
                                           {"~New", IDM_NEW},
                                           {"~Open...", IDM_OPEN},
                                           {"~Save", IDM_SAVE},
                                           {"Save ~As...", IDM_SAVEAS},
                                           Separator(),
                                           {"~Print...", IDM_PRINT},
                                           Separator(),
                                           {"E~xit", IDM_EXIT},
                                           {"A~bout Scrivlet...", IDM_ABOUT},
                                       });
  const MenuItem edit = Popup("~Edit", {
                                           {"~Undo\tAlt+BkSp", IDM_UNDO},
                                           Separator(),
                                           {"Cu~t\tDel", IDM_CUT},
                                           {"~Copy\tCtrl+Ins", IDM_COPY},
                                           {"~Paste\tShift+Ins", IDM_PASTE},
                                           {"C~lear\tShift+Del", IDM_CLEAR},
                                           Separator(),
                                           {"~Select All", IDM_SELECTALL},
                                       });
  // The order counts: the program takes the popup at position 1, counted from 0, for Edit when it
  // grays and enables commands.
  return {"Scrivlet", {file, edit}};
}

Accelerators Keys() {
  // A label only shows its key after the tab; the entry here makes the key act, so both must name
  // the same one.
  return {"Scrivlet",
          {
              {kKeyDelete, IDM_CUT},
              {kKeyCtrlInsert, IDM_COPY},
              {kKeyShiftInsert, IDM_PASTE},
              {kKeyShiftDelete, IDM_CLEAR},
          }};
}

Dialog AboutBox() {
  // The box covers columns 20 to 59 and rows 2 to 12, so the first text, at column 22 and row 4,
  // stands two cells in from the corner.
  return {.name = "AboutBox",
          .place = {20, 2, 40, 11},
          .style = kMovableBox,
          .controls = {
              {kText, kNoId, {22, 4, 25, 1}, "Scrivlet", kCentered},
              {kText, kNoId, {22, 6, 35, 1}, "Scrivlet for Microsoft Windows", kCentered},
              {kText, kNoId, {22, 7, 25, 1}, kCredit, kCentered},
              {kPushButton, IDOK, {30, 8, 8, 3}, "OK", kDefaultButton},
          }};
}

Dialog PrintBox() {
  return {.name = "PrintDlgBox",
          .place = {20, 2, 40, 11},
          .style = WS_SYSMENU | WS_CAPTION | WS_POPUP | WS_VISIBLE,
          .caption = "Scrivlet",
          .controls = {
              {kText, kNoId, {22, 4, 25, 1}, "Sending", kCentered},
              {kText, IDD_FILENAME, {22, 5, 25, 1}, "", kCentered},
              {kText, kNoId, {22, 6, 25, 1}, "to print spooler.", kCentered},
              {kPushButton, IDCANCEL, {30, 7, 10, 3}, "Cancel", kDefaultButton},
          }};
}

// A label needs a cell for its hot key's marker too, or its last word wraps out of sight.
Dialog OpenBox() {
  constexpr DWORD kList = LBS_NOTIFY | WS_TABSTOP | WS_VSCROLL | WS_BORDER;
  // With its marker "Open File ~Name:" has 16 characters and gets 16 cells, and "~Files in" has 9
  // and gets 9. The path starts right after the latter, at column 5 + 9 = 14.
  return {.name = "FileOpen",
          .place = {3, 3, 70, 18},
          .style = kMovableBox,
          .controls = {
              {kText, kNoId, {5, 5, 16, 1}, "Open File ~Name:", WS_GROUP},
              {kEdit, IDD_FILENAME, {5, 6, 13, 1}, "", kNameField},
              {kText, kNoId, {5, 8, 9, 1}, "~Files in", WS_GROUP},
              {kText, IDD_FILEPATH, {14, 8, 40, 1}, "", WS_GROUP},
              {kListBox, IDD_FILELIST, {5, 9, 20, 10}, "", kList},
              {kPushButton, IDOK, {30, 10, 8, 3}, "~Open", kDefaultButton},
              {kPushButton, IDCANCEL, {30, 14, 8, 3}, "Cancel", kPlainButton},
          }};
}

Dialog SaveBox() {
  // Counted from the box's own corner, the path's columns, 43 to 62, would pass its width of 50;
  // counted as the box is, they end before its last column, 64.
  return {.name = "FileSave",
          .place = {15, 3, 50, 10},
          .style = kMovableBox,
          .controls = {
              {kText, kNoId, {22, 6, 20, 1}, "Save File ~Name As:", WS_GROUP},
              {kText, IDD_FILEPATH, {43, 6, 20, 1}, "", WS_GROUP},
              {kEdit, IDD_FILENAME, {22, 8, 20, 1}, "", kNameField},
              {kPushButton, IDOK, {30, 9, 8, 3}, "OK", kDefaultButton},
              {kPushButton, IDCANCEL, {50, 9, 8, 3}, "Cancel", kPlainButton},
          }};
}

}  // namespace

Block DescribeResources() {
  const RawData icon{RT_ICON, 2, PlatformIcon(kPageIcon, kIconImageSize)};
  // The menu and the keys share the name "Scrivlet", by which the program loads both, so the table
  // holds it once.
  return {.resources = {icon, MenuBar(), Keys(), AboutBox(), PrintBox(), OpenBox(), SaveBox()},
          .names = {
              {0xFFFF, "Scrivlet"},
              {0xFFFE, "scrivlet.ico"},
              {0xFFEE, "AboutBox"},
              {0xFFE9, "PrintDlgBox"},
              {0xFFE4, "FileOpen"},
              {0xFFE0, "FileSave"},
          }};
}

}  // namespace orvex::resources
