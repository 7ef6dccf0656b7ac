#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The one text-to-integer rule of the system: leading blanks are skipped; then an optional sign
// and decimal digits within the 32-bit signed range, or a hexadecimal number after "$", "x", "X",
// "0x" or "0X" (up to 32 bits, taken as two's complement). Anything else is not a number.
std::optional<int32_t> TryStrToInt(std::string_view Text);

// The value, or Default when the text is not a number.
int32_t StrToIntDef(std::string_view Text, int32_t Default);

// The value; raises EConvertError naming the text when it is not a number.
int32_t StrToInt(std::string_view Text);
