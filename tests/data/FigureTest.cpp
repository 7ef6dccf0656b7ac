/*
 * Builds figures from short XML entries and checks what they report as text fields, typed values
 * and clicks of the dial. FigureFrom parses an entry and passes its first element to NewFigure,
 * and Field then reads a value by its key. Later tests change figures through the setters,
 * StartAtClick, Clone and Combine, and check which derived values follow and which objects stay
 * untouched. The last tests need other figures to look up, so their fixture replaces the master
 * text behind the global game and puts the global state back afterwards.
 */
#include "data/Figure.h"

#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/Game.h"
#include "data/XmlTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

// The document handle is local and released on return, so a figure cannot count on its caller to
// keep the XML tree alive. The entry must be the first child of the document node.
IFigurePtr FigureFrom(const std::string& EntryText) {
    const auto Document = ParseXmlText(EntryText);
    return NewFigure(FirstChild(Document->Node()));
}

// Turns a key into the position that GetField expects. A key missing from FieldKeys gives one past
// the last position, so a misspelt key does not fail here but in the call that uses the index.
int FieldIndex(std::string_view Key) {
    return static_cast<int>(std::find(FieldKeys.begin(), FieldKeys.end(), Key) - FieldKeys.begin());
}

std::string Field(const IFigure& Figure, std::string_view Key) {
    return Figure.GetField(FieldIndex(Key));
}

// Six clicks falling from 6 to 1 in every value; Charge on the first two.
const char* const SixClicks = R"(<fig num="R010" name="Falling">
  <stats hits="0" speed="6" attack="6" defense="16" damage="6" charge="true"/>
  <stats hits="1" speed="5" attack="5" defense="15" damage="5" charge="true"/>
  <stats hits="2" speed="4" attack="4" defense="14" damage="4" healing="true"/>
  <stats hits="3" speed="3" attack="3" defense="13" damage="3"/>
  <stats hits="4" speed="2" attack="2" defense="12" damage="2"/>
  <stats hits="5" speed="1" attack="1" defense="11" damage="1"/>
</fig>)";

// One row of the field table: the entry to parse, the key to read and the exact text expected.
// Want is compared as text, so spaces and number formats count.
struct FieldCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique in the table and made
    // of letters, digits or underscores.
    const char* Name;
    const char* Entry;
    const char* Key;
    const char* Want;
};

// GoogleTest finds this overload through the namespace of FieldCase, so the two must stay
// together. Without it a failing case would be shown as raw bytes instead of its key and entry.
void PrintTo(const FieldCase& Case, std::ostream* Out) {
    *Out << Case.Key << " of " << Case.Entry;
}

// Holds no state of its own; it exists to carry the parameter, so that each row runs and fails as
// a separate test.
class FigureField : public testing::TestWithParam<FieldCase> {};

TEST_P(FigureField, IsReadAndDerivedFromTheEntry) {
    const IFigurePtr Figure = FigureFrom(GetParam().Entry);
    EXPECT_EQ(Field(*Figure, GetParam().Key), GetParam().Want);
}

