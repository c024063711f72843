/*
 * Describes the "Main" menu, whose items carry the ids that HelloProc compares.
 */
#include <orvex/resource_block.h>

#include "ids.h"

orvex::resources::Block orvex::resources::DescribeResources() {
  const MenuItem popup = Popup("~Hello", {{"~Greet", IDM_GREET}, Separator(), {"E~xit", IDM_EXIT}});
  return {{Menu{"Main", {popup}}}};
}
