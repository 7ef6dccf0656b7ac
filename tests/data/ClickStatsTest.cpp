/*
 * Checks a click's store of stat texts against a plain model: an array with one text per stat,
 * empty where nothing is set. Each parameterized case applies its settings to both and compares
 * them after every step, then compares the set of stats present. A separate test covers stat
 * numbers outside the range.
 */
#include "data/ClickStats.h"

#include "data/Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TSetting {
    TFigStats Stat;
    const char* Text;
};

// One sequence of settings, applied from first to last; a stat may occur more than once, and then
// the later text wins.
struct SetCase {
    const char* Name;
    std::vector<TSetting> Settings;
};

void PrintTo(const SetCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// The click as a row of 56 texts, every one read back.
using TRow = std::array<std::string, FigStatCount>;

TRow RowOf(const TClickStats& Click) {
    TRow Row;
    for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal)
        Row[Ordinal] = Click.Get(static_cast<TFigStats>(Ordinal));
    return Row;
}

// Builds the expected Present() from the model: a stat counts as present exactly when its text is
// not empty, so setting "" equals removing the stat.
TFigStatSet NonEmpty(const TRow& Row) {
    TFigStatSet Stats;
    for (int Ordinal = 0; Ordinal < FigStatCount; ++Ordinal) {
        if (!Row[Ordinal].empty())
            Stats.Include(static_cast<TFigStats>(Ordinal));
    }
    return Stats;
}

class ClickStatsSet : public testing::TestWithParam<SetCase> {};

// Whatever the order and the overwriting, the click reads like a row of 56 texts given the same
// settings.
TEST_P(ClickStatsSet, ReadsBackLikeARowOfAllValues) {
    TClickStats Click;
    TRow Want;
    for (const TSetting& Setting : GetParam().Settings) {
        Click.Set(Setting.Stat, Setting.Text);
        // The stat is used directly as an array index, so the settings of a case must stay within
        // 0 to 55.
        Want[Setting.Stat] = Setting.Text;
        // The whole row is compared, not just the stat that was set, so a setting that disturbs a
        // neighbour's text is caught. ASSERT stops the case at the first setting that goes wrong.
        ASSERT_EQ(RowOf(Click), Want) << "after setting " << Setting.Stat << " to " << Setting.Text;
    }
    EXPECT_EQ(Click.Present(), NonEmpty(Want));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ClickStatsSet,
    testing::Values(
        SetCase{"Nothing", {}},
        SetCase{"RisingOrder",
                {{fsHits, "0"}, {fsAttack, "9"}, {fsDefense, "17"}, {fsflight, "true"}}},
        SetCase{"FallingOrder",
                {{fsMagicConfusion, "x"}, {fsflight, "true"}, {fsDefense, "17"}, {fsHits, "0"}}},
        SetCase{"BetweenNeighbours",
                {{fsHits, "0"}, {fsMagicConfusion, "last"}, {fsTC_Gold, "12"}, {fsSpeed, "8"}}},
        SetCase{"LongerAndShorterTexts",
                {{fsHits, "0"},
                 {fsSpeed, "8"},
                 {fsDamage, "3"},
                 {fsSpeed, "a much longer text"},
                 {fsHits, "10"},
                 {fsSpeed, "9"}}},
        SetCase{"EmptyTextTakesAValueAway",
                {{fsHits, "0"},
                 {fsSpeed, "8"},
                 {fsDamage, "3"},
                 {fsSpeed, ""},
                 {fsHits, ""},
                 {fsDamage, ""}}},
        SetCase{"TakingAwayWhatIsNotThere", {{fsSpeed, "8"}, {fsHits, ""}, {fsMagicConfusion, ""}}},
        SetCase{"GivenBackAfterTakenAway",
                {{fsAttack, "9"}, {fsTC_Attack, "9"}, {fsAttack, ""}, {fsAttack, "10"}}},
        SetCase{"TextsWithBlanksAndSigns",
                {{fsDefense, " 17"}, {fsAttack, "$A"}, {fsTC_TrapType, "Hero trap"}}}),
    [](const testing::TestParamInfo<SetCase>& Info) { return Info.param.Name; });

TEST(ClickStats, AValueOutsideTheStatsIsNoneOfTheClicks) {
    TClickStats Click;
    Click.Set(fsSpeed, "8");
    // FigStatCount is one past the last stat. Reading there gives an empty text, while writing
    // there throws.
    const auto Outside = static_cast<TFigStats>(FigStatCount);
    EXPECT_EQ(Click.Get(Outside), "");
    EXPECT_THROW(Click.Set(Outside, "1"), EListError);
    EXPECT_THROW(Click.Set(static_cast<TFigStats>(-1), "1"), EListError);
    // The refused writes must leave the stored value and the set of present stats as they were.
    EXPECT_EQ(Click.Get(fsSpeed), "8");
    EXPECT_EQ(Click.Present(), TFigStatSet{fsSpeed});
}

} // namespace
