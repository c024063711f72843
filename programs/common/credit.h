// The line that the about boxes end with.
#pragma once

inline constexpr const char* kCredit = "By the Orvex authors";
