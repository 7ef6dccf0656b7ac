/*
 * Checks the master data carried by the executable against what the program and its card rely on:
 * family sizes, chests, heroes, variants, factions, value ranges, texts, sculpts and photographs.
 * The tests pick figures with FiguresWhere or Fighters, which filter the one list EmbeddedFigures
 * returns, and reach related entries by number with Find. That list is built once and only read
 * here, so the tests do not depend on their order. Many of them check the size of a selection as
 * well, since a loop over an empty one would pass without testing anything.
 */
#include "EmbeddedMaster.h"

#include "data/FigureNumber.h"
#include "data/StrToInt.h"
#include "data/rvconsts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Keeps registry order and shares the figures with the embedded list instead of copying them.
std::vector<IFigurePtr> FiguresWhere(const std::function<bool(const IFigure&)>& Wanted) {
    std::vector<IFigurePtr> Result;
    for (const IFigurePtr& Figure : EmbeddedFigures())
        if (Wanted(*Figure))
            Result.push_back(Figure);
    return Result;
}

// The figures a player collects: no chests, no derived variants.
const std::vector<IFigurePtr>& Fighters() {
    // Filtered once, on the first call, and then reused by the tests that walk over all fighters.
    static const std::vector<IFigurePtr> Result = FiguresWhere([](const IFigure& Figure) {
        return Figure.GetKind() != fkTreasureChest && !Figure.IsVariant();
    });
    return Result;
}

// Both ends are included: Span(1, 4) gives 1, 2, 3 and 4. A First above Last gives an empty set.
std::set<int> Span(int First, int Last) {
    std::set<int> Values;
    for (int Value = First; Value <= Last; ++Value)
        Values.insert(Value);
    return Values;
}

// A figure whose variant list is null yields an empty set, so callers can count or search without
// a null check.
std::set<std::string> VariantsOf(const IFigure& Figure) {
    std::set<std::string> Numbers;
    if (const IStringListPtr Variants = Figure.GetVariants())
        for (int Index = 0; Index < Variants->GetCount(); ++Index)
            Numbers.insert(Variants->GetString(Index));
    return Numbers;
}

// Callers compare the result with nullptr before using it where the number may be unregistered.
IFigurePtr Find(const std::string& Number) {
    return EmbeddedMasterList().FindByNumber(Number);
}

TEST(MasterData, EveryNumberFamilyHasItsSize) {
    const struct {
        char Letter;
        int Count;
    } Families[] = {{'C', 4}, {'D', 60}, {'L', 54}, {'R', 64}, {'S', 40},
                    {'T', 5}, {'U', 16}, {'V', 9},  {'W', 54}, {'X', 4}};
    for (const auto& Family : Families) {
        const auto Members = FiguresWhere([&](const IFigure& Figure) {
            // Variants and numbers that are not plain are left out, so a family's count does not
            // grow with its derived versions.
            return !Figure.IsVariant() && IsPlainNumber(Figure.GetNumber()) &&
                   Figure.GetNumber()[0] == Family.Letter;
        });
        EXPECT_EQ(Members.size(), static_cast<size_t>(Family.Count)) << Family.Letter;
    }
    for (const std::string Number : {"S4HD", "S4HF", "S4HP", "S4HW", "X004"})
        EXPECT_NE(Find(Number), nullptr) << Number;
}

TEST(MasterData, EveryMultiBaseFigureHasFourParts) {
    const IStringHashPtr& Parts = EmbeddedMasterList().GetParts();
    // Stops the test here, since the loop below dereferences Parts.
    ASSERT_NE(Parts, nullptr);
    const auto Heads = FiguresWhere([](const IFigure& Figure) {
        return !Figure.IsVariant() && Figure.GetKind() == fkMultiBasePart;
    });
    ASSERT_EQ(Heads.size(), 9u);
    for (const IFigurePtr& Head : Heads) {
        // Position 0 marks the first base of its group. The four numbers made from Place.Index up
        // to Place.Index + 3 must then all be keys in the parts table.
        const TMultiBasePlace Place = MultiBasePlaceOf(Head->GetNumber());
        EXPECT_EQ(Place.Position, 0) << Head->GetNumber();
        for (int64_t Part = Place.Index; Part < Place.Index + 4; ++Part) {
            const std::string Key = MultiBaseNumber(Part);
            EXPECT_TRUE(Parts->GetInterface(Key)) << Key;
        }
    }
}

