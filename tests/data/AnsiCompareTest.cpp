/*
 * Checks the order that case-blind comparison gives to Windows-1252 texts. Each case is compared
 * both ways round, and only the sign of the result counts.
 */
#include "data/AnsiCompare.h"

#include "VisibleText.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Reduces a result to -1, 0 or 1, because the cases fix the order and not the size of the number:
// 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
int Sign(int Value) {
    return (Value > 0) - (Value < 0);
}

struct TCompareCase {
    std::string S1;
    std::string S2;
    int Expected;
};

void PrintTo(const TCompareCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.S1) << "_vs_" << VisibleText(Case.S2);
}

class AnsiCompareTextTest : public testing::TestWithParam<TCompareCase> {};

TEST_P(AnsiCompareTextTest, ComparesIgnoringCaseInBothDirections) {
    const TCompareCase& Case = GetParam();
    EXPECT_EQ(Sign(AnsiCompareText(Case.S1, Case.S2)), Case.Expected);
    // Swapping the texts must flip the sign, while a case that expects 0 stays 0.
    EXPECT_EQ(Sign(AnsiCompareText(Case.S2, Case.S1)), -Case.Expected);
}

// In the last case the base letters are equal, so "o" before "z" decides and the accent is not
// reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnsiCompareTextTest,
    testing::Values(TCompareCase{"", "", 0}, TCompareCase{"alpha", "ALPHA", 0},
                    TCompareCase{"Zeta", "alpha", 1}, TCompareCase{"abc", "ABCD", -1},
                    TCompareCase{"", "a", -1}, TCompareCase{"R100", "r099", 1},
                    // Windows-1252 letters: E acute, S caron, OE ligature, Y diaeresis
                    TCompareCase{"\xC9t\xE9", "\xE9T\xC9", 0}, TCompareCase{"\x8A", "\x9A", 0},
                    TCompareCase{"\x8C", "\x9C", 0}, TCompareCase{"\x9F", "\xFF", 0},
                    // multiplication and division signs are not a case pair
                    TCompareCase{"\xD7", "\xF7", -1},
                    // accented letters sort with their base letter; the accent breaks ties
                    TCompareCase{"\xE9z", "f", -1}, TCompareCase{"\xC9", "e", 1},
                    TCompareCase{"\xE9", "e", 1}, TCompareCase{"\xD1o", "Nz", -1}),
    [](const testing::TestParamInfo<TCompareCase>& Info) {
        // Test names in a suite must be unique, so both texts go into the name.
        return CaseName(Info.param.S1) + "_vs_" + CaseName(Info.param.S2);
    });

} // namespace