// Speed is doubled click by click before the largest is taken: 6 with charge gives 12, which beats
// the plain 7 of the next click, and 5 with bound gives 10. Attributes on the entry itself do not
// stand in for clicks, so an entry with speed="9" but no stats elements has speed 0. For damage,
// "$3" is read as a number and written back as "3", while text that is no number counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Entries, FigureField,
    testing::Values(
        FieldCase{"NumberGetsItsLetter", R"(<fig num="001"/>)", "num", "R001"},
        FieldCase{"ReleaseOfABareNumber", R"(<fig num="001"/>)", "release", "Rebels"},
        FieldCase{"ReleaseFromTheLetter", R"(<fig num="D101 Chest"/>)", "release", "Dungeons"},
        FieldCase{"NameChildElementWins",
                  R"(<fig num="R1" name="Attribute"><name>Child</name></fig>)", "name", "Child"},
        FieldCase{"RankIgnoresCase", R"(<fig num="R1" rank="tough"/>)", "rank", "Tough"},
        FieldCase{"RankEliteIsUnique", R"(<fig num="R1" rank="Elite"/>)", "rank", "Unique"},
        FieldCase{"RankDefaultsToUnique", R"(<fig num="R1"/>)", "rank", "Unique"},
        FieldCase{"RarityDefaultsToSeven", R"(<fig num="R1"/>)", "rarity", "7"},
        FieldCase{"RarityAsGiven", R"(<fig num="R1" rarity="3"/>)", "rarity", "3"},
        FieldCase{"ExplosiveYes", R"(<fig num="R1" explosive="Yes"/>)", "explosive", "true"},
        FieldCase{"ExplosiveTrue", R"(<fig num="R1" explosive="true"/>)", "explosive", "true"},
        FieldCase{"ExplosiveNo", R"(<fig num="R1" explosive="no"/>)", "explosive", "false"},
        FieldCase{"ExplosiveDefaultsToFalse", R"(<fig num="R1"/>)", "explosive", "false"},
        // the attribute is ignored: life is the number of clicks
        FieldCase{"LifeCountsTheClicks", R"(<fig num="R1" life="12"><stats/><stats/></fig>)",
                  "life", "2"},
        FieldCase{"LifeWithoutClicks", R"(<fig num="R1" life="12"/>)", "life", "0"},
        FieldCase{"SpeedAttributeIgnored", R"(<fig num="R1" speed="9" attack="9"/>)", "speed", "0"},
        FieldCase{"AttackAttributeIgnored", R"(<fig num="R1" speed="9" attack="9"/>)", "attack",
                  "0"},
        FieldCase{"AbilitiesAttributeIgnored", R"(<fig num="R1" abilities="Flight"/>)", "abilities",
                  ""},
        FieldCase{"Level", R"(<fig num="R1" level="3" minrange="2" arc="90"/>)", "level", "3"},
        FieldCase{"MinRange", R"(<fig num="R1" level="3" minrange="2" arc="90"/>)", "minrange",
                  "2"},
        FieldCase{"PointsOnlyFromTheirAttribute", R"(<fig num="R1" ancient="40" realmscode="x"/>)",
                  "points", ""},
        // Charge and Bound double the speed of their click
        FieldCase{"ChargeDoublesSpeed",
                  R"(<fig num="R1"><stats speed="6" charge="true"/><stats speed="7"/></fig>)",
                  "speed", "12"},
        FieldCase{"BoundDoublesSpeed",
                  R"(<fig num="R1"><stats speed="5" bound="x"/><stats speed="7"/></fig>)", "speed",
                  "10"},
        FieldCase{"FlightLeavesSpeedAsItIs",
                  R"(<fig num="R1"><stats speed="6"/><stats speed="7" flight="true"/></fig>)",
                  "speed", "7"},
        // attack and defense keep the click's text, damage and speed are written as decimals
        FieldCase{"AttackKeepsTheFirstClicksText",
                  R"(<fig num="R1"><stats attack="$A"/><stats attack="9"/></fig>)", "attack", "$A"},
        FieldCase{"DefenseKeepsItsText", R"(<fig num="R1"><stats defense=" 17"/></fig>)", "defense",
                  " 17"},
        FieldCase{"DamageWrittenAsDecimal",
                  R"(<fig num="R1"><stats damage="$3"/><stats damage="2"/></fig>)", "damage", "3"},
        FieldCase{"DamageThatIsNoNumber", R"(<fig num="R1"><stats damage="many"/></fig>)", "damage",
                  "0"},
        // chest values raise the entry's own
        FieldCase{"ChestRangeRaisedByAClick",
                  R"(<fig num="D1 Chest" range="2"><stats range="5"/><stats range="4"/></fig>)",
                  "range", "5"},
        FieldCase{"ChestRangeKeptWhenHigher",
                  R"(<fig num="D1 Chest" range="6"><stats range="5"/></fig>)", "range", "6"},
        FieldCase{"ChestMageSpawnPoints",
                  R"(<fig num="D1 Chest"><stats mspoints="30"/><stats mspoints="45"/></fig>)",
                  "magespawnpoints", "45"},
        FieldCase{"ChestMageSpawnCount",
                  R"(<fig num="D1 Chest" magespawncount="1"><stats magespawn="2"/></fig>)",
                  "magespawncount", "2"},
        // trap kinds: a ranged trap wins, a hero trap keeps its place before a tile trap
        FieldCase{"HeroTrapBeforeTileTrap",
                  R"(<fig num="D1 Chest"><stats traptype="H"/><stats traptype="T"/></fig>)",
                  "rangedtargets", "Hero"},
        FieldCase{"TileTrapBeforeHeroTrap",
                  R"(<fig num="D1 Chest"><stats traptype="T"/><stats traptype="H"/></fig>)",
                  "rangedtargets", "Tile"},
        FieldCase{"RangedTrapAfterHeroTrap",
                  R"(<fig num="D1 Chest"><stats traptype="H"/><stats traptype="R"/></fig>)",
                  "rangedtargets", "Ranged"},
        FieldCase{"RangedTrapBeforeTileTrap",
                  R"(<fig num="D1 Chest"><stats traptype="R"/><stats traptype="T"/></fig>)",
                  "rangedtargets", "Ranged"},
        FieldCase{"TrapReplacesTheEntrysTargets",
                  R"(<fig num="D1 Chest" rangedtargets="H"><stats traptype="T"/></fig>)",
                  "rangedtargets", "Tile"},
        FieldCase{"UnknownTrapKeepsTheEntrysTargets",
                  R"(<fig num="D1 Chest" rangedtargets="2"><stats traptype="0"/></fig>)",
                  "rangedtargets", "2"},
        // any value switches an ability on, "false" included
        FieldCase{"AnyValueSwitchesAnAbilityOn",
                  R"(<fig num="R1"><stats battlefury="false"/><stats healing="true"/></fig>)",
                  "abilities", "Battle Fury, Healing"},
        FieldCase{"ValuesThatAreNoAbilities",
                  R"(<fig num="R1"><stats immune="true" jolly="x" mysticspeed="1"/></fig>)",
                  "abilities", ""}),
    [](const testing::TestParamInfo<FieldCase>& Info) { return Info.param.Name; });

