/*
 * Describes Ombra2's icon and the about box in which a colour and a figure are chosen. The ids tie
 * the template to the dialog procedure: a radio button's id is itself the stored choice, and
 * IDD_SAMPLE is the static that gets subclassed to draw the preview.
 */
#include "common/gui/templates.h"
#include "common/platform_icon.h"
#include "ombra2/ids.h"

namespace orvex::gui {

Resources DescribeResources() {
  // BS_RADIOBUTTON does not check itself when clicked; ShowWorkingChoice sets the marks after each
  // choice.
  constexpr DWORD kChoice = kControl | BS_RADIOBUTTON;
  // WS_GROUP starts a set within which the arrow keys move, and WS_TABSTOP lets Tab reach it.
  constexpr DWORD kFirstChoice = kChoice | WS_GROUP | WS_TABSTOP;
  // The access letters all differ, hence the l in Blue beside the B of Black. The colours stand 9
  // units apart, from 63 for black to 63 + 7 * 9 = 126 for white.
  const Dialog aboutBox{.name = "AboutBox",
                        .place = {20, 20, 140, 188},
                        .style = kFramedPopup,
                        .controls = {
                            {"static", kNoId, {0, 12, 140, 8}, "Ombra2", kCentered},
                            {"static", kNoId, {8, 8}, "Ombra2", kControl | SS_ICON},
                            {"static", kNoId, {0, 27, 140, 8}, "Ombrelia", kCentered},
                            {"static", IDD_SAMPLE, {68, 54, 60, 60}, "", kLabel},
                            {"button", kNoId, {4, 54, 56, 90}, "&Color", kLabel | BS_GROUPBOX},
                            {"button", IDD_BLACK, {8, 63, 48, 9}, "&Black", kFirstChoice},
                            {"button", IDD_BLUE, {8, 72, 48, 9}, "B&lue", kChoice},
                            {"button", IDD_GREEN, {8, 81, 48, 9}, "&Green", kChoice},
                            {"button", IDD_CYAN, {8, 90, 48, 9}, "Cya&n", kChoice},
                            {"button", IDD_RED, {8, 99, 48, 9}, "&Red", kChoice},
                            {"button", IDD_MAGENTA, {8, 108, 48, 9}, "&Magenta", kChoice},
                            {"button", IDD_YELLOW, {8, 117, 48, 9}, "&Yellow", kChoice},
                            {"button", IDD_WHITE, {8, 126, 48, 9}, "&White", kChoice},
                            {"button", kNoId, {64, 126, 68, 36}, "&Figure", kLabel | BS_GROUPBOX},
                            {"button", IDD_RECTANGLE, {68, 135, 60, 9}, "Rec&tangle", kFirstChoice},
                            {"button", IDD_ELLIPSE, {68, 144, 60, 9}, "&Ellipse", kChoice},
                            {"button", IDOK, {12, 168, 40, 14}, "OK", kDefaultButton},
                            {"button", IDCANCEL, {80, 168, 40, 14}, "Cancel", kButton},
                        }};
  return {.icons = {{"OMBRA2", PlatformIcon(kShadowIcon, kIconResourceSize)}},
          .dialogs = {aboutBox}};
}

}  // namespace orvex::gui
