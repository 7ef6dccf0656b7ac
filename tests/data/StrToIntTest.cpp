/*
 * Checks how text becomes a 32-bit integer through three entry points. One table drives
 * TryStrToInt, whose empty optional means that the text is no number. The two single tests then
 * cover what the other forms do with such text: StrToIntDef returns its second argument, StrToInt
 * throws EConvertError.
 */
#include "data/StrToInt.h"

#include "data/Exceptions.h"
#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct Case {
    const char* Text;
    std::optional<int32_t> Want;
};

// gtest finds this by argument-dependent lookup and shows the text instead of the raw bytes of the
// struct.
void PrintTo(const Case& C, std::ostream* Out) {
    *Out << '"' << C.Text << '"';
}

class StrToIntCases : public testing::TestWithParam<Case> {};

TEST_P(StrToIntCases, ReadsTheTextByTheOneRule) {
    EXPECT_EQ(TryStrToInt(GetParam().Text), GetParam().Want) << '"' << GetParam().Text << '"';
}

// Hexadecimal fills all 32 bits, so $FFFFFFFF wraps to -1 and only the ninth digit of $100000000
// overflows; decimal is held to the signed range. Leading blanks pass, trailing ones do not, and a
// sign may not precede a hexadecimal prefix.
INSTANTIATE_TEST_SUITE_P(
    Texts, StrToIntCases,
    testing::Values(Case{"0", 0}, Case{"1234", 1234}, Case{"  42", 42}, Case{"+7", 7},
                    Case{"-15", -15}, Case{"2147483647", INT32_MAX}, Case{"-2147483648", INT32_MIN},
                    Case{"2147483648", std::nullopt}, Case{"-2147483649", std::nullopt},
                    Case{"$1F", 31}, Case{"x1f", 31}, Case{"X10", 16}, Case{"0x400001", 0x400001},
                    Case{"0XfF", 255}, Case{"$FFFFFFFF", -1}, Case{"$100000000", std::nullopt},
                    Case{"", std::nullopt}, Case{"   ", std::nullopt}, Case{"-", std::nullopt},
                    Case{"12a", std::nullopt}, Case{"12 ", std::nullopt}, Case{"$", std::nullopt},
                    Case{"-$1", std::nullopt}, Case{"p:1234", std::nullopt},
                    Case{"1.5", std::nullopt}, Case{"07", 7}, Case{"0x", std::nullopt},
                    Case{"x", std::nullopt}, Case{"0$1", std::nullopt}),
    [](const testing::TestParamInfo<Case>& Info) { return CaseName(Info.param.Text); });

TEST(StrToInt, DefaultFormGivesTheDefaultForNonNumbers) {
    EXPECT_EQ(StrToIntDef("abc", 2147483647), 2147483647);
    EXPECT_EQ(StrToIntDef("12", 0), 12);
}

TEST(StrToInt, RaisingFormNamesTheText) {
    EXPECT_EQ(StrToInt("$10"), 16);
    EXPECT_THAT([] { StrToInt("seven"); },
                ThrowsMessage<EConvertError>(StrEq("'seven' is not a valid integer value")));
}

} // namespace
