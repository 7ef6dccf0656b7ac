/*
 * Checks a set of TFigStats values that is usable both at run time and in constant expressions.
 * Sets are built from lists, Range or Below, changed through Include, Exclude and the compound
 * operators, and then compared whole or listed through Members, which also exposes the order of
 * iteration. Values outside the ordinals are refused by changes but simply reported as absent by
 * Contains. The static_asserts at the end are checked by the compiler, so losing constexpr on
 * those operations breaks the build rather than a test.
 */
#include "data/FigStatSet.h"

#include "data/Exceptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Copies through begin() and end(), so the result keeps the set's own iteration order and
// ElementsAre can check order as well as content.
std::vector<TFigStats> Members(const TFigStatSet& Set) {
    return {Set.begin(), Set.end()};
}

// Five values go in, but fsHits is given twice, so four members remain; iteration follows the
// ordinals, not the order of the list.
TEST(FigStatSet, VisitsMembersInRisingOrderOnce) {
    const TFigStatSet Set{fsMagicConfusion, fsHits, fsSweep, fsHits, fsaquatic};
    EXPECT_THAT(Members(Set), ElementsAre(fsHits, fsaquatic, fsSweep, fsMagicConfusion));
    EXPECT_EQ(Set.Count(), 4);
    EXPECT_THAT(Members(TFigStatSet()), IsEmpty());
    EXPECT_TRUE(TFigStatSet().Empty());
}

TEST(FigStatSet, IncludesAndExcludesSingleValues) {
    TFigStatSet Set;
    Set.Include(fsMagicConfusion); // the highest bit: a 32-bit mask would lose it
    Set.Include(fsTC_Gold);
    Set.Include(fsTC_Gold);
    EXPECT_TRUE(Set.Contains(fsMagicConfusion));
    EXPECT_TRUE(Set.Contains(fsTC_Gold));
    EXPECT_FALSE(Set.Contains(fsHits));

    Set.Exclude(fsTC_Gold);
    Set.Exclude(fsHits);
    EXPECT_EQ(Set, TFigStatSet{fsMagicConfusion});
}

TEST(FigStatSet, RangeHoldsBothEnds) {
    EXPECT_THAT(Members(TFigStatSet::Range(fsSpeed, fsTC_MageSpawn)),
                ElementsAre(fsSpeed, fsDefense, fsTC_Difficulty, fsTC_MageSpawn));
    EXPECT_EQ(TFigStatSet::Range(fsflight, fsflight), TFigStatSet{fsflight});
    // Ends given in falling order make an empty set instead of an error or a swapped range.
    EXPECT_TRUE(TFigStatSet::Range(fsflight, fscharge).Empty());
    EXPECT_EQ(TFigStatSet::Range(fsHits, fsMagicConfusion).Count(), FigStatCount);
}

TEST(FigStatSet, BelowHoldsEveryLowerValue) {
    EXPECT_TRUE(TFigStatSet::Below(fsHits).Empty());
    EXPECT_THAT(Members(TFigStatSet::Below(fsSpeed)), ElementsAre(fsHits, fsAttack, fsDamage));
    EXPECT_EQ(TFigStatSet::Below(fsMagicConfusion),
              TFigStatSet::Range(fsHits, static_cast<TFigStats>(fsMagicConfusion - 1)));
    // FigStatCount is refused even as an exclusive upper bound, so a full set has to come from
    // Range(fsHits, fsMagicConfusion).
    EXPECT_THROW(TFigStatSet::Below(static_cast<TFigStats>(FigStatCount)), EListError);
}

TEST(FigStatSet, CombinesSets) {
    const TFigStatSet Left{fsHits, fsVenom, fsRam};
    const TFigStatSet Right{fsVenom, fsRam, fsPierce};
    EXPECT_EQ(Left | Right, (TFigStatSet{fsHits, fsVenom, fsRam, fsPierce}));
    EXPECT_EQ(Left & Right, (TFigStatSet{fsVenom, fsRam}));
    EXPECT_NE(Left, Right);

    // Left loses fsVenom and fsRam to the intersection, then gains fsDodge.
    TFigStatSet Set = Left;
    Set &= TFigStatSet{fsHits};
    Set |= TFigStatSet{fsDodge};
    EXPECT_EQ(Set, (TFigStatSet{fsHits, fsDodge}));
}

TEST(FigStatSet, ValuesOutsideTheOrdinalsAreRejected) {
    TFigStatSet Set{fsHits};
    const auto Outside = static_cast<TFigStats>(FigStatCount);
    const auto Negative = static_cast<TFigStats>(-1);
    // Both failing calls must leave the set as it was, which the last comparison confirms.
    EXPECT_THROW(Set.Include(Outside), EListError);
    EXPECT_THROW(Set.Exclude(Negative), EListError);
    EXPECT_FALSE(Set.Contains(Outside));
    EXPECT_FALSE(Set.Contains(Negative));
    EXPECT_EQ(Set, TFigStatSet{fsHits});
}

// Constant tables of later units are built from sets at compile time.
static_assert(TFigStatSet{fsHits, fsDefense}.Contains(fsDefense));
static_assert(TFigStatSet::Range(fshealing, fsmagichealing).Count() == 7);

} // namespace
