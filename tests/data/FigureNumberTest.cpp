/*
 * Checks the functions that take figure numbers apart and build new texts from them: picture
 * resource names, places within multi-base groups, part numbers, lookup keys and hero levels. The
 * tests are mostly tables of inputs and expected results, and a failing row prints its input.
 * Malformed numbers yield fixed fallback results rather than exceptions, and callers have to
 * reckon with these.
 */
#include "data/FigureNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

// The kind matters as well as the number: "D101 Chest" gives the shared chest picture, while a
// number without its letter gets an "R" even when the kind is a chest.
TEST(FigureNumber, PictureResourceName) {
    const struct {
        const char* Number;
        TFigureKind Kind;
        const char* Name;
    } Cases[] = {
        {"R003", fkOrdinary, "R003_jpg"},
        {"003", fkOrdinary, "R003_jpg"},
        {"103", fkOrdinary, "R103_jpg"},
        {"S4hd", fkOrdinary, "S4hd_jpg"},
        {"D101 Chest", fkTreasureChest, "chest_jpg"},
        {"101 Chest", fkTreasureChest, "R101_Chest_jpg"}, // the first expansion's rule comes first
        {"C001", fkCastlePiece, "C001_jpg"},
        {"Cl01", fkCastlePiece, "C01_jpg"}, // a castle's name loses its first lower-case "l"
        {"V005 Lite", fkMultiBasePart, "V005_Lite_jpg"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PictureResourceName(Case.Number, Case.Kind), Case.Name) << Case.Number;
}

// Outer whitespace is removed first, then each separator inside becomes its own underscore: the
// two spaces in "C  D" give two, not one.
TEST(FigureNumber, ToResourceNameTrimsAndReplacesSeparators) {
    EXPECT_EQ(ToResourceName("  Orc Raiders\t"), "Orc_Raiders");
    EXPECT_EQ(ToResourceName("A.B-C  D"), "A_B_C__D");
    EXPECT_EQ(ToResourceName(" \r\n"), "");
}

// Groups start at 1, 5, 9 and so on, and Position is Index minus Group: 6 belongs to group 5 at
// position 1. An unreadable number has Index -1 but still Group 1, so its Position is -1 - 1 = -2;
// check for a negative value before using it as an offset.
TEST(FigureNumber, MultiBaseGroupsOfFour) {
    const struct {
        const char* Number;
        int64_t Index, Group, Position;
        const char* Head;
    } Cases[] = {
        {"V001", 1, 1, 0, "V001"},   {"V004", 4, 1, 3, "V001"},     {"V006", 6, 5, 1, "V005"},
        {"V099", 99, 97, 2, "V097"}, {"V102", 102, 101, 1, "V101"}, {"V1000", 1000, 997, 3, "V997"},
        {"Vx", -1, 1, -2, "V001"},   {"", -1, 1, -2, "V001"},
    };
    for (const auto& Case : Cases) {
        const TMultiBasePlace Place = MultiBasePlaceOf(Case.Number);
        EXPECT_EQ(Place.Index, Case.Index) << Case.Number;
        EXPECT_EQ(Place.Group, Case.Group) << Case.Number;
        EXPECT_EQ(Place.Position, Case.Position) << Case.Number;
        EXPECT_EQ(MultiBaseNumber(Place.Group), Case.Head) << Case.Number;
    }
    // 100 is no group head (97 and 101 are), so MultiBaseNumber formats what it is given without
    // rounding it down.
    EXPECT_EQ(MultiBaseNumber(100), "V100");
}

// The offset is added to the three digits after the first character, and that character and any
// suffix are kept. The result may grow a digit, as 998 + 3 gives "V1001". Texts without three
// digits in that place come back unchanged.
TEST(FigureNumber, PartsAndKeysOfMultiBaseFigures) {
    const struct {
        const char* Number;
        int Offset;
        const char* Part;
    } Cases[] = {
        {"V001", 0, "V001"}, {"V001", 3, "V004"},  {"V005 Mature", 1, "V006 Mature"},
        {"*005", 2, "*007"}, {"V998", 3, "V1001"}, {"Vq01", 1, "Vq01"},
        {"V01", 1, "V01"},   {"", 1, ""},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(PartNumber(Case.Number, Case.Offset), Case.Part) << Case.Number;
    EXPECT_TRUE(IsMultiBaseNumber("*005"));
    EXPECT_TRUE(IsMultiBaseNumber("V005 Lite"));
    EXPECT_FALSE(IsMultiBaseNumber("R005"));
    // A leading "*" becomes "V" in the key, so both spellings of a multi-base number find the same
    // figure.
    EXPECT_EQ(FigureKey("*005 Lite"), "V005 Lite");
    EXPECT_EQ(FigureKey("V005"), "V005");
    EXPECT_EQ(FigureKey("R001"), "R001");
}

// A plain number is one letter and exactly three digits; a name without a "Level" part counts as
// level 5.
TEST(FigureNumber, PlainNumbersAndTheFirstExpansion) {
    for (const char* Plain : {"R001", "V100", "S999"})
        EXPECT_TRUE(IsPlainNumber(Plain)) << Plain;
    for (const char* Special : {"S4HD", "R01", "R0001", "D101 Chest", ""})
        EXPECT_FALSE(IsPlainNumber(Special)) << Special;
    for (const auto& [Name, Level] : {std::pair{"Maren Level 3", 3},
                                      {"Maren Level 1", 1},
                                      {"Maren", 5},
                                      {"Unit 5", 5},
                                      {"", 5}})
        EXPECT_EQ(HeroLevelOfName(Name), Level) << Name;
    EXPECT_TRUE(LacksExpansionLetter("003"));
    EXPECT_FALSE(LacksExpansionLetter("R003"));
    EXPECT_FALSE(LacksExpansionLetter(""));
}

} // namespace
