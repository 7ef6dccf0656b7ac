/*
 * Checks the conversions between text and enumerations, and the constant tables that are indexed
 * by those enumerations. The conversion tests run small tables of input and expected result. The
 * table tests loop over whole enumerations and hold the tables to rules that tie them together:
 * matching positions, shared or unique names, text lengths and printable bytes. Since an
 * enumerator doubles as an array index, its order and the order of the table rows must change
 * together.
 */
#include "data/rvconsts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// ---- Conversions -------------------------------------------------------------------------

struct StatSetCase {
    TFigStatSet Stats;
    const char* Want;
};

// The order comes from the names shown, not from the enumerators. Two stats with the same name are
// both listed, hence "Attack, Attack".
TEST(rvconsts, StatSetToTextSortsTheDisplayNames) {
    const StatSetCase Cases[] = {
        {{fsSweep, fsbattlefury, fsaquatic}, "Aquatic, Battle Fury, Sweep"},
        {{}, ""},
        {{fsAttack, fsTC_Attack}, "Attack, Attack"},
        {{fsRetaliation}, "Magic Retaliation"},
        {{fsMagicConfusion, fsHits, fsmagicblast, fsTC_Gold},
         "Gold, Hits, Magic Blast, Magic Confusion"},
    };
    for (const StatSetCase& Case : Cases)
        EXPECT_EQ(StatSetToText(Case.Stats), Case.Want);
}

