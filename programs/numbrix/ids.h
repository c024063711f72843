// A button's id is the character of its key, so that a typed character finds its button.
#pragma once

#include <orvex/keys.h>

inline constexpr orvex::WORD IDD_BACK = orvex::kKeyBackspace;
inline constexpr orvex::WORD IDD_DISPLAY = orvex::kKeyEscape;  // a button too: it clears itself
