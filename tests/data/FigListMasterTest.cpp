/*
 * Builds master lists from small XML texts and checks the figures that come out: names, points,
 * clicks, merged fields and the versions derived from an entry. The MasterBuild fixture feeds
 * GameText() to a new TFigListMaster for each test, while Find() and LinesOf() turn figures and
 * lists into values the matchers can compare. The MasterBuildOnce tests bring their own data for
 * single entries, empty data and the order of parts. Building a list also fills the registry that
 * RegisteredFigure() reads, so the latest build decides what is registered. Broken values are
 * checked last, against the exact messages they raise.
 */
#include "data/FigListMaster.h"

#include "MasterText.h"
#include "data/Exceptions.h"
#include "data/FigureRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;
using testing::UnorderedElementsAre;

std::vector<std::string> LinesOf(const IStringListPtr& List) {
    std::vector<std::string> Lines;
    // A null list skips the loop and gives an empty vector, the same result as an empty list. A
    // test that cares which of the two it got compares the pointer with nullptr itself, as the
    // R041 check does.
    for (int Index = 0; List && Index < List->GetCount(); ++Index)
        Lines.push_back(List->GetString(Index));
    return Lines;
}

// One of each kind of entry the build treats apart, in no particular order.
std::string GameText() {
    // Several entries stand for one rule each. "003" has no letter and is registered as R003, R050
    // comes twice so that the later one can win, and the last entry has no num and must not be
    // registered. The dragon and Sky-Barge parts have no sculpt attribute and are still joined to
    // V005 and V009, so a shared sculpt is not needed to form a group.
    return MasterText(
        FigEntry(R"(num="R040" name="Maren Ashgrove" faction="Hero" points="144" L1="94" )"
                 R"(L2="108" L3="122" L4="137")",
                 6) +
        FigEntry(R"(num="R041" name="Tobiah Vance" faction="Hero,Atlantis Guild" L1="1" )"
                 R"(L2="2" L3="3" L4="4")",
                 6) +
        FigEntry(R"(num="003" name="Lorekeeper Elder" sculpt="R001")", 3) +
        FigEntry(R"(num="R001" name="Guild Lorekeeper" rank="Weak" points="31")", 5) +
        FigEntry(R"(num="R002" name="Guild Lorekeeper" rank="Standard" sculpt="R001")", 5) +
        FigEntry(R"(num="T101" name="Vharnok" points="302" mature="226" young="151")", 8) +
        FigEntry(R"(num="T001" name="Iron Bombard" points="134" light="94")", 4) +
        FigEntry(R"(num="C001" name="Gatehouse of Varn" points="39" light="27")", 4) +
        // a multi-base figure: body and three further parts
        FigEntry(R"(num="V001" name="War Wagon" points="169" range="0")", 3, 6) +
        FigEntry(R"(num="V002" name="War Wagon Port" sculpt="V001" range="8" rangedtargets="2")", 3,
                 2) +
        FigEntry(R"(num="V003" name="War Wagon Starboard" sculpt="V001")", 4, 3,
                 R"(battlefury="true")") +
        FigEntry(R"(num="V004" name="War Wagon Rear" sculpt="V001")", 3, 1) +
        // a dragon: ages for each part; the tail gives no young points
        FigEntry(R"(num="V005" name="Ember Dragon" points="220" mature="165" young="110")", 6) +
        FigEntry(R"(num="V006" name="Ember Dragon Left Wing" mature="121" young="80")", 6) +
        FigEntry(R"(num="V007" name="Ember Dragon Right Wing" mature="121" young="80")", 6) +
        FigEntry(R"(num="V008" name="Ember Dragon Tail" mature="104")", 6) +
        // a multi-base figure with " Lite" parts
        FigEntry(R"(num="V009" name="Sky-Barge" points="163" light="114")", 4, 5) +
        FigEntry(R"(num="V010" name="Sky-Barge Rail" light="120")", 4, 4) +
        R"(<fig num="D101 Chest" name="Iron-Banded Coffer">)"
        R"(<stats hits="0" traptype="H" range="0"/><stats hits="1" traptype="T" range="7"/>)"
        R"(</fig>)" +
        FigEntry(R"(num="R050" name="First")", 2) + FigEntry(R"(num="R050" name="Second")", 3) +
        FigEntry(R"(name="Nameless")", 2));
}