// The whole text must match apart from case; blanks are not trimmed. Anything unknown, the empty
// text included, falls back to rkUnique.
TEST(rvconsts, RankFromTextMatchesNamesIgnoringCase) {
    const struct {
        const char* Text;
        TRank Want;
    } Cases[] = {
        {"Weak", rkWeak},     {"wEAK", rkWeak},     {"STANDARD", rkStandard}, {"tough", rkTough},
        {"Unique", rkUnique}, {"Elite", rkUnique},  {"", rkUnique},           {" Tough", rkUnique},
        {"Tough ", rkUnique}, {"Toughs", rkUnique},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(RankFromText(Case.Text), Case.Want) << '"' << Case.Text << '"';
}

// As unknown text also gives rkUnique, a name that no longer matched would be noticed here for the
// other ranks but not for that one.
TEST(rvconsts, EveryRankNameReadsBackAsItsRank) {
    for (int Rank = 0; Rank < RankCount; ++Rank)
        EXPECT_EQ(RankFromText(RankNames[Rank]), Rank);
}

// Builds the expected mask with one bit per faction, so the order of the list does not matter and
// an empty list gives 0.
TFactionSet Bits(std::initializer_list<TFaction> Factions) {
    TFactionSet Set = 0;
    for (TFaction Faction : Factions)
        Set |= FactionBit(Faction);
    return Set;
}

// Empty text means no restriction and gives AllFactions, while text without a known name gives the
// faNone bit. An unknown second name is ignored: "Shyft,Free Cities" leaves Shyft alone. Case is
// ignored, but a blank inside the quotes or a missing closing quote spoils the name.
TEST(rvconsts, FactionsFromTextReadsOneOrTwoQuotedNames) {
    const struct {
        const char* Text;
        TFactionSet Want;
    } Cases[] = {
        {"", AllFactions},
        {"\"Atlantis Guild\"", Bits({faAtlantisGuild})},
        {"\"Black Powder Rebels,Necropolis Sect\"", Bits({faBlackPowderRebels, faNecropolisSect})},
        {"\"Necropolis Sect,Hero\"", Bits({faHero, faNecropolisSect})},
        {"\"Elemental League\",\"Atlantis Guild\"", Bits({faAtlantisGuild, faElementalLeague})},
        {"\"elemental league,SOLONAVI\"", Bits({faElementalLeague, faSolonavi})},
        {"Hero", Bits({faHero})},
        {"\"\"", Bits({faNone})},
        {"\"Free Cities\"", Bits({faNone})},
        {"Atlantis Guild", Bits({faNone})}, // unquoted, the blank splits the name
        {"\"Shyft,Free Cities\"", Bits({faShyft})},
        {"\"hero\"", Bits({faHero})},
        {"\"Hero \"", Bits({faNone})},
        {"\"Hero", Bits({faNone})},
        {"\"Hero\",\"\"", Bits({faHero})},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(FactionsFromText(Case.Text), Case.Want) << Case.Text;
    // 0x1FFF is the 13 lowest bits. 512 is 1 shifted left by 9, so faNone is a real bit inside
    // that mask and not an empty set.
    EXPECT_EQ(AllFactions, 0x1FFF);
    EXPECT_EQ(Bits({faNone}), 512);
}

TEST(rvconsts, EveryFactionNameReadsBackAsItsFaction) {
    for (int Faction = 0; Faction < FactionCount; ++Faction) {
        // The quotes are needed because an unquoted name is cut at its first blank.
        const std::string Quoted = "\"" + std::string(FactionNames[Faction]) + "\"";
        EXPECT_EQ(FactionsFromText(Quoted), FactionBit(static_cast<TFaction>(Faction))) << Quoted;
    }
}

// Any digit counts as exRebels, and letters count in upper case only. A leading blank is not
// skipped, so " R001" lands in exSpecial like the empty text.
TEST(rvconsts, ExpansionFromNumberLooksAtTheFirstCharacterOnly) {
    const struct {
        const char* Number;
        TExpansion Want;
    } Cases[] = {
        {"R001", exRebels},   {"101", exRebels},     {"0", exRebels},      {"9z", exRebels},
        {"L012", exLancers},  {"W100", exWhirlwind}, {"D007", exDungeons}, {"U055", exUnlimited},
        {"S160", exSinister}, {"*001a", exConquest}, {"C001", exConquest}, {"K016", exConquest},
        {"T100", exConquest}, {"V001", exConquest},  {"r001", exSpecial},  {"l012", exSpecial},
        {"X004", exSpecial},  {" R001", exSpecial},  {"", exSpecial},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ExpansionFromNumber(Case.Number), Case.Want) << '"' << Case.Number << '"';
}

// Only a dot after the last backslash or colon starts an extension: "v1.0\list" keeps its folder
// and gains .xml, while "Army 1.2" loses ".2". Of several dots the last one counts.
TEST(rvconsts, ListFileNameReplacesTheExtension) {
    const struct {
        const char* Name;
        const char* Want;
    } Cases[] = {
        {"My Army", "My Army.xml"},
        {"Army 1.2", "Army 1.xml"},
        {"old.xml", "old.xml"},
        {"a.b.c", "a.b.xml"},
        {"trailing.", "trailing.xml"},
        {"v1.0\\list", "v1.0\\list.xml"},
        {"v1.0:list", "v1.0:list.xml"},
        {"C:list.txt", "C:list.xml"},
        {"", ".xml"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ListFileName(Case.Name), Case.Want) << '"' << Case.Name << '"';
}

TEST(rvconsts, BoolToTextWritesLowerCaseWords) {
    EXPECT_EQ(BoolToText(true), "true");
    EXPECT_EQ(BoolToText(false), "false");
}

// ---- Tables ------------------------------------------------------------------------------

TEST(rvconsts, OnlyTheTreasureAttackAndDamageShareNamesWithTheClick) {
    // insert reports false for a repeated entry. The two treasure stats are left out of the loop
    // because they repeat earlier entries on purpose, and are compared with their partners below
    // it.
    std::set<std::string_view> Names, Keys;
    for (int Stat = 0; Stat < FigStatCount; ++Stat) {
        if (Stat == fsTC_Attack || Stat == fsTC_Damage)
            continue;
        EXPECT_TRUE(Names.insert(StatNames[Stat]).second) << StatNames[Stat];
        EXPECT_TRUE(Keys.insert(StatKeys[Stat]).second) << StatKeys[Stat];
    }
    EXPECT_EQ(StatNames[fsTC_Attack], StatNames[fsAttack]);
    EXPECT_EQ(StatNames[fsTC_Damage], StatNames[fsDamage]);
    EXPECT_EQ(StatKeys[fsTC_Attack], StatKeys[fsAttack]);
    EXPECT_EQ(StatKeys[fsTC_Damage], StatKeys[fsDamage]);
}

// Field is the position in FieldKeys and FieldCaptions, so moving a field there means changing
// these numbers. The trap range shares only its key with field 15; its caption is not compared.
TEST(rvconsts, CombatValuesUseTheFigureFieldKeysAndCaptions) {
    const struct {
        TFigStats Stat;
        int Field;
    } Shared[] = {{fsSpeed, 11}, {fsAttack, 12}, {fsDefense, 13}, {fsDamage, 14}};
    for (const auto& Pair : Shared) {
        EXPECT_EQ(StatKeys[Pair.Stat], FieldKeys[Pair.Field]);
        EXPECT_EQ(StatNames[Pair.Stat], FieldCaptions[Pair.Field]);
    }
    EXPECT_EQ(StatKeys[fsTC_TrapRange], FieldKeys[15]);
    EXPECT_EQ(std::set<std::string_view>(FieldKeys.begin(), FieldKeys.end()).size(),
              FieldKeys.size());
}

// The set must agree with the enumeration in both directions: all stats below FirstAbility are in
// it and none from there on, and the abilities run to the very end.
TEST(rvconsts, NumericStatsAreTheValuesBeforeTheAbilities) {
    for (int Stat = 0; Stat < FigStatCount; ++Stat)
        EXPECT_EQ(NumericStats.Contains(static_cast<TFigStats>(Stat)), Stat < FirstAbility)
            << StatNames[Stat];
    EXPECT_EQ(LastAbility, FigStatCount - 1);
}

// Each slot's abilities take the colours in table order; the image name is colour, slot and
// "circle" for the circle slots.
TEST(rvconsts, AbilityImagesNameColourAndSlot) {
    const struct {
        TFigStats First, Last;
        const char* Slot;
        bool Circle;
        int FirstColour;
    } Ranges[] = {
        {fshealing, fsmagichealing, "attack", false, 0},
        {fsberserk, fscommand, "damage", false, 1},
        {fscharge, fsbound, "move", false, 0},
        {fsbattlearmor, fsinvulnerability, "defense", false, 0},
        {fsVenom, fsSweep, "attack", true, 0},
        {fsDodge, fsLimitedInvisibility, "defense", true, 0},
        {fsForceMarch, fsRam, "move", true, 0},
        {fsPierce, fsMagicConfusion, "damage", true, 0},
    };
    int Next = FirstAbility; // the ranges follow each other without gap
    for (const auto& Range : Ranges) {
        // Stops the test at once, since one shifted range would make each later image name
        // mismatch as well.
        ASSERT_EQ(Range.First, Next);
        for (int Ability = Range.First; Ability <= Range.Last; ++Ability) {
            // The damage squares start at colour 1, so their second ability takes colour 1 + 1 =
            // 2. The at calls below throw if a range is longer than its list of colours.
            const int Colour = Range.FirstColour + Ability - Range.First;
            const std::string_view Word =
                Range.Circle ? CircleColours.at(Colour) : SquareColours.at(Colour);
            const std::string Want =
                std::string(Word) + Range.Slot + (Range.Circle ? "circle" : "") + "_jpg";
            EXPECT_EQ(AbilityImageNames[Ability - FirstAbility], Want) << StatNames[Ability];
        }
        Next = Range.Last + 1;
    }
    // Together with the check at the start of each range, this proves that every ability was
    // compared exactly once.
    EXPECT_EQ(Next, LastAbility + 1);
}

// Printable Windows-1252: no control characters and none of the five bytes the code page leaves
// undefined.
bool IsPrintableAnsi(char C) {
    // Where char is signed, bytes from 0x80 up would be negative and fall under the control
    // character test without this cast.
    const auto Byte = static_cast<unsigned char>(C);
    if (Byte < 0x20 || Byte == 0x7F)
        return false;
    return Byte != 0x81 && Byte != 0x8D && Byte != 0x8F && Byte != 0x90 && Byte != 0x9D;
}

// Returns a description instead of a bool so that a failed comparison shows the place, such as
// "byte 10 at offset 3". An empty result means that all bytes passed.
std::string FirstUnprintable(std::string_view Text) {
    for (size_t Index = 0; Index < Text.size(); ++Index)
        if (!IsPrintableAnsi(Text[Index]))
            return "byte " + std::to_string(static_cast<unsigned char>(Text[Index])) +
                   " at offset " + std::to_string(Index);
    return "";
}

TEST(rvconsts, RulesTextsAreOneParagraphAndTheEditionsDiffer) {
    // Shared by both editions and all abilities, so a text copied from one edition to the other or
    // between two abilities is caught.
    std::set<std::string_view> Seen;
    for (int Index = 0; Index < AbilityCount; ++Index) {
        SCOPED_TRACE(StatNames[FirstAbility + Index]);
        for (std::string_view Rules : {RulesRebels[Index], RulesDungeons[Index]}) {
            EXPECT_GE(Rules.size(), 50u);
            EXPECT_LE(Rules.size(), 1000u);
            EXPECT_EQ(FirstUnprintable(Rules), ""); // also rules out CR and LF
            EXPECT_NE(Rules.front(), ' ');
            EXPECT_NE(Rules.back(), ' ');
            EXPECT_TRUE(Seen.insert(Rules).second) << "the same text stands twice";
        }
    }
}

// Yields at least one entry, even for empty text. A break at the end adds an empty last entry, so
// the caller's check for empty paragraphs also rejects a trailing break or a blank line.
std::vector<std::string_view> Paragraphs(std::string_view Text) {
    std::vector<std::string_view> Result;
    for (size_t Break = Text.find("\r\n"); Break != std::string_view::npos;
         Break = Text.find("\r\n")) {
        Result.push_back(Text.substr(0, Break));
        // Skips the CR and the LF together.
        Text.remove_prefix(Break + 2);
    }
    Result.push_back(Text);
    return Result;
}

TEST(rvconsts, FactionInfoStartsWithTheNameAndDescribesThePlay) {
    for (int Faction = 0; Faction < FactionCount; ++Faction) {
        const std::string_view Info = FactionInfo[Faction];
        SCOPED_TRACE(FactionNames[Faction]);
        // These two have no description and must stay empty, so the checks of header and length do
        // not apply to them.
        if (Faction == faMageSpawn || Faction == faNone) {
            EXPECT_EQ(Info, "");
            continue;
        }
        const std::string Header = std::string(FactionNames[Faction]) + ":\r\n";
        // Must stop the test on failure: substr throws when the text is shorter than the header.
        ASSERT_TRUE(Info.starts_with(Header));
        const std::string_view Body = Info.substr(Header.size());
        EXPECT_GE(Body.size(), 400u);
        EXPECT_LE(Body.size(), 1400u);
        for (std::string_view Paragraph : Paragraphs(Body)) {
            EXPECT_FALSE(Paragraph.empty());
            EXPECT_EQ(FirstUnprintable(Paragraph), ""); // no lone CR or LF either
        }
    }
}

} // namespace