// The two lookups treat a missing click differently: GetStat answers with an empty text, while
// GetClickAbilities throws. Code that walks a dial should therefore take its bounds from
// GetClickCount, which may be 0.
TEST(Figure, AnEntryWithoutClicksHasNoDialValues) {
    const IFigurePtr Figure = FigureFrom(R"(<fig num="R1" name="Empty"/>)");
    EXPECT_EQ(Figure->GetClickCount(), 0);
    EXPECT_TRUE(Figure->GetAllAbilities().Empty());
    EXPECT_EQ(Figure->GetStat(0, fsSpeed), "");
    EXPECT_THROW(Figure->GetClickAbilities(0), EListError);
}

TEST(Figure, NumericValuesUseTheirDefaults) {
    struct Case {
        const char* Entry;
        int32_t Points;
        int32_t Rarity;
        TRank Rank;
    };
    // Missing points and unreadable ones such as "45a" both come back as the largest int32_t. Sums
    // over GetPoints have to filter this value out first, or they overflow.
    const int32_t NoPoints = std::numeric_limits<int32_t>::max();
    for (const Case& Case : {
             // Rarity tells its two cases apart: an entry without one has 7, whereas the
             // unreadable "rare" gives 0. Rank ignores case, and a text that names no known rank,
             // such as "Elite", ends as rkUnique.
             Case{R"(<fig num="R1" points="45" rarity="2" rank="weak"/>)", 45, 2, rkWeak},
             Case{R"(<fig num="R1" points="45a" rarity="rare" rank="STANDARD"/>)", NoPoints, 0,
                  rkStandard},
             Case{R"(<fig num="R1" rank="Tough"/>)", NoPoints, 7, rkTough},
             Case{R"(<fig num="R1" rank="Elite"/>)", NoPoints, 7, rkUnique},
         }) {
        const IFigurePtr Figure = FigureFrom(Case.Entry);
        EXPECT_EQ(Figure->GetPoints(), Case.Points) << Case.Entry;
        EXPECT_EQ(Figure->GetRarity(), Case.Rarity) << Case.Entry;
        EXPECT_EQ(Figure->GetRank(), Case.Rank) << Case.Entry;
    }
}

// The number is judged before the mount: "C012" and "D101 Chest" stay castle piece and chest
// although both have a mount, and it takes a number of neither sort, like "W014", for the mount to
// make the figure fkMounted. A number without a letter belongs to exRebels.
TEST(Figure, NumberAndMountDecideKindAndExpansion) {
    struct Case {
        const char* Entry;
        TFigureKind Kind;
        TExpansion Expansion;
    };
    for (const Case& Case : {
             Case{R"(<fig num="V005"/>)", fkMultiBasePart, ExpansionFromNumber("V")},
             Case{R"(<fig num="C012" mount="Horse"/>)", fkCastlePiece, ExpansionFromNumber("C")},
             Case{R"(<fig num="D101 Chest" mount="Horse"/>)", fkTreasureChest, exDungeons},
             Case{R"(<fig num="W014" mount="Horse"/>)", fkMounted, exWhirlwind},
             Case{R"(<fig num="L003"/>)", fkOrdinary, exLancers},
             Case{R"(<fig num="017"/>)", fkOrdinary, exRebels},
         }) {
        const IFigurePtr Figure = FigureFrom(Case.Entry);
        EXPECT_EQ(Figure->GetKind(), Case.Kind) << Case.Entry;
        EXPECT_EQ(Figure->GetExpansion(), Case.Expansion) << Case.Entry;
    }
}

// A figure without a faction, or with an unknown one, has the bit of faNone set, so comparing the
// result with an empty set does not find such figures. Two names are separated by a comma and set
// one bit each.
TEST(Figure, FactionTextNamesOneOrTwoFactions) {
    struct Case {
        const char* Entry;
        TFactionSet Want;
    };
    for (const Case& Case : {
             Case{R"(<fig num="R1"/>)", FactionBit(faNone)},
             Case{R"(<fig num="R1" faction="Shyft and Friends"/>)", FactionBit(faNone)},
             Case{R"(<fig num="R1" faction="Hero"/>)", FactionBit(faHero)},
             Case{R"(<fig num="R1" faction="Elemental League,Atlantis Guild"/>)",
                  static_cast<TFactionSet>(FactionBit(faElementalLeague) |
                                           FactionBit(faAtlantisGuild))},
         }) {
        EXPECT_EQ(FigureFrom(Case.Entry)->GetFactions(), Case.Want) << Case.Entry;
    }
}

