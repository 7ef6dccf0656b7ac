#include "host/CardScale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The largest card alone with its caption strip.
constexpr QSize LargestCard(506, 674);

struct TScaleCase {
    const char* Name;
    QSize Area;
    double DevicePixelRatio;
    double Want;
};

void PrintTo(const TScaleCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CardScaleTest : public testing::TestWithParam<TScaleCase> {};

// Whatever the scale, the largest card fits the area with a tenth of its size to spare.
TEST_P(CardScaleTest, GivesTheScaleOfItsCaseAndTheLargestCardFits) {
    const TScaleCase& Case = GetParam();
    const double Scale = CardScale(Case.Area, Case.DevicePixelRatio, LargestCard);
    EXPECT_NEAR(Scale, Case.Want, 0.001);
    EXPECT_LE(LargestCard.width() * Scale * 1.1, Case.Area.width() + 0.001);
    EXPECT_LE(LargestCard.height() * Scale * 1.1, Case.Area.height() + 0.001);
}

INSTANTIATE_TEST_SUITE_P(Areas, CardScaleTest,
                         testing::Values(TScaleCase{"FullHd", {1920, 1080}, 1, 1},
                                         TScaleCase{"Laptop", {1280, 800}, 1, 1},
                                         TScaleCase{"SmallLaptop", {1366, 768}, 1, 1},
                                         TScaleCase{"UltraHd", {3840, 2160}, 1, 2},
                                         TScaleCase{"UltraHdAtTwice", {3840, 2160}, 2, 2},
                                         TScaleCase{"RetinaLaptop", {2560, 1600}, 2, 2},
                                         TScaleCase{"QuadHd", {2560, 1440}, 1, 1.3333},
                                         TScaleCase{"Netbook", {1024, 600}, 1, 0.8093},
                                         TScaleCase{"SettingsPreview", {665, 373}, 1, 0.5031},
                                         TScaleCase{"OldPreview", {400, 300}, 1, 0.4047},
                                         TScaleCase{"SmallestPreview", {320, 240}, 1, 0.3237}),
                         [](const testing::TestParamInfo<TScaleCase>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(CardScale, AWindowWithoutSizeKeepsTheDisplaysRatio) {
    EXPECT_EQ(CardScale(QSize(0, 0), 1.5, LargestCard), 1.5);
}

// A scale the player chose stands for itself at any screen size, in window pixels, and still
// shrinks to let the largest card fit.
TEST(CardScale, AChosenScaleTakesTheDisplaysRatioAndShrinksToFit) {
    EXPECT_NEAR(CardScale(QSize(3840, 2160), 1, LargestCard, 0.5), 0.5, 0.001);
    EXPECT_NEAR(CardScale(QSize(3840, 2160), 2, LargestCard, 1.25), 2.5, 0.001);
    EXPECT_NEAR(CardScale(QSize(1280, 800), 1, LargestCard, 4), 1.0791, 0.001);
    EXPECT_NEAR(CardScale(QSize(0, 0), 2, LargestCard, 0.75), 1.5, 0.001);
}

} // namespace
