/*
 * Turns text into a 32-bit integer through one parser, TryStrToInt, which drops leading blanks and
 * hands the rest to the hexadecimal or the decimal reader. Both readers gather digits in a 64-bit
 * value and give nullopt at a bad character or an overflow. StrToIntDef and StrToInt differ only
 * in what they make of that nullopt.
 */
#include "data/StrToInt.h"

#include "data/Exceptions.h"

#include <cstddef>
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
        // Checked after each digit, so Value is at most UINT32_MAX before the next multiplication
        // and cannot overflow, however long the text.
        if (Value > UINT32_MAX)
            return std::nullopt;
    }
    // Values above INT32_MAX turn negative: "$FFFFFFFF" gives -1.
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
        // One past INT32_MAX may pass because the sign is applied later: "-2147483648" needs
        // 2147483648 here, while the same digits without the minus fail the range check below.
        if (Value > int64_t{INT32_MAX} + 1)
            return std::nullopt;
    }
    if (Negative)
        Value = -Value;
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(Value);
}

// The length of the mark of a hexadecimal number that Text starts with ("0x", "0X", "$", "x" or
// "X"); 0 for none.
size_t HexMarkLength(std::string_view Text) {
    if (Text.empty())
        return 0;
    switch (Text.front()) {
    case '$':
    case 'x':
    case 'X':
        return 1;
    case '0':
        return Text.size() > 1 && (Text[1] == 'x' || Text[1] == 'X') ? 2 : 0;
    default:
        return 0;
    }
}

} // namespace

std::optional<int32_t> TryStrToInt(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    // The mark must come first: "-$10" goes to the decimal reader, which stops at "$".
    if (const size_t Mark = HexMarkLength(Text); Mark > 0)
        return ParseHex(Text.substr(Mark));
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
