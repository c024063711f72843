// What the layers above do to a list box beyond sending it messages.
#pragma once

#include "winsys/window/window_record.h"

namespace orvex {

// Leaves the list with no current item, nothing selected and its first item on the top row.
void ListBoxClearSel(WINDOW& list);

}  // namespace orvex