class MasterBuild : public testing::Test {
protected:
    // A missing figure fails the test that asked for it rather than handing it a null.
    IFigurePtr Find(const std::string& Number) const {
        if (IFigurePtr Figure = Master.FindByNumber(Number))
            return Figure;
        throw std::runtime_error("no figure " + Number);
    }
    std::vector<std::string> RegistryWalk() const {
        std::vector<std::string> Numbers;
        // HighIndex() is the last valid index and not a count, so the loop includes it. FigureAt()
        // gives null past the end, and the dereference below relies on these bounds.
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
            Numbers.push_back(Master.FigureAt(Index)->GetNumber());
        return Numbers;
    }

    // GoogleTest makes a new fixture object for each test, so the whole build runs again and no
    // test works on figures left by another.
    TFigListMaster Master{GameText()};
};

TEST_F(MasterBuild, RegistersEveryFigureAndDerivedVariantInSortedOrder) {
    // The further parts V002 to V004, V006 to V008 and V010 are missing here, and so are their
    // ages and Lite versions, although FindByNumber() still finds them. A number with a suffix
    // sorts right after its base number.
    EXPECT_THAT(RegistryWalk(),
                ElementsAre("C001", "C001 Lite", "D101 Chest", "R001", "R002", "R003", "R040",
                            "R040 L1", "R040 L2", "R040 L3", "R040 L4", "R041", "R050", "T001",
                            "T001 Lite", "T101", "T101 Mature", "T101 Young", "V001", "V005",
                            "V005 Mature", "V005 Young", "V009", "V009 Lite"));
    EXPECT_EQ(Master.FigureCount(), 24);
    for (int Index = 0; Index < Master.FigureCount(); ++Index)
        EXPECT_EQ(Master.QuantityAt(Index), 1) << Index;
}

TEST_F(MasterBuild, LaterEntryOfTheSameNumberWins) {
    // The two R050 entries have 2 and 3 clicks, so the count shows that the later entry replaced
    // more than the name.
    EXPECT_EQ(Find("R050")->GetName(), "Second");
    EXPECT_EQ(Find("R050")->GetClickCount(), 3);
}

TEST_F(MasterBuild, HeroGetsItsFourLevels) {
    // Each level starts one click further into the hero's six: level 4 at index 1 with five clicks
    // left, down to level 1 at index 4 with two left. The full figure keeps the points attribute,
    // and the levels take theirs from L1 to L4.
    const struct {
        const char* Number;
        const char* Name;
        int Level;
        int Clicks;
        int Points;
    } Levels[] = {{"R040", "Maren Ashgrove", 5, 6, 144},
                  {"R040 L4", "Maren Ashgrove Level 4", 4, 5, 137},
                  {"R040 L3", "Maren Ashgrove Level 3", 3, 4, 122},
                  {"R040 L2", "Maren Ashgrove Level 2", 2, 3, 108},
                  {"R040 L1", "Maren Ashgrove Level 1", 1, 2, 94}};
    for (const auto& Want : Levels) {
        const IFigurePtr Figure = Find(Want.Number);
        EXPECT_EQ(Figure->GetName(), Want.Name);
        EXPECT_EQ(Figure->GetLevel(), Want.Level) << Want.Number;
        EXPECT_EQ(Figure->GetClickCount(), Want.Clicks) << Want.Number;
        EXPECT_EQ(Figure->GetPoints(), Want.Points) << Want.Number;
        // A level begins in the middle of the hero's clicks, yet its own first click has to read
        // as 0 hits.
        EXPECT_EQ(Figure->GetStat(0, fsHits), "0") << Want.Number;
        // Level 5 is the hero itself, which is no variant and has an empty base number.
        const bool IsLevel = Want.Level != 5;
        EXPECT_EQ(Figure->IsVariant(), IsLevel) << Want.Number;
        EXPECT_EQ(Figure->GetBaseNumber(), IsLevel ? "R040" : "") << Want.Number;
    }
    // The variants run from level 4 down to level 1, the reverse of their order in the registry.
    EXPECT_THAT(LinesOf(Find("R040")->GetVariants()),
                ElementsAre("R040 L4", "R040 L3", "R040 L2", "R040 L1"));
    // R041 has L1 to L4 as well, but its faction is "Hero,Atlantis Guild" and not "Hero" alone. No
    // levels are made, and the variant list is null rather than empty.
    EXPECT_EQ(Find("R041")->GetVariants(), nullptr);
}

