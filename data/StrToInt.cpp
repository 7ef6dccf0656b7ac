#include "data/StrToInt.h"

#include "data/Exceptions.h"

#include <string>

namespace {

std::optional<int> HexDigit(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return std::nullopt;
}

std::optional<int32_t> ParseHex(std::string_view Digits) {
    if (Digits.empty())
        return std::nullopt;
    uint64_t Value = 0;
    for (char C : Digits) {
        const auto Digit = HexDigit(C);
        if (!Digit)
            return std::nullopt;
        Value = Value * 16 + static_cast<uint64_t>(*Digit);
        if (Value > UINT32_MAX)
            return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(Value));
}

std::optional<int32_t> ParseDecimal(std::string_view Text) {
    bool Negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        Negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return std::nullopt;
    int64_t Value = 0;
    for (char C : Text) {
        if (C < '0' || C > '9')
            return std::nullopt;
        Value = Value * 10 + (C - '0');
        if (Value > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (Negative)
        Value = -Value;
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(Value);
}

} // namespace

std::optional<int32_t> TryStrToInt(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    for (std::string_view Prefix : {"0x", "0X", "$", "x", "X"}) {
        if (Text.starts_with(Prefix))
            return ParseHex(Text.substr(Prefix.size()));
    }
    return ParseDecimal(Text);
}

int32_t StrToIntDef(std::string_view Text, int32_t Default) {
    return TryStrToInt(Text).value_or(Default);
}

int32_t StrToInt(std::string_view Text) {
    const auto Value = TryStrToInt(Text);
    if (!Value)
        throw EConvertError("'" + std::string(Text) + "' is not a valid integer value");
    return *Value;
}