TEST(MasterData, ChestsHaveSixClicksTheFirstFiveTraps) {
    const auto Chests =
        FiguresWhere([](const IFigure& Figure) { return Figure.GetKind() == fkTreasureChest; });
    ASSERT_GE(Chests.size(), 3u);
    for (const IFigurePtr& Chest : Chests) {
        const std::string Number = Chest->GetNumber();
        // The suffix has six characters, space included: "D101 Chest" splits into "D101" and "
        // Chest". A number shorter than six would make the unsigned subtraction wrap and substr
        // throw, which fails the test.
        EXPECT_EQ(Number.substr(Number.size() - 6), " Chest") << Number;
        EXPECT_TRUE(IsPlainNumber(Number.substr(0, 4))) << Number;
        ASSERT_EQ(Chest->GetClickCount(), 6) << Number;
        for (int Click = 0; Click < 5; ++Click)
            EXPECT_NE(Chest->GetStat(Click, fsTC_TrapType), "") << Number << " click " << Click;
        // The sixth click, index 5, is the one that holds treasure in place of a trap.
        EXPECT_EQ(Chest->GetStat(5, fsTC_TrapType), "") << Number;
        EXPECT_NE(Chest->GetStat(5, fsTC_TreasureType), "") << Number;
    }
}

TEST(MasterData, HeroesComeWithTheirLowerLevels) {
    const auto Heroes = FiguresWhere([](const IFigure& Figure) {
        // Compared for equality, so a figure that belongs to a second faction besides faHero is
        // not selected.
        return !Figure.IsVariant() && Figure.GetFactions() == FactionBit(faHero);
    });
    ASSERT_GE(Heroes.size(), 10u);
    for (const IFigurePtr& Hero : Heroes) {
        const std::string Number = Hero->GetNumber();
        EXPECT_EQ(Hero->GetLevel(), 5) << Number;
        // Carries the points of the level above while the loop steps down from 4 to 1, so the cost
        // must fall strictly at each step and not just stay below the hero's.
        int32_t HigherPoints = Hero->GetPoints();
        for (int Level = 4; Level >= 1; --Level) {
            const std::string LevelNumber = Number + " L" + std::to_string(Level);
            const IFigurePtr Lower = Find(LevelNumber);
            ASSERT_NE(Lower, nullptr) << LevelNumber;
            EXPECT_TRUE(Lower->IsVariant()) << LevelNumber;
            EXPECT_EQ(Lower->GetLevel(), Level) << LevelNumber;
            EXPECT_EQ(Lower->GetBaseNumber(), Number) << LevelNumber;
            // One click fewer for each level below 5: a hero with 12 clicks has 11 at L4 and 8 at
            // L1.
            EXPECT_EQ(Lower->GetClickCount(), Hero->GetClickCount() - (5 - Level)) << LevelNumber;
            EXPECT_LT(Lower->GetPoints(), HigherPoints) << LevelNumber;
            HigherPoints = Lower->GetPoints();
        }
        // Exactly four, so a hero brings no variants beyond the levels looked up above.
        EXPECT_EQ(VariantsOf(*Hero).size(), 4u) << Number;
    }
}

// Which derived versions a figure entry brings, told by its number and name.
TEST(MasterData, AgesAndLitesAreRegisteredAsVariants) {
    const std::set<std::string> None;
    // The suffixes start with a space because they are appended directly to the base number, as in
    // "T101 Young".
    const std::set<std::string> Ages{" Mature", " Young"};
    const std::set<std::string> Lite{" Lite"};
    const struct {
        const char* What;
        std::function<bool(const IFigure&)> Is;
        std::set<std::string> Suffixes;
        size_t AtLeast;
    } Kinds[] = {
        {"titans", [](const IFigure& F) { return F.GetNumber().starts_with("T1"); }, Ages, 2},
        {"war machines",
         [](const IFigure& F) {
             // Numbers starting with T1 are tested as titans, so the two T groups do not overlap.
             return F.GetNumber().starts_with("T") && !F.GetNumber().starts_with("T1");
         },
         Lite, 3},
        {"castles", [](const IFigure& F) { return F.GetKind() == fkCastlePiece; }, Lite, 4},
        {"dragon groups",
         [](const IFigure& F) {
             return F.GetKind() == fkMultiBasePart &&
                    F.GetName().find("Dragon") != std::string::npos;
         },
         Ages, 2},
    };
    for (const auto& Kind : Kinds) {
        const auto Members =
            FiguresWhere([&](const IFigure& F) { return !F.IsVariant() && Kind.Is(F); });
        EXPECT_GE(Members.size(), Kind.AtLeast) << Kind.What;
        for (const IFigurePtr& Figure : Members)
            for (const std::string& Suffix : Kind.Suffixes) {
                const std::string Number = Figure->GetNumber() + Suffix;
                const IFigurePtr Variant = Find(Number);
                // ASSERT leaves the test at the first missing variant, because the checks below
                // dereference it.
                ASSERT_NE(Variant, nullptr) << Number;
                EXPECT_TRUE(Variant->IsVariant()) << Number;
                // Being registered is not enough: the base figure must also list the variant, so
                // that it can be reached from there.
                EXPECT_TRUE(VariantsOf(*Figure).contains(Number)) << Number;
                EXPECT_LT(Variant->GetClickCount(), Figure->GetClickCount()) << Number;
            }
    }
    // Groups with a Lite version are recognised by looking that version up, since neither the kind
    // nor the number prefix is used to tell them apart.
    const auto LiteGroups = FiguresWhere([](const IFigure& F) {
        return !F.IsVariant() && F.GetKind() == fkMultiBasePart && Find(F.GetNumber() + " Lite");
    });
    EXPECT_GE(LiteGroups.size(), 2u);
    // A younger titan starts further down its dial and costs less.
    EXPECT_GT(Find("T101 Mature")->GetPoints(), Find("T101 Young")->GetPoints());
}

