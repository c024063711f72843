/*
 * Describes Tintrol's dialog in character cells: three columns, ten cells apart, each a label, a
 * scroll bar and a number.
 */
#include <orvex/resource_block.h>

#include "tintrol/ids.h"

namespace orvex::resources {

Block DescribeResources() {
  constexpr DWORD kBar = WS_CHILD | WS_TABSTOP | SBS_VERT;
  // The controls count from the same origin as the box, so a moved box needs them moved too: it
  // covers columns 20 to 59, and the blue label, from 50 to 54, lies inside.
  const Dialog bars{.name = "TintrolDlg",
                    .place = {20, 3, 40, 19},
                    .style = WS_SYSMENU | WS_CAPTION | WS_POPUP | WS_VISIBLE,
                    .caption = "Tintrol Scrollbars",
                    .controls = {
                        {kText, kNoId, {30, 5, 5, 1}, "~Red", WS_CHILD},
                        {kScrollBar, IDD_REDBAR, {30, 8, 3, 10}, "", kBar},
                        {kText, IDD_REDVALUE, {30, 19, 5, 1}, "0", WS_CHILD},
                        {kText, kNoId, {40, 5, 6, 1}, "~Green", WS_CHILD},
                        {kScrollBar, IDD_GREENBAR, {40, 8, 3, 10}, "", kBar},
                        {kText, IDD_GREENVALUE, {40, 19, 5, 1}, "0", WS_CHILD},
                        {kText, kNoId, {50, 5, 5, 1}, "~Blue", WS_CHILD},
                        {kScrollBar, IDD_BLUEBAR, {50, 8, 3, 10}, "", kBar},
                        {kText, IDD_BLUEVALUE, {50, 19, 5, 1}, "0", WS_CHILD},
                    }};
  return {{bars}};
}

}  // namespace orvex::resources