TEST_F(MasterBuild, DerivesAgesAndLiteVersions) {
    // The ages of Vharnok start at indexes 3 and 6 of its eight clicks, which leaves five and two.
    // The Lite versions start at index 2 of four and keep two. The version goes in front of the
    // name but behind the number.
    const struct {
        const char* Number;
        const char* Name;
        int Clicks;
        int Points;
    } Variants[] = {{"T101 Mature", "Mature Vharnok", 5, 226},
                    {"T101 Young", "Young Vharnok", 2, 151},
                    {"T001 Lite", "Light Iron Bombard", 2, 94},
                    {"C001 Lite", "Light Gatehouse of Varn", 2, 27}};
    for (const auto& Want : Variants) {
        const IFigurePtr Figure = Find(Want.Number);
        EXPECT_EQ(Figure->GetName(), Want.Name);
        EXPECT_EQ(Figure->GetClickCount(), Want.Clicks) << Want.Number;
        EXPECT_EQ(Figure->GetPoints(), Want.Points) << Want.Number;
        // Ages and Lite versions have no level, which reads as -1 and not as 0.
        EXPECT_EQ(Figure->GetLevel(), -1) << Want.Number;
        EXPECT_TRUE(Figure->IsVariant()) << Want.Number;
    }
    EXPECT_THAT(LinesOf(Find("T101")->GetVariants()), ElementsAre("T101 Mature", "T101 Young"));
    EXPECT_THAT(LinesOf(Find("C001")->GetVariants()), ElementsAre("C001 Lite"));
}

TEST_F(MasterBuild, MultiBasePartsAreReachableUnderTheirPartKeys) {
    const struct {
        const char* Key;
        const char* Name;
        int Clicks;
    } Parts[] = {{"V002", "War Wagon Port", 3},
                 {"V003", "War Wagon Starboard", 4},
                 {"V004", "War Wagon Rear", 3},
                 {"V006", "Ember Dragon Left Wing", 6}};
    for (const auto& Want : Parts) {
        const IFigurePtr Part = Find(Want.Key);
        EXPECT_EQ(Part->GetName(), Want.Name);
        EXPECT_EQ(Part->GetClickCount(), Want.Clicks) << Want.Key;
        EXPECT_FALSE(Part->IsVariant()) << Want.Key;
        EXPECT_EQ(Part->GetLevel(), -1) << Want.Key;
    }
    // every part carries its group's head number
    EXPECT_EQ(Find("V003")->GetNumber(), "V001");
    EXPECT_EQ(Find("V006")->GetNumber(), "V005");
    // The registry holds the head of a group and not its further parts, so a part key works
    // through the master list but not here. V011 is a number that no entry uses.
    EXPECT_EQ(RegisteredFigure("V002"), nullptr);
    EXPECT_EQ(Master.FindByNumber("V011"), nullptr);
}

// The first part stands for the whole figure: it takes the largest values of all parts, the sum
// of their speeds and all their abilities, while each part keeps its own.
TEST_F(MasterBuild, FirstPartOfAGroupCarriesTheWholeFigure) {
    const IFigurePtr Whole = Find("V001");
    EXPECT_EQ(Whole->GetName(), "War Wagon");
    // Field 9 takes the largest click count, 4 from V003. Field 11 adds the speeds to 6 + 2 + 3 +
    // 1 = 12. Fields 15 and 17 take the range 8 and the two targets of V002.
    EXPECT_EQ(Whole->GetField(9), "4");
    EXPECT_EQ(Whole->GetField(11), std::to_string(6 + 2 + 3 + 1));
    EXPECT_EQ(Whole->GetField(15), "8");
    EXPECT_EQ(Whole->GetField(17), "2");
    EXPECT_TRUE(Whole->GetAllAbilities().Contains(fsbattlefury));
    // The merge leaves the clicks alone: V001 keeps its own three although field 9 says 4.
    EXPECT_EQ(Whole->GetClickCount(), 3);

    const IFigurePtr Port = Find("V002");
    EXPECT_EQ(Port->GetField(11), "2");
    EXPECT_FALSE(Port->GetAllAbilities().Contains(fsbattlefury));
}