TEST(MasterData, EveryTwoFactionIconHasItsFigures) {
    const struct {
        TFaction First, Second;
    } Pairs[] = {{faAtlantisGuild, faBlackPowderRebels},
                 {faAtlantisGuild, faElementalLeague},
                 {faNecropolisSect, faBlackPowderRebels},
                 {faNecropolisSect, faElementalLeague}};
    for (const auto& Pair : Pairs) {
        // The pair is compared as a complete set, so a figure with either faction alone, or with a
        // third one, does not count for it.
        const TFactionSet Both = FactionBit(Pair.First) | FactionBit(Pair.Second);
        EXPECT_FALSE(
            FiguresWhere([&](const IFigure& F) { return F.GetFactions() == Both; }).empty())
            << FactionNames[Pair.First] << " and " << FactionNames[Pair.Second];
    }
    for (int Faction = 0; Faction < FactionCount; ++Faction)
        EXPECT_FALSE(FiguresWhere([&](const IFigure& F) {
                         // Here an overlap is enough, so a figure of two factions counts for both.
                         return F.GetFactions() & FactionBit(static_cast<TFaction>(Faction));
                     }).empty())
            << FactionNames[Faction];
}

// Every value the card draws a picture or a mark for occurs, and no other.
TEST(MasterData, ValuesCoverWhatTheCardDraws) {
    // Builds a reader for one field. The index is captured by value because the returned lambda
    // outlives this call.
    const auto Field = [](int Index) {
        return [Index](const IFigure& F) { return StrToInt(F.GetField(Index)); };
    };
    const struct {
        const char* What;
        std::function<int(const IFigure&)> Value;
        std::set<int> Expected;
    } Domains[] = {
        {"arc", Field(fiArc), {90, 180, 270, 360}},
        {"range", Field(fiRange), Span(0, 15)},
        {"rank", [](const IFigure& F) { return static_cast<int>(F.GetRank()); }, Span(0, 3)},
        {"rarity", [](const IFigure& F) { return F.GetRarity(); }, Span(1, 8)},
        {"clicks", [](const IFigure& F) { return F.GetClickCount(); }, Span(4, 17)},
    };
    for (const auto& Domain : Domains) {
        std::set<int> Seen;
        for (const IFigurePtr& Figure : Fighters())
            Seen.insert(Domain.Value(*Figure));
        // Set equality works both ways: a range of 16 would fail, and so would a list in which no
        // fighter has range 7.
        EXPECT_EQ(Seen, Domain.Expected) << Domain.What;
    }
    std::set<int> Targets;
    for (const IFigurePtr& Figure : Fighters()) {
        const bool Ranged = StrToInt(Figure->GetField(fiRange)) > 0;
        // A fighter has a target count exactly when its range is above 0. A range of 0 with
        // targets fails, as does a positive range without them.
        EXPECT_EQ(Ranged, !Figure->GetField(fiRangedTargets).empty()) << Figure->GetNumber();
        if (Ranged)
            Targets.insert(StrToInt(Figure->GetField(fiRangedTargets)));
    }
    EXPECT_EQ(Targets, Span(1, 4));
}

