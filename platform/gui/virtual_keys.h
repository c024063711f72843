// The key codes that Orvex has for each virtual key.
#pragma once

#include <array>

#include <orvex/keys.h>
#include <orvex_gui/numbers.h>

namespace orvex::gui {

struct VirtualKey {
  WORD number;
  std::array<WORD, 3> codes;  // alone, with Shift and with Ctrl; 0 where there is no such code
};

inline constexpr std::array<VirtualKey, 3> kVirtualKeys{{
    {VK_INSERT, {kKeyInsert, kKeyShiftInsert, kKeyCtrlInsert}},
    {VK_DELETE, {kKeyDelete, kKeyShiftDelete}},
    {VK_SPACE, {kKeySpace}},
}};

}  // namespace orvex::gui