TEST_F(MasterBuild, DragonPartsGetMatureAndYoungVersions) {
    const IFigurePtr Dragon = Find("V005");
    EXPECT_EQ(Dragon->GetName(), "Ember Dragon");
    // The head lists the ages of all its parts and not just its own. The matcher accepts them in
    // any order.
    EXPECT_THAT(LinesOf(Dragon->GetVariants()),
                UnorderedElementsAre("V005 Mature", "V005 Young", "V006 Mature", "V006 Young",
                                     "V007 Mature", "V007 Young", "V008 Mature", "V008 Young"));
    // Mature starts at index 2 and Young at index 4 of the six clicks, which leaves four and two.
    // V008 has no young attribute, so its Young version exists with 0 points instead of failing
    // the build.
    const struct {
        const char* Key;
        const char* Name;
        int Clicks;
        int Points;
    } Ages[] = {{"V005 Mature", "Mature Ember Dragon", 4, 165},
                {"V005 Young", "Young Ember Dragon", 2, 110},
                {"V007 Young", "Young Ember Dragon Right Wing", 2, 80},
                {"V008 Mature", "Mature Ember Dragon Tail", 4, 104},
                {"V008 Young", "Young Ember Dragon Tail", 2, 0}};
    for (const auto& Want : Ages) {
        const IFigurePtr Age = Find(Want.Key);
        // An age of a part reports its own key, unlike the part itself: V006 answers V005, but
        // V007 Young answers "V007 Young" and names V005 as its base.
        EXPECT_EQ(Age->GetNumber(), Want.Key);
        EXPECT_EQ(Age->GetName(), Want.Name);
        EXPECT_EQ(Age->GetClickCount(), Want.Clicks) << Want.Key;
        EXPECT_EQ(Age->GetPoints(), Want.Points) << Want.Key;
        EXPECT_EQ(Age->GetBaseNumber(), "V005") << Want.Key;
        EXPECT_TRUE(Age->IsVariant()) << Want.Key;
    }
    // each age of the whole figure sums the speeds of the same age of all four parts
    EXPECT_EQ(Find("V005 Young")->GetField(11), std::to_string(4 * (8 - 4)));
}

TEST_F(MasterBuild, LitePartsOfAMultiBaseFigure) {
    EXPECT_THAT(LinesOf(Find("V009")->GetVariants()), ElementsAre("V009 Lite", "V010 Lite"));
    const IFigurePtr RailLite = Find("V010 Lite");
    EXPECT_EQ(RailLite->GetName(), "Light Sky-Barge Rail");
    EXPECT_EQ(RailLite->GetPoints(), 120);
    EXPECT_EQ(RailLite->GetClickCount(), 2);
    // Both Lite versions start at index 2, where the speed has fallen by two: 5 becomes 3 and 4
    // becomes 2, together 5.
    EXPECT_EQ(Find("V009 Lite")->GetField(11), std::to_string((5 - 2) + (4 - 2)));
}

TEST_F(MasterBuild, TreasureChestIsAnOrdinaryFigure) {
    // The suffix " Chest" belongs to the number in the data and, unlike " Lite", marks no variant.
    // Field 17 held the ranged targets of the war wagon, but for a chest it reads "Hero". The
    // range 7 stands in the second click, so the first click alone does not decide it.
    const IFigurePtr Chest = Find("D101 Chest");
    EXPECT_EQ(Chest->GetKind(), fkTreasureChest);
    EXPECT_EQ(Chest->GetField(17), "Hero");
    EXPECT_EQ(Chest->GetField(15), "7");
    EXPECT_EQ(Chest->GetVariants(), nullptr);
}

TEST_F(MasterBuild, SculptSharersAreListedWithTheirSculpt) {
    // R003 is the entry written as "003". The figure that owns the sculpt is in its own list, and
    // R040, which nobody shares with, lists just itself.
    EXPECT_THAT(LinesOf(Find("R001")->GetSculptSharers()), ElementsAre("R001", "R002", "R003"));
    EXPECT_THAT(LinesOf(Find("R040")->GetSculptSharers()), ElementsAre("R040"));
    // variants are not sharers, and the parts name the group's head
    EXPECT_THAT(LinesOf(Find("R040 L2")->GetSculptSharers()), ElementsAre());
    EXPECT_THAT(LinesOf(Find("V001")->GetSculptSharers()), ElementsAre("V001"));
}

