/*
 * Describes Ombra1's icon and the dialog that RunAboutBox opens by the name "AboutBox", which must
 * stay the same in both places.
 */
#include <orvex/resource_block.h>
#include <orvex/resources.h>

#include "common/credit.h"
#include "common/platform_icon.h"

namespace orvex::resources {

Block DescribeResources() {
  constexpr DWORD kLabel = WS_CHILD | WS_GROUP | SS_CENTER;
  // Controls use the same coordinates as the dialog, not offsets from its corner. The box covers
  // columns 20 to 49, and the labels, 25 wide from column 22, end at 46.
  const Dialog aboutBox{.name = "AboutBox",
                        .place = {20, 2, 30, 11},
                        .style = WS_DLGFRAME | WS_POPUP | WS_BORDER,
                        .controls = {
                            {kText, kNoId, {22, 4, 25, 1}, "Ombra1", kLabel},
                            {kText, kNoId, {22, 6, 25, 1}, "Ombrelia", kLabel},
                            {kText, kNoId, {22, 7, 25, 1}, kCredit, kLabel},
                            {kPushButton,
                             IDOK,
                             {30, 8, 8, 3},
                             "OK",
                             WS_CHILD | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
                        }};
  return {.resources = {RawData{RT_ICON, 2, PlatformIcon(kShadowIcon, kIconImageSize)}, aboutBox},
          .names = {{0xFFFE, "ombra1.ico"}}};
}

}  // namespace orvex::resources