TEST(Figure, ClicksKeepTheirTextsAndAbilities) {
    // The tip element must not be counted, which leaves two clicks. In the second click neither
    // the trap nor the treasure attributes are abilities, so its set of abilities stays empty
    // although it has several values.
    const IFigurePtr Figure = FigureFrom(R"(<fig num="R1">
      <tip>not a click</tip>
      <stats hits="0" speed="8" attack="9" damage="3" defense="17" flight="true" click="1"/>
      <stats hits="1" traptype="H" gold="Trap" treasuretype="Trap" range="4" type="Potion"/>
    </fig>)");
    ASSERT_EQ(Figure->GetClickCount(), 2);
    EXPECT_EQ(Figure->GetStat(0, fsSpeed), "8");
    // one attribute fills the figure's and the chest's value
    EXPECT_EQ(Figure->GetStat(0, fsAttack), "9");
    EXPECT_EQ(Figure->GetStat(0, fsTC_Attack), "9");
    EXPECT_EQ(Figure->GetStat(0, fsTC_Damage), "3");
    EXPECT_EQ(Figure->GetStat(0, fsflight), "true");
    EXPECT_EQ(Figure->GetClickAbilities(0), (TFigStatSet{fsflight}));
    EXPECT_EQ(Figure->GetStat(1, fsTC_TrapType), "H");
    // The click's plain range attribute is kept as the chest's trap range; there is no separate
    // attribute for it in this entry.
    EXPECT_EQ(Figure->GetStat(1, fsTC_TrapRange), "4");
    // The click has both treasuretype="Trap" and type="Potion"; the treasure type comes from the
    // former.
    EXPECT_EQ(Figure->GetStat(1, fsTC_TreasureType), "Trap");
    EXPECT_TRUE(Figure->GetClickAbilities(1).Empty());
    EXPECT_EQ(Figure->GetAllAbilities(), (TFigStatSet{fsflight}));
    // outside the dial
    EXPECT_EQ(Figure->GetStat(-1, fsSpeed), "");
    EXPECT_EQ(Figure->GetStat(2, fsSpeed), "");
    EXPECT_THROW(Figure->GetClickAbilities(2), EListError);
    EXPECT_THROW(Figure->GetClickAbilities(-1), EListError);
    // A click outside the dial gives an empty text, but a value outside the ordinals is an error
    // even for a click that exists.
    EXPECT_THROW(Figure->GetStat(0, static_cast<TFigStats>(FigStatCount)), EListError);
    EXPECT_THROW(Figure->GetField(FieldCount), EListError);
    EXPECT_THROW(Figure->GetField(-1), EListError);
}

// A name given twice counts with its first value, a child element's before an attribute's, even
// when that value is empty.
TEST(Figure, ANamesFirstValueCounts) {
    struct Case {
        const char* Entry;
        TFigStats Stat;
        const char* Want;
    };
    // Repeated attributes are not well-formed XML, so these rows also rely on ParseXmlText
    // accepting them and keeping their order. A stricter parser would reject the entries before a
    // figure could be built.
    for (const Case& Case : {
             Case{R"(<fig num="R1"><stats speed="5" speed="6"/></fig>)", fsSpeed, "5"},
             Case{R"(<fig num="R1"><stats speed="" speed="6"/></fig>)", fsSpeed, ""},
             Case{R"(<fig num="R1"><stats speed="6"><speed>7</speed></stats></fig>)", fsSpeed, "7"},
             Case{R"(<fig num="R1"><stats speed="6"><speed/></stats></fig>)", fsSpeed, ""},
             // one name fills two values, both from its first
             Case{R"(<fig num="R1"><stats attack="8" attack="9"/></fig>)", fsTC_Attack, "8"},
             Case{R"(<fig num="R1"><stats healing="" healing="true"/></fig>)", fshealing, ""},
         }) {
        EXPECT_EQ(FigureFrom(Case.Entry)->GetStat(0, Case.Stat), Case.Want) << Case.Entry;
    }
    // Hides the FieldCase of the enclosing namespace inside this test; these rows have no name
    // because they run in one loop.
    struct FieldCase {
        const char* Entry;
        const char* Key;
        const char* Want;
    };
    // An empty first value still hides the later one. For rarity the empty text then counts as
    // missing, so the result is the default 7 and not the 3 given second.
    for (const FieldCase& Case : {
             FieldCase{R"(<fig num="R1" name="A" name="B"/>)", "name", "A"},
             FieldCase{R"(<fig num="R1" name="A"><name/></fig>)", "name", ""},
             FieldCase{R"(<fig num="R1" arc="90"><arc>180</arc><arc>360</arc></fig>)", "arc",
                       "180"},
             FieldCase{R"(<fig num="R1" num="R2" rarity="" rarity="3"/>)", "num", "R1"},
             FieldCase{R"(<fig num="R1" rarity="" rarity="3"/>)", "rarity", "7"},
         }) {
        EXPECT_EQ(Field(*FigureFrom(Case.Entry), Case.Key), Case.Want) << Case.Entry;
    }
    // The sculpt R9 does not exist here, but the figure has a tip of its own, so the sculpt is not
    // needed to answer GetTip.
    const IFigurePtr Tips = FigureFrom(R"(<fig num="R1" tip="A" sculpt="R9"><tip>B</tip></fig>)");
    EXPECT_EQ(Tips->GetTip(), "B");
    EXPECT_EQ(FigureFrom(R"(<fig num="R1" sculpt="R1" sculpt="R9"/>)")->GetSculptNumber(), "R1");
}