TEST(MasterBuildOnce, OneOrdinaryEntrySharesItsOwnSculpt) {
    const TFigListMaster Master(MasterText(FigEntry(R"(num="R001" name="Guild Lorekeeper")", 5)));
    ASSERT_EQ(Master.FigureCount(), 1);
    // The entry has no sculpt attribute, so the figure counts as its own sculpt.
    EXPECT_THAT(LinesOf(Master.FigureAt(0)->GetSculptSharers()), ElementsAre("R001"));
    EXPECT_EQ(Master.FigureAt(1), nullptr);
    EXPECT_EQ(Master.GetFileName(), "master.xml");
}

TEST(MasterBuildOnce, ANewBuildReplacesTheRegistry) {
    // First is still alive when Second is built, which shows that the registry follows the latest
    // build and not the lifetime of a list.
    const TFigListMaster First(GameText());
    const TFigListMaster Second(MasterText(FigEntry(R"(num="W014" name="Warden")", 2)));
    EXPECT_EQ(Second.FigureCount(), 1);
    EXPECT_EQ(RegisteredFigure("R001"), nullptr);
    EXPECT_NE(RegisteredFigure("W014"), nullptr);
}

TEST(MasterBuildOnce, EmptyMasterDataGivesAnEmptyList) {
    const TFigListMaster Master("<?xml version=\"1.0\"?><master/>");
    EXPECT_EQ(Master.FigureCount(), 0);
    EXPECT_EQ(Master.HighIndex(), -1);
    EXPECT_EQ(Master.Serialize()->GetText(), "<army/>\r\n");
}

// The four parts of one multi-base figure with " Lite" versions; the speeds of their first clicks
// are 6, 5, 4 and 3, the stern has the most clicks.
const std::string BargeParts[] = {
    FigEntry(R"(num="V001" name="Barge" points="160" light="110")", 4, 6),
    FigEntry(R"(num="V002" name="Barge Port" sculpt="V001" light="30" range="8" )"
             R"(rangedtargets="2")",
             4, 5),
    FigEntry(R"(num="V003" name="Barge Stern" sculpt="V001" light="30")", 5, 4,
             R"(battlefury="true")"),
    FigEntry(R"(num="V004" name="Barge Bow" sculpt="V001" light="30")", 4, 3),
};

std::string BargeInOrder(const std::vector<int>& Order) {
    // Order holds indexes into BargeParts, so it can leave parts out or repeat them. Nothing
    // checks that they lie in 0 to 3.
    std::string Entries;
    for (int Part : Order)
        Entries += BargeParts[Part];
    return MasterText(Entries);
}

TEST(MasterBuildOnce, MultiBaseMergeDoesNotDependOnTheOrderOfTheEntries) {
    // The orders put the head V001 first, last and second. The outer vector is a temporary, and
    // the range-based for keeps it alive for the whole loop.
    for (const std::vector<int>& Order :
         std::vector<std::vector<int>>{{0, 1, 2, 3}, {3, 2, 1, 0}, {1, 0, 3, 2}, {2, 3, 1, 0}}) {
        SCOPED_TRACE(BargeInOrder(Order).substr(0, 60));
        const TFigListMaster Master(BargeInOrder(Order));
        const IFigurePtr Whole = Master.FindByNumber("V001");
        const IFigurePtr Lite = Master.FindByNumber("V001 Lite");
        ASSERT_TRUE(Whole && Lite);
        EXPECT_EQ(Whole->GetName(), "Barge");
        EXPECT_EQ(Whole->GetField(fiLife), "5");
        EXPECT_EQ(Whole->GetField(fiSpeed), std::to_string(6 + 5 + 4 + 3));
        EXPECT_EQ(Whole->GetField(fiRange), "8");
        EXPECT_EQ(Whole->GetField(fiRangedTargets), "2");
        EXPECT_TRUE(Whole->GetAllAbilities().Contains(fsbattlefury));
        // Each part's Lite version starts at index 2, so the speeds 6, 5, 4 and 3 become 4, 3, 2
        // and 1. That holds for the stern too: its fifth click adds to the end and does not move
        // the start.
        EXPECT_EQ(Lite->GetField(fiSpeed), std::to_string(4 + 3 + 2 + 1));
        EXPECT_THAT(LinesOf(Whole->GetVariants()),
                    UnorderedElementsAre("V001 Lite", "V002 Lite", "V003 Lite", "V004 Lite"));
        // The stern keeps its own speed 4 beside the merged 18, so the sum must not be written
        // back into a part.
        EXPECT_EQ(Master.FindByNumber("V003")->GetField(fiSpeed), "4");
    }
}

