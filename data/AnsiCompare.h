#pragma once

#include <string_view>

// The data layer's case-insensitive text comparison for Windows-1252 texts: ASCII letters and the
// code page's accented letters compare without regard to case, and accented letters sort with
// their base letter (an accent only breaks ties). Returns a negative, zero or positive value.
// Zero means equal ignoring case; accents still count ("e" and "\xE9" differ).
int AnsiCompareText(std::string_view S1, std::string_view S2);
