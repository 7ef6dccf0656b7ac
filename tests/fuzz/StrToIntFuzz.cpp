// The text-to-integer rule against a second, plain reading of it, and its three entry points
// against each other.

#include "FuzzCheck.h"

#include "data/Exceptions.h"
#include "data/StrToInt.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The whole of Text as a number in Base, or nothing.
template <class TNumber> std::optional<TNumber> WholeNumber(std::string_view Text, int Base) {
    TNumber Value = 0;
    const char* const End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value, Base);
    if (Text.empty() || Error != std::errc() || Stop != End)
        return std::nullopt;
    return Value;
}

// Leading blanks, then a hexadecimal number of up to 32 bits after "0x", "0X", "$", "x" or "X",
// or else an optional sign and decimal digits within the 32-bit signed range; nothing may follow.
std::optional<int32_t> ReferenceValue(std::string_view Text) {
    Text.remove_prefix(std::min(Text.find_first_not_of(' '), Text.size()));
    for (const std::string_view Prefix : {"0x", "0X", "$", "x", "X"}) {
        if (Text.starts_with(Prefix)) {
            const auto Hex = WholeNumber<uint32_t>(Text.substr(Prefix.size()), 16);
            return Hex ? std::optional<int32_t>(static_cast<int32_t>(*Hex)) : std::nullopt;
        }
    }
    // from_chars takes a minus sign but no plus sign.
    if (Text.starts_with('+')) {
        Text.remove_prefix(1);
        if (Text.starts_with('-'))
            return std::nullopt;
    }
    return WholeNumber<int32_t>(Text, 10);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<int32_t> Value = TryStrToInt(Text);
    FuzzCheck(Value == ReferenceValue(Text), "TryStrToInt follows the rule");
    FuzzCheck(StrToIntDef(Text, 7) == Value.value_or(7), "StrToIntDef gives the value or default");
    try {
        FuzzCheck(StrToInt(Text) == Value, "StrToInt gives the value");
    } catch (const EConvertError&) {
        FuzzCheck(!Value, "StrToInt refuses only what is not a number");
    }
    if (Value)
        FuzzCheck(TryStrToInt(std::to_string(*Value)) == Value,
                  "a value's decimal text reads back");
    return 0;
}
