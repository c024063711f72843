// The end of a menu, for its window procedure.
#pragma once

#include "winsys/dialogs/menu_record.h"

namespace orvex {

// All of DestroyMenu but the freeing of the menu's own window.
void MenuDismantle(MENUINFO& menu);

}  // namespace orvex
