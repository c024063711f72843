/*
 * Describes Scrivlet's icon, menu bar, accelerator keys and dialogs as data, which
 * DescribeResources gathers into one value. Menu items and keys carry the command numbers of
 * ids.h, on which the main window's procedure switches, so a menu choice and its key arrive as the
 * same command. The program asks for the menu and the keys by the name given here, so both sides
 * must change it together.
 */
#include "common/gui/templates.h"
#include "common/platform_icon.h"
#include "scrivlet/ids.h"

namespace orvex::gui {
namespace {

// ES_AUTOHSCROLL lets a name longer than the field scroll; without it typing would stop at the
// field's right edge.
constexpr DWORD kNameField = kControl | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;

Menu MenuBar() {
  const MenuItem separator;
  const Popup file{"&File",
                   {
                       {"&New", IDM_NEW},
                       {"&Open...", IDM_OPEN},
                       {"&Save", IDM_SAVE},
                       {"Save &As...", IDM_SAVEAS},
                       separator,
                       {"&Print...", IDM_PRINT},
                       separator,
                       {"E&xit", IDM_EXIT},
                       {"A&bout Scrivlet...", IDM_ABOUT},
                   }};
  const Popup edit{"&Edit",
                   {
                       {"&Undo\tAlt+BkSp", IDM_UNDO},
                       separator,
                       {"Cu&t\tDel", IDM_CUT},
                       {"&Copy\tCtrl+Ins", IDM_COPY},
                       {"&Paste\tShift+Ins", IDM_PASTE},
                       {"C&lear\tShift+Del", IDM_CLEAR},
                       separator,
                       {"&Select All", IDM_SELECTALL},
                   }};
  // Edit has to stay second: the program knows it by its position, 1 counted from 0, when it
  // prepares the menu's items.
  return {"Scrivlet", {file, edit}};
}

Accelerators Keys() {
  // The text after a tab in a menu label is only shown; an entry here is what turns a key into its
  // command.
  return {"Scrivlet",
          {
              {Modifier::kNone, VK_DELETE, IDM_CUT},
              {Modifier::kControl, VK_INSERT, IDM_COPY},
              {Modifier::kShift, VK_INSERT, IDM_PASTE},
              {Modifier::kShift, VK_DELETE, IDM_CLEAR},
          }};
}

Dialog PrintBox() {
  return {.name = "PrintDlgBox",
          .place = {20, 20, 100, 76},
          .style = kCaptionedPopup,
          .caption = "Scrivlet",
          .controls = {
              {"static", kNoId, {0, 8, 100, 8}, "Sending", kCentered},
              {"static", IDD_FILENAME, {0, 16, 100, 8}, "", kCentered},
              {"static", kNoId, {0, 24, 100, 8}, "to print spooler.", kCentered},
              {"button", IDCANCEL, {30, 52, 40, 14}, "Cancel", kDefaultButton},
          }};
}

Dialog OpenBox() {
  // LBS_NOTIFY has the list tell its dialog of selections and double clicks, and LBS_SORT keeps
  // the entries in order.
  constexpr DWORD kList = kControl | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY;
  return {.name = "FileOpen",
          .place = {10, 10, 148, 116},
          .style = kFramedPopup,
          .controls = {
              {"static", kNoId, {2, 4, 76, 10}, "Open File &Name:", kLabel},
              {"edit", IDD_FILENAME, {2, 18, 100, 12}, "", kNameField},
              {"static", kNoId, {2, 40, 38, 10}, "&Files in", kLabel},
              {"static", IDD_FILEPATH, {44, 40, 98, 12}, "", kLabel},
              {"listbox", IDD_FILELIST, {2, 54, 70, 58}, "", kList},
              {"button", IDOK, {88, 62, 50, 14}, "&Open", kDefaultButton},
              {"button", IDCANCEL, {88, 86, 50, 14}, "Cancel", kButton},
          }};
}

// A control's number needs to be unique only within its dialog: IDD_FILENAME is the edit field
// here and in FileOpen, but a line of text in PrintDlgBox.
Dialog SaveBox() {
  return {.name = "FileSave",
          .place = {10, 10, 180, 54},
          .style = kFramedPopup,
          .controls = {
              {"static", kNoId, {6, 4, 84, 12}, "Save File &Name As:", kLabel},
              {"static", IDD_FILEPATH, {90, 4, 78, 12}, "", kLabel},
              {"edit", IDD_FILENAME, {6, 20, 104, 12}, "", kNameField},
              {"button", IDOK, {124, 20, 50, 14}, "OK", kDefaultButton},
              {"button", IDCANCEL, {124, 36, 50, 14}, "Cancel", kButton},
          }};
}

}  // namespace

Resources DescribeResources() {
  return {.icons = {{"Scrivlet", PlatformIcon(kPageIcon, kIconResourceSize)}},
          .menus = {MenuBar()},
          .accelerators = {Keys()},
          .dialogs = {AboutBox("Scrivlet", "Scrivlet for Microsoft Windows"), PrintBox(), OpenBox(),
                      SaveBox()}};
}

}  // namespace orvex::gui