TEST(Figure, FlavorLinesAreJoinedWithoutLeadingEmptyLines) {
    // The two empty lines at the start vanish, while the empty one between the paragraphs stays
    // and produces the doubled "\r\n". The line break inside the first paragraph is not a line of
    // its own and turns into a single space.
    const IFigurePtr Figure = FigureFrom(R"(<fig num="R1" sculpt="R1">
      <flavor><line/><line></line><line>First
paragraph</line><line/><line>Second &amp; last</line></flavor>
    </fig>)");
    EXPECT_EQ(Figure->GetFlavor(), "First paragraph\r\n\r\nSecond & last");
}

TEST(Figure, OwnTextsNeedNoSculptFigure) {
    // a figure that is its own sculpt, or has none, never asks the master list
    for (const char* Entry : {R"(<fig num="R1" name="Self"><tip>T1</tip><tip2>T2</tip2></fig>)",
                              R"(<fig num="R1" name="Self" sculpt="R1" tip="T1" tip2="T2"/>)"}) {
        const IFigurePtr Figure = FigureFrom(Entry);
        EXPECT_EQ(Figure->GetTip(), "T1") << Entry;
        EXPECT_EQ(Figure->GetTip2(), "T2") << Entry;
        EXPECT_EQ(Figure->GetFlavor(), "") << Entry;
    }
    // Without a sculpt attribute the figure stands in for its own sculpt: the field shows its own
    // name and GetSculptNumber its own number. GetSculptOrBaseNumber makes no such substitution
    // and stays empty until a sculpt or a base number is given.
    const IFigurePtr Unsculpted = FigureFrom(R"(<fig num="R1" name="Self"/>)");
    EXPECT_EQ(Unsculpted->GetField(FieldIndex("sculpt")), "Self");
    EXPECT_EQ(Unsculpted->GetSculptNumber(), "R1");
    EXPECT_EQ(Unsculpted->GetSculptOrBaseNumber(), "");
}

// Upper and lower case "y" and "t" mean yes, and the rest of the word is not looked at. Everything
// else in the table is no, including "1" and an empty text.
TEST(Figure, ExplosiveTextIsReadByItsFirstLetter) {
    struct Case {
        const char* Value;
        bool Want;
    };
    for (const Case& Case :
         {Case{"True", true}, Case{"yes", true}, Case{"Y", true}, Case{"t", true},
          Case{"False", false}, Case{"1", false}, Case{"", false}}) {
        const IFigurePtr Figure =
            FigureFrom(std::string(R"(<fig num="R1" explosive=")") + Case.Value + "\"/>");
        EXPECT_EQ(Figure->IsExplosive(), Case.Want) << Case.Value;
    }
}

TEST(Figure, SettersChangeTheirFields) {
    const IFigurePtr Figure = FigureFrom(R"(<fig num="R1" name="Old" rank="Tough" points="9"/>)");
    // -1 stands for an entry without a level, so it must not be used as a level number.
    EXPECT_EQ(Figure->GetLevel(), -1);
    EXPECT_EQ(Figure->GetRankAndName(), "Tough Old");
    Figure->SetNumber("R1 L4");
    Figure->SetName("Old Level 4");
    Figure->SetLevel(4);
    Figure->SetPoints(-12);
    // The entry has no sculpt, so this base number is what GetSculptOrBaseNumber returns below.
    Figure->SetBaseNumber("R1");
    EXPECT_EQ(Figure->GetNumber(), "R1 L4");
    // The text fields have to follow the setters, since getters and GetField are two views of the
    // same values. GetRankAndName is likewise put together from the current name, not from the one
    // that was parsed.
    EXPECT_EQ(Field(*Figure, "num"), "R1 L4");
    EXPECT_EQ(Figure->GetName(), "Old Level 4");
    EXPECT_EQ(Figure->GetRankAndName(), "Tough Old Level 4");
    EXPECT_EQ(Figure->GetLevel(), 4);
    EXPECT_EQ(Field(*Figure, "level"), "4");
    EXPECT_EQ(Figure->GetPoints(), -12);
    EXPECT_EQ(Field(*Figure, "points"), "-12");
    EXPECT_EQ(Figure->GetBaseNumber(), "R1");
    EXPECT_EQ(Figure->GetSculptOrBaseNumber(), "R1");
    // GetSelf refers to the very object and not to a copy, so the addresses must be equal.
    EXPECT_EQ(&Figure->GetSelf(), Figure.get());
}

