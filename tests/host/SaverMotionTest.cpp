#include "host/SaverMotion.h"

#include "data/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

namespace {

constexpr int SeedCount = 200;

// The cases of every table here are named by their Name.
const auto NamedByName = [](const auto& Info) { return std::string(Info.param.Name); };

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
    NamedByName);

// A card of Card's size, drawn at Scale, drifting in Area at a player's Speed.
struct TDriftCase {
    const char* Name;
    QRect Area;
    QSize Card;
    double Scale = 1;
    double Speed = 1;
};

void PrintTo(const TDriftCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const auto DriftCases = testing::Values(
    TDriftCase{"Screen", QRect(0, 0, 1024, 768), QSize(320, 560)},
    TDriftCase{"MonitorRightOfAnother", QRect(1920, 0, 1280, 1024), QSize(506, 652)},
    TDriftCase{"MonitorAboveAndLeft", QRect(-1280, -1024, 1280, 1024), QSize(400, 600)},
    TDriftCase{"DaemonWindow", QRect(0, 0, 700, 740), QSize(506, 652)},
    TDriftCase{"SmallestPreview", QRect(0, 0, 320, 240), QSize(164, 218), 0.3237},
    TDriftCase{"UltraHd", QRect(0, 0, 3840, 2160), QSize(1012, 1348), 2},
    TDriftCase{"Slowest", QRect(0, 0, 1024, 768), QSize(320, 560), 1, 0.25},
    TDriftCase{"FastestScaled", QRect(0, 0, 3840, 2160), QSize(1012, 1348), 2, 4});

class SaverMotionDrift : public testing::TestWithParam<TDriftCase> {};

// The card follows its step, at its scale, tick after tick; a step changes only where the card
// stands beyond the edge it moves towards, and only to turn back.
TEST_P(SaverMotionDrift, TravelsTurnsAtEveryEdgeAndNeverLeavesTheArea) {
    const TDriftCase& Case = GetParam();
    const QRect& Area = Case.Area;
    SetRandSeed(11);
    TSaverMotion Motion(Area, Case.Scale, Case.Speed);
    QRect Card = Motion.PlaceFirst(Case.Card);
    ASSERT_TRUE(Area.contains(Card));
    QPointF Exact = Card.topLeft();
    const double Unit = Case.Scale * Case.Speed;
    const int Beyond = static_cast<int>(std::ceil(3 * Unit));
    std::set<std::string> TurnedAt;
    for (int Tick = 0; Tick < 20000; ++Tick) {
        const QPoint Step = Motion.Step();
        ASSERT_TRUE(Step.x() != 0 && Step.y() != 0) << "tick " << Tick;
        Exact += QPointF(Step) * Unit;
        Card = Motion.Tick();
        ASSERT_EQ(Card, QRect(Exact.toPoint(), Case.Card)) << "tick " << Tick;
        // At most one step beyond an edge.
        ASSERT_TRUE(Area.adjusted(-Beyond, -Beyond, Beyond, Beyond).contains(Card))
            << "tick " << Tick;
        const QPoint Turned = Motion.Step();
        if (Turned.x() != Step.x()) {
            const bool AtLeft = Step.x() < 0;
            ASSERT_EQ(Turned.x() > 0, AtLeft) << "tick " << Tick;
            ASSERT_TRUE(AtLeft ? Card.left() < Area.left()
                               : Card.left() + Card.width() > Area.left() + Area.width())
                << "tick " << Tick;
            TurnedAt.insert(AtLeft ? "left" : "right");
        }
        if (Turned.y() != Step.y()) {
            const bool AtTop = Step.y() < 0;
            ASSERT_EQ(Turned.y() > 0, AtTop) << "tick " << Tick;
            ASSERT_TRUE(AtTop ? Card.top() < Area.top()
                              : Card.top() + Card.height() > Area.top() + Area.height())
                << "tick " << Tick;
            TurnedAt.insert(AtTop ? "top" : "bottom");
        }
    }
    EXPECT_EQ(TurnedAt, (std::set<std::string>{"bottom", "left", "right", "top"}));
}

// By the design size (579 x 716) at the scale rather than the card's: anywhere in the area less
// that size, and inside the area also where the area is smaller.
TEST_P(SaverMotionDrift, PlacesTheFirstCardAtRandomInsideTheAreaLessTheDesignSize) {
    const TDriftCase& Case = GetParam();
    const QRect& Area = Case.Area;
    const int RoomX = std::max(Area.width() - qRound(579 * Case.Scale), 1);
    const int RoomY = std::max(Area.height() - qRound(716 * Case.Scale), 1);
    std::set<int> Xs;
    std::set<int> Ys;
    for (uint32_t Seed = 1; Seed <= SeedCount; ++Seed) {
        SetRandSeed(Seed);
        const QRect Card = TSaverMotion(Area, Case.Scale).PlaceFirst(Case.Card);
        ASSERT_TRUE(Area.contains(Card)) << "seed " << Seed;
        Xs.insert(Card.left() - Area.left());
        Ys.insert(Card.top() - Area.top());
    }
    EXPECT_GE(*Xs.begin(), 0);
    EXPECT_LT(*Xs.rbegin(), RoomX);
    EXPECT_GE(*Ys.begin(), 0);
    EXPECT_LT(*Ys.rbegin(), RoomY);
    // Spread over the room, not stuck in a corner.
    EXPECT_GE(*Xs.rbegin() - *Xs.begin(), (RoomX - 1) * 3 / 4);
    EXPECT_GE(*Ys.rbegin() - *Ys.begin(), (RoomY - 1) * 3 / 4);
}

INSTANTIATE_TEST_SUITE_P(Areas, SaverMotionDrift, DriftCases, NamedByName);

TEST(SaverMotionFirstPlace, InAnAreaSmallerThanTheDesignSizeIsItsTopLeft) {
    const QRect Area(100, 50, 500, 600);
    for (uint32_t Seed = 1; Seed <= SeedCount; ++Seed) {
        SetRandSeed(Seed);
        EXPECT_EQ(TSaverMotion(Area).PlaceFirst(QSize(320, 560)), QRect(100, 50, 320, 560));
    }
}

// The saver tells the motion where the card stands before every tick; at a small scale a step is
// less than a pixel, and such steps must add up rather than be lost at every telling.
TEST(SaverMotionScaled, StepsOfLessThanAPixelAddUp) {
    SetRandSeed(5);
    TSaverMotion Motion(QRect(0, 0, 320, 240), 0.3);
    Motion.SetCard(QRect(100, 10, 164, 218));
    const int SpeedX = Motion.Step().x();
    for (int Tick = 0; Tick < 10; ++Tick) {
        Motion.SetCard(Motion.Card());
        Motion.Tick();
    }
    EXPECT_EQ(Motion.Card().x(), 100 + qRound(10 * 0.3 * SpeedX));
}

// The page swap: the next card takes the place one step ahead of the current one and goes on
// with the same step.
TEST(SaverMotionPage, TheNextCardGoesOnOneStepAhead) {
    SetRandSeed(3);
    TSaverMotion Motion(QRect(0, 0, 1024, 768));
    Motion.SetCard(QRect(300, 200, 320, 400));
    const QPoint Step = Motion.Step();
    EXPECT_EQ(Motion.PlaceNext(QSize(340, 420)), QRect(QPoint(300, 200) + Step, QSize(340, 420)));
    EXPECT_EQ(Motion.Tick(), QRect(QPoint(300, 200) + 2 * Step, QSize(340, 420)));
}

struct TKeptInsideCase {
    const char* Name;
    QRect Card;
    QSize Next;
    QPoint Want;
};

void PrintTo(const TKeptInsideCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SaverMotionPageKeptInside : public testing::TestWithParam<TKeptInsideCase> {};

// Whatever the step, a larger next card at an edge would stand beyond it for many ticks.
TEST_P(SaverMotionPageKeptInside, WhateverTheStep) {
    const TKeptInsideCase& Case = GetParam();
    for (uint32_t Seed = 1; Seed <= 20; ++Seed) {
        SetRandSeed(Seed);
        TSaverMotion Motion(QRect(0, 0, 800, 600));
        Motion.SetCard(Case.Card);
        EXPECT_EQ(Motion.PlaceNext(Case.Next), QRect(Case.Want, Case.Next)) << "seed " << Seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SaverMotionPageKeptInside,
    testing::Values(TKeptInsideCase{"LargerAtBottomRight", QRect(500, 200, 300, 400),
                                    QSize(320, 450), QPoint(480, 150)},
                    TKeptInsideCase{"LargerThanTheArea", QRect(100, 100, 300, 400), QSize(900, 700),
                                    QPoint(0, 0)}),
    NamedByName);

struct TFollowCase {
    const char* Name;
    QRect NewArea;
    QPoint Want;
};

void PrintTo(const TFollowCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class SaverMotionFollowArea : public testing::TestWithParam<TFollowCase> {};

// The daemon resizes its window: a card of 506 x 652 at 150, 60 in 700 x 740 stays inside.
TEST_P(SaverMotionFollowArea, KeepsTheCardInsideTheNewArea) {
    TSaverMotion Motion(QRect(0, 0, 700, 740));
    Motion.SetCard(QRect(150, 60, 506, 652));
    const QPoint Step = Motion.Step();
    EXPECT_EQ(Motion.FollowArea(GetParam().NewArea), QRect(GetParam().Want, QSize(506, 652)));
    EXPECT_EQ(Motion.Area(), GetParam().NewArea);
    EXPECT_EQ(Motion.Step(), Step);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SaverMotionFollowArea,
    testing::Values(TFollowCase{"Larger", QRect(0, 0, 1000, 1000), QPoint(150, 60)},
                    TFollowCase{"SmallerThanWhereTheCardStands", QRect(0, 0, 600, 700),
                                QPoint(94, 48)},
                    TFollowCase{"SmallerThanTheCard", QRect(0, 0, 400, 400), QPoint(0, 0)}),
    NamedByName);

} // namespace