TEST(MasterData, MountsAndExplosiveFiguresArePresent) {
    // Lower bounds let further figures be added without changing the test.
    EXPECT_GE(FiguresWhere([](const IFigure& F) { return F.GetKind() == fkMounted; }).size(), 20u);
    EXPECT_GE(FiguresWhere([](const IFigure& F) { return F.IsExplosive(); }).size(), 5u);
}

TEST(MasterData, DialValuesOnlyFallAsClicksAreLost) {
    for (const IFigurePtr& Figure : Fighters())
        for (const TFigStats Stat : {fsSpeed, fsAttack, fsDefense, fsDamage})
            for (int Click = 1; Click < Figure->GetClickCount(); ++Click)
                EXPECT_LE(StrToInt(Figure->GetStat(Click, Stat)),
                          StrToInt(Figure->GetStat(Click - 1, Stat)))
                    << Figure->GetNumber() << " " << StatNames[Stat] << " click " << Click;
}

TEST(MasterData, EveryAbilityAppears) {
    TFigStatSet Seen;
    // Variants and chests are included, so an ability counts even if it occurs on just one of
    // those.
    for (const IFigurePtr& Figure : EmbeddedFigures())
        Seen |= Figure->GetAllAbilities();
    for (int Ability = FirstAbility; Ability <= LastAbility; ++Ability)
        EXPECT_TRUE(Seen.Contains(static_cast<TFigStats>(Ability))) << StatNames[Ability];
}

// The card reads every field, the tips and the flavour text of whatever figure it draws; the
// sculpt field is looked up then and fails for a sculpt the master list does not hold.
TEST(MasterData, EveryFigureReadsWithoutError) {
    size_t WithTip = 0, WithTip2 = 0, WithFlavor = 0, BeyondAscii = 0;
    for (const IFigurePtr& Figure : EmbeddedFigures()) {
        for (int Index = 0; Index < FieldCount; ++Index)
            EXPECT_NO_THROW(Figure->GetField(Index)) << Figure->GetNumber() << " field " << Index;
        // The comparison adds 1 for a text that is present and 0 for an empty one.
        WithTip += !Figure->GetTip().empty();
        WithTip2 += !Figure->GetTip2().empty();
        WithFlavor += !Figure->GetFlavor().empty();
        const std::string Name = Figure->GetName();
        BeyondAscii += std::any_of(Name.begin(), Name.end(),
                                   [](char C) { return static_cast<unsigned char>(C) > 127; });
    }
    const size_t All = EmbeddedFigures().size();
    // Integer arithmetic, multiplied first: with 305 figures the bound is 213, so at least 214
    // need a tip. Writing 7 / 10 first would give 0.
    EXPECT_GT(WithTip, All * 7 / 10);
    EXPECT_GT(WithFlavor, All / 2);
    EXPECT_GE(WithTip2, 30u);
    EXPECT_GE(BeyondAscii, 1u);
}

TEST(MasterData, SculptSharersKnowEachOther) {
    const auto Sharers = FiguresWhere(
        [](const IFigure& F) { return !F.IsVariant() && F.GetSculptNumber() != F.GetNumber(); });
    EXPECT_GE(Sharers.size(), 8u);
    for (const IFigurePtr& Sharer : Sharers) {
        const IFigurePtr Sculpt = Find(Sharer->GetSculptNumber());
        ASSERT_NE(Sculpt, nullptr) << Sharer->GetNumber();
        // Multi-base parts are spared only the link back; their sculpt must still be found.
        if (Sharer->GetKind() != fkMultiBasePart) {
            const IStringListPtr Shared = Sculpt->GetSculptSharers();
            EXPECT_GE(Shared->IndexOf(Sharer->GetNumber()), 0) << Sharer->GetNumber();
        }
    }
}

TEST(MasterData, EveryFigureHasAPhotographOrFallsBackToOne) {
    size_t FallBacks = 0;
    for (const IFigurePtr& Figure : EmbeddedFigures()) {
        const std::string Shown = ShownPhotographName(*Figure);
        EXPECT_NE(Shown, "") << Figure->GetNumber();
        // Variants are left out of the count, so it covers base entries that show a picture other
        // than the one asked for first.
        FallBacks += !Figure->IsVariant() && Shown != OwnPhotographName(*Figure);
    }
    // Some figures share a sculpt and deliberately go without a photograph of their own.
    EXPECT_GE(FallBacks, 3u);
}

} // namespace