TEST(Figure, StartAtClickDropsLeadingClicksAndRecomputesTheMaxima) {
    const IFigurePtr Figure = FigureFrom(SixClicks);
    // The first click has speed 6 and charge, which gives 6 * 2 = 12. It is asserted before the
    // cut so that the later 4 is known to be a recomputed value.
    ASSERT_EQ(Field(*Figure, "speed"), "12");
    // Drops clicks 0 and 1, the two with charge. The largest remaining speed is 4 and is no longer
    // doubled, and charge also disappears from the figure's abilities, leaving healing from the
    // new first click.
    Figure->StartAtClick(2);
    EXPECT_TRUE(Figure->IsVariant());
    ASSERT_EQ(Figure->GetClickCount(), 4);
    // The hits values are renumbered from 0, so the former click 2 now reports "0". Without this
    // the text would no longer match the click's position.
    for (int Click = 0; Click < 4; ++Click)
        EXPECT_EQ(Figure->GetStat(Click, fsHits), std::to_string(Click));
    EXPECT_EQ(Figure->GetStat(0, fsSpeed), "4");
    EXPECT_EQ(Field(*Figure, "life"), "4");
    EXPECT_EQ(Field(*Figure, "speed"), "4");
    EXPECT_EQ(Field(*Figure, "attack"), "4");
    EXPECT_EQ(Field(*Figure, "defense"), "14");
    EXPECT_EQ(Field(*Figure, "damage"), "4");
    EXPECT_EQ(Figure->GetAllAbilities(), (TFigStatSet{fshealing}));
    EXPECT_EQ(Field(*Figure, "abilities"), "Healing");

    // The argument counts from the current dial, not from the parsed one. Four clicks are left, so
    // 4 is still allowed and empties the dial, and the maxima fall back to "0".
    Figure->StartAtClick(4);
    EXPECT_EQ(Figure->GetClickCount(), 0);
    EXPECT_EQ(Field(*Figure, "speed"), "0");
    EXPECT_EQ(Field(*Figure, "abilities"), "");
    // The dial is empty now, so 1 lies beyond its end. Accepted values run from 0 up to and
    // including the current click count.
    EXPECT_THROW(Figure->StartAtClick(1), EListError);
    EXPECT_THROW(Figure->StartAtClick(-1), EListError);
}

TEST(Figure, CloneCopiesValuesAndRefersToTheOriginalAsSculpt) {
    const IFigurePtr Original = FigureFrom(SixClicks);
    // The list of variants must exist before Clone for both figures to end up with the same one.
    Original->AddVariant("R010 L4");
    const IFigurePtr Copy = Original->Clone();
    // The copy is renumbered after cloning, yet its sculpt number stays "R010", because Clone has
    // recorded the original's number by then.
    Copy->SetNumber("R010 L3");
    Copy->StartAtClick(3);

    EXPECT_EQ(Copy->GetSculptNumber(), "R010");
    EXPECT_EQ(Copy->GetName(), "Falling");
    EXPECT_EQ(Copy->GetClickCount(), 3);
    // The copy lost three clicks and had its hits renumbered; the original must show none of this,
    // so the dials cannot be shared. The variant mark set by StartAtClick also stays with the
    // copy.
    EXPECT_EQ(Original->GetClickCount(), 6);
    EXPECT_EQ(Original->GetStat(0, fsHits), "0");
    EXPECT_EQ(Original->GetStat(3, fsHits), "3");
    EXPECT_FALSE(Original->IsVariant());
    // Sharers of a sculpt are kept per figure: the copy starts with a list of its own, and that
    // list is empty.
    EXPECT_NE(Copy->GetSculptSharers(), Original->GetSculptSharers());
    EXPECT_EQ(Copy->GetSculptSharers()->GetCount(), 0);
    // the list of variants is one list for both
    Copy->AddVariant("R010 L3");
    ASSERT_EQ(Copy->GetVariants(), Original->GetVariants());
    // The number added through the copy shows up in the original's list. Both items contain a
    // space, which is why they are quoted in the comma text.
    EXPECT_EQ(Original->GetVariants()->GetCommaText(), "\"R010 L4\",\"R010 L3\"");

    // a figure without variants gives copies without them
    const IFigurePtr Plain = FigureFrom(R"(<fig num="R2" sculpt="R9"/>)");
    EXPECT_EQ(Plain->GetVariants(), nullptr);
    const IFigurePtr PlainCopy = Plain->Clone();
    EXPECT_EQ(PlainCopy->GetVariants(), nullptr);
    // The original names a sculpt itself, so the copy takes over "R9" and does not refer to "R2".
    EXPECT_EQ(PlainCopy->GetSculptNumber(), "R9");
}

