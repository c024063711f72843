// What the resource loader needs of the accelerator tables.
#pragma once

#include <span>

#include <orvex/accelerators.h>

namespace orvex {

// Makes the entries, as they stand, the contents of a table; the selected table stays selected.
// False, with nothing changed, when the handle names no table or the entries are too many.
bool FillAccelTable(HACCEL table, std::span<const ACCEL> entries);

}  // namespace orvex
