#include "host/SaverMotion.h"

#include "data/Random.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

namespace {

constexpr int SeedCount = 200;

// Every value a rule gives over many seeds.
template <typename TRule> std::set<int> ValuesOver(TRule Rule) {
    std::set<int> Values;
    for (uint32_t Seed = 1; Seed <= SeedCount; ++Seed) {
        SetRandSeed(Seed);
        Values.insert(Rule());
    }
    return Values;
}

TEST(StartSpeed, IsNeverZeroNorPlusThreeAndTakesEveryOtherValue) {
    EXPECT_EQ(ValuesOver(StartSpeed), (std::set<int>{-3, -2, -1, 1, 2}));
}

struct TBounceCase {
    const char* Name;
    int Low;
    int High;
    int Speed;
    std::set<int> Want;
};

void PrintTo(const TBounceCase& Case, std::ostream* Out) {
    *Out << Case.Name << ": edges " << Case.Low << " and " << Case.High << ", speed " << Case.Speed;
}

constexpr int Limit = 800;

class BounceSpeedTest : public testing::TestWithParam<TBounceCase> {};

TEST_P(BounceSpeedTest, GivesTheSpeedsOfItsCase) {
    const TBounceCase& Case = GetParam();
    EXPECT_EQ(ValuesOver([&] { return BounceSpeed(Case.Low, Case.High, Limit, Case.Speed); }),
              Case.Want);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, BounceSpeedTest,
    testing::Values(TBounceCase{"PastLowEdgeMovingLow", -1, 299, -3, {1, 2}},
                    TBounceCase{"PastLowEdgeMovingHigh", -1, 299, 1, {1}},
                    TBounceCase{"OnLowEdge", 0, 300, -2, {-2}},
                    TBounceCase{"PastHighEdgeMovingHigh", 501, 801, 2, {-3, -2}},
                    TBounceCase{"PastHighEdgeMovingLow", 501, 801, -1, {-1}},
                    TBounceCase{"OnHighEdge", 500, 800, 2, {2}},
                    TBounceCase{"WiderThanScreenMovingLow", -1, 801, -1, {1, 2}},
                    TBounceCase{"WiderThanScreenMovingHigh", -1, 801, 1, {-3, -2}}),
    [](const testing::TestParamInfo<TBounceCase>& Info) { return Info.param.Name; });

} // namespace