TEST(Figure, CombineTakesTheLargerValuesAndAddsTheSpeeds) {
    const IFigurePtr Body = FigureFrom(R"(<fig num="V001" range="0">
      <stats speed="6" attack="9" defense="17" damage="2" flight="true"/>
      <stats speed="5" attack="8" defense="16" damage="2"/>
    </fig>)");
    const IFigurePtr Part = FigureFrom(R"(<fig num="V002" range="8" rangedtargets="2">
      <stats speed="0" attack="10" defense="15" damage="3" aquatic="true"/>
    </fig>)");
    // Attack becomes max(9, 10) = 10, defense max(17, 15) = 17 and damage max(2, 3) = 3. Speed is
    // added instead, and the part's 0 leaves it at 6.
    Body->Combine(*Part);
    EXPECT_EQ(Field(*Body, "life"), "2");
    EXPECT_EQ(Field(*Body, "attack"), "10");
    EXPECT_EQ(Field(*Body, "defense"), "17");
    EXPECT_EQ(Field(*Body, "damage"), "3");
    EXPECT_EQ(Field(*Body, "range"), "8");
    EXPECT_EQ(Field(*Body, "rangedtargets"), "2");
    EXPECT_EQ(Field(*Body, "speed"), "6");
    // Combine does not notice that this part was merged before. Nothing changes here because the
    // part's speed is 0; a part with speed would be added a second time.
    Body->Combine(*Part);
    EXPECT_EQ(Field(*Body, "speed"), "6");
    // The copy carries the combined speed of 6, so the sum is 6 + 6 = 12. A clone serves as the
    // argument, which keeps the figure being read apart from the one being changed.
    Body->Combine(*Body->Clone());
    EXPECT_EQ(Field(*Body, "speed"), "12");
    // The figure's abilities are the union of both sides, while those of its clicks are not
    // touched. The figure passed in keeps its own set as well.
    EXPECT_EQ(Body->GetAllAbilities(), (TFigStatSet{fsflight, fsaquatic}));
    EXPECT_EQ(Field(*Body, "abilities"), "Aquatic, Flight");
    // the dial stays the receiver's own
    EXPECT_EQ(Body->GetClickCount(), 2);
    EXPECT_EQ(Body->GetClickAbilities(0), (TFigStatSet{fsflight}));
    EXPECT_EQ(Part->GetAllAbilities(), (TFigStatSet{fsaquatic}));
}

// Many multi-base parts carry no ranged targets at all; merging them must not fail.
TEST(Figure, CombineTreatsAnEmptyFieldAsNoValue) {
    // Here the receiver has the values and the part has none, so 3 and 1 must survive. Converting
    // the part's missing text to a number would raise an error instead.
    const IFigurePtr Body = FigureFrom(R"(<fig num="V001" range="3" rangedtargets="1"/>)");
    Body->Combine(*FigureFrom(R"(<fig num="V002"/>)"));
    EXPECT_EQ(Field(*Body, "range"), "3");
    EXPECT_EQ(Field(*Body, "rangedtargets"), "1");

    // The same from the other side: the receiver has nothing, so it takes over the part's texts,
    // and a "0" is a value like any other.
    const IFigurePtr Bare = FigureFrom(R"(<fig num="V005"/>)");
    Bare->Combine(*FigureFrom(R"(<fig num="V006" range="0" rangedtargets="2"/>)"));
    EXPECT_EQ(Field(*Bare, "range"), "0");
    EXPECT_EQ(Field(*Bare, "rangedtargets"), "2");
}

TEST(Figure, CombineRaisesTheConversionErrorNamingTheText) {
    // The trap type H puts "Hero" into the ranged targets, even though this number is no chest.
    // Combine compares that field as integers, so a word there makes the merge fail.
    const IFigurePtr Chest = FigureFrom(R"(<fig num="V001"><stats traptype="H"/></fig>)");
    const IFigurePtr Part = FigureFrom(R"(<fig num="V002" rangedtargets="2"/>)");
    // ThrowsMessage calls the object it is given, hence the lambda; it checks the exact exception
    // text, which has to quote the value that could not be converted.
    EXPECT_THAT([&] { Part->Combine(*Chest); },
                ThrowsMessage<EConvertError>(StrEq("'Hero' is not a valid integer value")));
}

TEST(Figure, DoubledOrCombinedSpeedOutsideTheIntegerRangeIsAnError) {
    // 1073741823 * 2 = 2147483646, one less than the largest int32_t, so this doubling just fits.
    // One more in the attribute would give 2147483648 and no longer fit.
    const char* const Fast = R"(<fig num="R7"><stats speed="1073741823" charge="true"/></fig>)";
    EXPECT_EQ(Field(*FigureFrom(Fast), "speed"), "2147483646");
    // Doubled, this gives 4000000000, which is out of range. The error comes while the figure is
    // being built, and its message must contain both the speed and the figure's number.
    const char* const TooFast = R"(<fig num="R8"><stats speed="2000000000" bound="true"/></fig>)";
    EXPECT_THAT([&] { FigureFrom(TooFast); },
                ThrowsMessage<Exception>(AllOf(HasSubstr("2000000000"), HasSubstr("R8"))));
    const IFigurePtr Figure = FigureFrom(Fast);
    // Each operand fits, but 2147483646 + 2147483646 does not. The field is read again afterwards
    // to show that the failed merge has left the old speed in place.
    EXPECT_THROW(Figure->Combine(*FigureFrom(Fast)), Exception);
    EXPECT_EQ(Field(*Figure, "speed"), "2147483646");
}

