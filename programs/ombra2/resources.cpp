/*
 * Describes Ombra2's icon, its menu and its about box for a screen measured in character cells.
 * The dialog procedure relies on the control ids given here, above all on IDD_SAMPLE, whose empty
 * text leaves room for the figure.
 */
#include <orvex/resource_block.h>
#include <orvex/resources.h>

#include "common/platform_icon.h"
#include "ombra2/ids.h"

namespace orvex::resources {

Block DescribeResources() {
  constexpr DWORD kLabel = WS_GROUP | SS_CENTER;
  // Blue to White lack WS_GROUP and so belong with Black; the Figure frame, which has it, ends
  // their group.
  constexpr DWORD kFirstOfGroup = WS_GROUP | WS_TABSTOP;
  const Menu menu{"Ombra2", {Popup("~Help", {{"~About Ombra2...", 1}})}};
  // Coordinates are shared with the dialog, not relative to it: Cancel starts at column 58, beyond
  // the width of 50, yet lies inside a box that covers columns 23 to 72.
  const Dialog aboutBox{
      .name = "AboutBox",
      .place = {23, 2, 50, 21},
      .style = WS_DLGFRAME | WS_POPUP | WS_BORDER,
      .controls = {
          {kText, kNoId, {24, 3, 6, 1}, "Ombra2", kLabel},
          {kText, kNoId, {24, 4, 25, 1}, "Ombrelia", kLabel},
          {kText, IDD_SAMPLE, {53, 3, 7, 5}, "", kLabel},
          {kFrame, kNoId, {24, 7, 15, 11}, "~Color", WS_GROUP},
          {kRadioButton, IDD_BLACK, {27, 9, 10, 1}, "~Black", kFirstOfGroup},
          {kRadioButton, IDD_BLUE, {27, 10, 10, 1}, "B~lue"},
          {kRadioButton, IDD_GREEN, {27, 11, 10, 1}, "~Green"},
          {kRadioButton, IDD_CYAN, {27, 12, 10, 1}, "Cya~n"},
          {kRadioButton, IDD_RED, {27, 13, 10, 1}, "~Red"},
          {kRadioButton, IDD_MAGENTA, {27, 14, 10, 1}, "~Magenta"},
          {kRadioButton, IDD_YELLOW, {27, 15, 10, 1}, "~Yellow"},
          {kRadioButton, IDD_WHITE, {27, 16, 10, 1}, "~White"},
          {kFrame, kNoId, {52, 12, 16, 4}, "~Figure", WS_GROUP},
          {kRadioButton, IDD_RECTANGLE, {54, 13, 14, 1}, "Rec~tangle", kFirstOfGroup},
          {kRadioButton, IDD_ELLIPSE, {54, 14, 14, 1}, "~Ellipse"},
          {kPushButton, IDOK, {33, 19, 8, 3}, "OK", kFirstOfGroup | BS_DEFPUSHBUTTON},
          {kPushButton, IDCANCEL, {58, 19, 8, 3}, "Cancel", kFirstOfGroup},
      }};
  return {
      .resources = {RawData{RT_ICON, 2, PlatformIcon(kShadowIcon, kIconImageSize)}, menu, aboutBox},
      .names = {{0xFFFE, "ombra2.ico"}}};
}

}  // namespace orvex::resources
