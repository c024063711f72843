/*
 * Describes Tintrol's one dialog: three columns, each a label, a vertical scroll bar and a number
 * below it, which differ only in place, ids and colour name.
 */
#include "common/gui/templates.h"
#include "tintrol/ids.h"

namespace orvex::gui {

Resources DescribeResources() {
  // WS_TABSTOP lets Tab go from bar to bar; the arrow keys then work the one with the focus.
  constexpr DWORD kBar = kControl | WS_TABSTOP | SBS_VERT;
  // The numbers read "0" from the start because the program first sets only the bars, and a number
  // not before its bar is scrolled.
  const Dialog bars{.name = "TintrolDlg",
                    .place = {8, 16, 124, 132},
                    .style = kCaptionedPopup,
                    .caption = "Tintrol Scrollbars",
                    .controls = {
                        {"static", kNoId, {10, 4, 24, 8}, "&Red", kCentered},
                        {"scrollbar", IDD_REDBAR, {10, 16, 24, 100}, "", kBar},
                        {"static", IDD_REDVALUE, {10, 120, 24, 8}, "0", kCentered},
                        {"static", kNoId, {50, 4, 24, 8}, "&Green", kCentered},
                        {"scrollbar", IDD_GREENBAR, {50, 16, 24, 100}, "", kBar},
                        {"static", IDD_GREENVALUE, {50, 120, 24, 8}, "0", kCentered},
                        {"static", kNoId, {90, 4, 24, 8}, "&Blue", kCentered},
                        {"scrollbar", IDD_BLUEBAR, {90, 16, 24, 100}, "", kBar},
                        {"static", IDD_BLUEVALUE, {90, 120, 24, 8}, "0", kCentered},
                    }};
  return {.dialogs = {bars}};
}

}  // namespace orvex::gui