TEST(MasterBuildOnce, APartRepeatedInTheDataIsMergedOnce) {
    // Port comes both before and after the head. Adding it twice would give 6 + 5 + 5 = 16 instead
    // of 11.
    const TFigListMaster Master(BargeInOrder({1, 0, 1}));
    EXPECT_EQ(Master.FindByNumber("V001")->GetField(fiSpeed), std::to_string(6 + 5));
}

struct BrokenEntry {
    const char* Name;
    std::string Entries;
    const char* Message;
};

// GoogleTest finds this overload by the type's namespace and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const BrokenEntry& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class MasterBuildError : public testing::TestWithParam<BrokenEntry> {};

TEST_P(MasterBuildError, NamesTheFigureTheValueBelongsTo) {
    const std::string Text =
        MasterText(FigEntry(R"(num="R001" name="Guild Lorekeeper")", 5) + GetParam().Entries);
    // The build runs in the constructor, so making the object is the whole call under test. StrEq
    // compares the entire message, with the figure number in front.
    EXPECT_THAT([&] { TFigListMaster Master(Text); },
                ThrowsMessage<Exception>(StrEq(GetParam().Message)));
}

// A titan without young points fails here, while the dragon tail in GameText() gets 0 for the same
// gap. The hero has three clicks, indexes 0 to 2, but level 1 starts at index 4, the index in the
// message. In the last case the error names V002 itself and not the head V001 that its group
// reports. The case names become test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    BadValues, MasterBuildError,
    testing::Values(
        BrokenEntry{"CastleWithoutLitePoints",
                    R"(<fig num="C001" name="Gate"><stats/><stats/></fig>)",
                    "Figure C001: '' is not a valid integer value"},
        BrokenEntry{"WarMachineWithWordForPoints",
                    R"(<fig num="T002" name="Ballista" light="many"><stats/><stats/></fig>)",
                    "Figure T002: 'many' is not a valid integer value"},
        BrokenEntry{"TitanWithoutYoungPoints",
                    R"(<fig num="T102" name="Titan" mature="237"><stats/><stats/><stats/>)"
                    R"(<stats/><stats/><stats/></fig>)",
                    "Figure T102: '' is not a valid integer value"},
        BrokenEntry{"HeroLevelWithWordForPoints",
                    R"(<fig num="R040" name="Hero" faction="Hero" L1="1" L2="2" L3="x" L4="4">)"
                    R"(<stats/><stats/><stats/><stats/><stats/></fig>)",
                    "Figure R040: 'x' is not a valid integer value"},
        BrokenEntry{"MultiBaseLiteWithBadPoints",
                    R"(<fig num="V001" name="Barge" light="1 1"><stats/><stats/></fig>)",
                    "Figure V001: '1 1' is not a valid integer value"},
        BrokenEntry{"HeroWithTooFewClicksForItsLevels",
                    FigEntry(R"(num="R040" name="Hero" faction="Hero" L1="1" L2="2" L3="3" )"
                             R"(L4="4")",
                             3),
                    "Figure R040: List index out of bounds (4)"},
        BrokenEntry{"BadValueInTheFirstPartOfAGroup",
                    FigEntry(R"(num="V001" name="Barge" range="far")", 2) +
                        FigEntry(R"(num="V002" name="Barge Port")", 2),
                    "Figure V001: 'far' is not a valid integer value"},
        BrokenEntry{"BadValueInAFurtherPartBeforeItsGroup",
                    FigEntry(R"(num="V002" name="Barge Port" range="x")", 2) +
                        FigEntry(R"(num="V001" name="Barge")", 2),
                    "Figure V002: 'x' is not a valid integer value"}),
    [](const testing::TestParamInfo<BrokenEntry>& Case) { return std::string(Case.param.Name); });

} // namespace