// Sculpt figures in chains, a ring and a hero whose levels refer back to it.
const char* const SculptMaster = R"(<master>
  <fig num="R001" name="Body" tip="Body tip"><flavor><line>Body flavour</line></flavor></fig>
  <fig num="R002" name="Arm" sculpt="R001"><tip2>Arm tip 2</tip2></fig>
  <fig num="R003" name="Hand" sculpt="R002"/>
  <fig num="R004" name="Self" sculpt="R004"/>
  <fig num="R005" name="Lost" sculpt="X999" tip="Own tip"/>
  <fig num="R006" name="Ring A" sculpt="R007"/>
  <fig num="R007" name="Ring B" sculpt="R006"/>
  <fig num="H001" name="Hero" faction="Hero" tip="Hero tip" L1="1" L2="2" L3="3" L4="4">
    <stats/><stats/><stats/><stats/><stats/>
  </fig>
</master>)";

// Runs its tests against the small master list above. The game and the master text source are
// global, so these tests depend on the constructor and destructor to separate them from the
// others.
class FigureWithSculpts : public testing::Test {
protected:
    // Resetting first discards a game that an earlier test may have left with other figures. The
    // text source is in place before a test body first asks for the master list.
    FigureWithSculpts() {
        ResetGame();
        SetMasterTextSource([] { return std::string(SculptMaster); });
    }
    // Removes the source and then the game built from it; a later test in the same process would
    // otherwise still find these figures.
    ~FigureWithSculpts() override {
        SetMasterTextSource(nullptr);
        ResetGame();
    }

    // Fetches a figure from the global game's master list. A missing number is reported as an
    // exception that names it, so the callers can use the pointer without a check of their own.
    static IFigurePtr MasterFigure(const std::string& Number) {
        const IFigurePtr Figure = GetGame()->GetMasterList().FindByNumber(Number);
        if (!Figure)
            throw Exception("no master figure " + Number);
        return Figure;
    }
};

// The sculpt field names the direct sculpt, while the texts are searched along the chain one by
// one. R003 has no texts: its second tip comes from R002, and its flavor and first tip from R001,
// two steps away. R006 and R007 name each other, so the search has to notice the ring and end with
// empty texts instead of running on.
TEST_F(FigureWithSculpts, TextsFallBackToTheSculptFigure) {
    struct Case {
        const char* Number;
        const char* SculptName;
        const char* Flavor;
        const char* Tip;
        const char* Tip2;
    };
    for (const Case& Case : {
             Case{"R001", "Body", "Body flavour", "Body tip", ""},
             Case{"R002", "Body", "Body flavour", "Body tip", "Arm tip 2"},
             Case{"R003", "Arm", "Body flavour", "Body tip", "Arm tip 2"},
             Case{"R004", "Self", "", "", ""},
             Case{"R006", "Ring B", "", "", ""},
             Case{"H001", "Hero", "", "Hero tip", ""},
             // a level is a copy that names the hero as its sculpt
             Case{"H001 L2", "Hero", "", "Hero tip", ""},
         }) {
        const IFigurePtr Figure = MasterFigure(Case.Number);
        // For a figure that is its own sculpt, like R004, this is its own name; for the level
        // "H001 L2" it is the hero's, although the level has a number of its own.
        EXPECT_EQ(Field(*Figure, "sculpt"), Case.SculptName) << Case.Number;
        EXPECT_EQ(Figure->GetFlavor(), Case.Flavor) << Case.Number;
        EXPECT_EQ(Figure->GetTip(), Case.Tip) << Case.Number;
        EXPECT_EQ(Figure->GetTip2(), Case.Tip2) << Case.Number;
    }
}

// R005 refers to X999, which is not in the list. Its own tip is found without the sculpt, and the
// search for a flavor ends quietly with an empty text. The sculpt field has no name to show and
// throws, so code that reads all fields of a figure must be ready for this exception.
TEST_F(FigureWithSculpts, AnUnknownSculptIsAnErrorOnlyForItsName) {
    const IFigurePtr Figure = MasterFigure("R005");
    EXPECT_EQ(Figure->GetTip(), "Own tip");
    EXPECT_EQ(Figure->GetFlavor(), "");
    EXPECT_THAT([&] { Figure->GetField(FieldIndex("sculpt")); },
                ThrowsMessage<Exception>(StrEq("Error: unrecognized sculpt X999")));
}

} // namespace
