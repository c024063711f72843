/*
 * Supplies Ombra3's icon and an about box whose template is given the class "EllipPush".
 */
#include "common/gui/templates.h"
#include "common/platform_icon.h"

namespace orvex::gui {

Resources DescribeResources() {
  return {.icons = {{"OMBRA3", PlatformIcon(kShadowIcon, kIconResourceSize)}},
          .dialogs = {AboutBox("Ombra3", "Ombrelia", "EllipPush", kButton)}};
}

}  // namespace orvex::gui
