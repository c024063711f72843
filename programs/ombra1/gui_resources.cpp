/*
 * Supplies Ombra1's shadow icon and an about box made from the shared template.
 */
#include "common/gui/templates.h"
#include "common/platform_icon.h"

namespace orvex::gui {

Resources DescribeResources() {
  return {.icons = {{"OMBRA1", PlatformIcon(kShadowIcon, kIconResourceSize)}},
          .dialogs = {AboutBox("Ombra1", "Ombrelia")}};
}

}  // namespace orvex::gui
