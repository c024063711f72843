/*
 * Describes Ombra3's about box, whose OK control belongs to the class "EllipPush" and not to the
 * stock push buttons. That name must match the one in RegisterButtonClass, and the id IDOK is what
 * NotifyParent reports to the dialog.
 */
#include <orvex/resource_block.h>

#include "common/credit.h"

namespace orvex::resources {

Block DescribeResources() {
  constexpr DWORD kLabel = WS_GROUP | SS_CENTER;
  const Dialog aboutBox{.name = "AboutBox",
                        .place = {20, 2, 30, 13},
                        .style = WS_DLGFRAME | WS_POPUP | WS_BORDER,
                        .controls = {
                            {kText, kNoId, {22, 4, 25, 1}, "Ombra3", kLabel},
                            {kText, kNoId, {22, 6, 25, 1}, "Ombrelia", kLabel},
                            {kText, kNoId, {22, 7, 25, 1}, kCredit, kLabel},
                            {"EllipPush", IDOK, {30, 8, 8, 3}, "OK", WS_GROUP | WS_TABSTOP},
                        }};
  return {{aboutBox}};
}

}  // namespace orvex::resources
