#include "host/CardDriftWindow.h"

#include "data/Random.h"
#include "tests/host/FakeDeck.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// An area of the test's choice, with its density.
class TTestStage : public TCardStage {
public:
    TTestStage(QRect Area, double Ratio) : Area(Area), Ratio(Ratio) {}
    QRect CardArea() const override { return Area; }
    double CardDeviceRatio() const override { return Ratio; }

    QRect Area;
    double Ratio;
};

// A drift window whose cards drift on the stages the test gives it, each card a top-level window.
class TStagesWindow : public TCardDriftWindow {
public:
    TStagesWindow(ISaverDeck& Deck, std::vector<TTestStage*> Stages)
        : TCardDriftWindow(&Deck), FStages(std::move(Stages)) {}

    void SetStages(std::vector<TTestStage*> Stages) {
        FStages = std::move(Stages);
        FollowStages();
    }
    void Resized(const TTestStage& Stage) { FollowCardArea(Stage); }

protected:
    QRect CardArea() const override { return rect(); }
    std::vector<TCardStage*> CardStages() override { return {FStages.begin(), FStages.end()}; }
    void PlaceCardWindow(QWidget& Window) override {
        Window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    bool CardsWithoutTitleBar() const override { return true; }

private:
    std::vector<TTestStage*> FStages;
};

// Two stages side by side, the second of twice the density: its cards are drawn at scale 2 and
// tell themselves apart from the first stage's by their look.
class CardLanes : public testing::Test {
protected:
    void SetUp() override { SetRandSeed(7); }

    // Shows the window with its stages and waits for each stage's two cards; the timers are
    // stopped, so that the test drives the ticks.
    void Start(std::vector<TTestStage*> Stages) {
        const size_t Cards = 2 * Stages.size();
        Window = std::make_unique<TStagesWindow>(Deck, std::move(Stages));
        Window->show();
        WaitForCards(Deck, Cards);
        ASSERT_EQ(Deck.Cards.size(), Cards);
        Window->tmrMove.stop();
        Window->tmrPage.stop();
    }

    // The cards made for Stage, by the density of their look; released ones left out.
    std::vector<TFakeCard*> CardsOf(const TTestStage& Stage) const {
        std::vector<TFakeCard*> Cards;
        for (const QPointer<TFakeCard>& Card : Deck.Cards)
            if (Card && Card->Look.DeviceRatio == Stage.Ratio)
                Cards.push_back(Card);
        return Cards;
    }
    // The card Stage shows; null when it shows none or more than one.
    TFakeCard* ShownOn(const TTestStage& Stage) const {
        std::vector<TFakeCard*> Cards = CardsOf(Stage);
        std::erase_if(Cards, [](const TFakeCard* Card) { return !Card->isVisible(); });
        return Cards.size() == 1 ? Cards.front() : nullptr;
    }
    std::set<int> FiguresOf(const TTestStage& Stage) const {
        std::set<int> Figures;
        for (const TFakeCard* Card : CardsOf(Stage))
            Figures.insert(Card->Figure());
        return Figures;
    }

    TFakeDeck Deck;
    TTestStage Wide{{0, 0, 1280, 800}, 1};
    TTestStage Small{{1280, 0, 400, 300}, 2};
    std::unique_ptr<TStagesWindow> Window;
};

// Each stage has a card of its own at its own scale, which drifts within the stage's area alone,
// from edge to edge, page after page.
TEST_F(CardLanes, EachStagesCardDriftsInsideItsArea) {
    Start({&Wide, &Small});
    for (const TTestStage* Stage : {&Wide, &Small})
        for (const TFakeCard* Card : CardsOf(*Stage))
            EXPECT_EQ(Card->Look.Scale, Stage->Ratio);
    std::map<const TTestStage*, std::set<QString>> EdgesReached;
    for (int Tick = 0; Tick < 3000; ++Tick) {
        if (Tick % 400 == 399)
            Window->tmrPageTimer();
        Window->tmrMoveTimer();
        for (const TTestStage* Stage : {&Wide, &Small}) {
            const TFakeCard* Card = ShownOn(*Stage);
            ASSERT_NE(Card, nullptr) << "tick " << Tick;
            const QRect Place = Card->frameGeometry();
            ASSERT_TRUE(Stage->Area.adjusted(-3, -3, 3, 3).contains(Place)) << "tick " << Tick;
            if (Place.left() <= Stage->Area.left() + 3)
                EdgesReached[Stage].insert("left");
            if (Place.right() >= Stage->Area.right() - 3)
                EdgesReached[Stage].insert("right");
        }
    }
    EXPECT_EQ(EdgesReached[&Wide].size(), 2u);
    EXPECT_EQ(EdgesReached[&Small].size(), 2u);
}

// The first page comes a whole interval after the start, and the stages' pages then take turns,
// half an interval apart: each card stays the interval, and the two never change at once.
TEST_F(CardLanes, PagesOfTheStagesTakeTurns) {
    Start({&Wide, &Small});
    EXPECT_EQ(Window->tmrPage.interval(), 10000);
    const TTestStage* Expected = &Wide;
    for (int Page = 0; Page < 6; ++Page) {
        const TFakeCard* WideBefore = ShownOn(Wide);
        const TFakeCard* SmallBefore = ShownOn(Small);
        Window->tmrPageTimer();
        EXPECT_EQ(ShownOn(Wide) != WideBefore, Expected == &Wide) << "page " << Page;
        EXPECT_EQ(ShownOn(Small) != SmallBefore, Expected == &Small) << "page " << Page;
        EXPECT_EQ(Window->tmrPage.interval(), 5000);
        Expected = Expected == &Wide ? &Small : &Wide;
    }
}

// Four figures to show: each stage's shown and prepared cards hold figures that the other
// stage's cards do not, page after page.
TEST_F(CardLanes, NoTwoStagesHoldTheSameFigure) {
    Deck.Figures = 8;
    Start({&Wide, &Small});
    for (int Page = 0; Page < 200; ++Page) {
        HandlePostedEvents();
        const std::set<int> OnWide = FiguresOf(Wide);
        for (const int Figure : FiguresOf(Small))
            ASSERT_FALSE(OnWide.contains(Figure)) << "figure " << Figure << ", page " << Page;
        Window->tmrPageTimer();
    }
}

// Where the deck has too few figures for that, the stages share them.
TEST_F(CardLanes, AOneFigureDeckShowsItOnEveryStage) {
    Deck.Figures = 1;
    Start({&Wide, &Small});
    for (int Page = 0; Page < 4; ++Page)
        Window->tmrPageTimer();
    EXPECT_EQ(FiguresOf(Wide), std::set<int>{0});
    EXPECT_EQ(FiguresOf(Small), std::set<int>{0});
}

// A stage that goes takes its cards with it and leaves the others' pages to themselves; one that
// comes gets cards of its own at once.
TEST_F(CardLanes, StagesThatComeAndGoGainAndLoseTheirCards) {
    Start({&Wide, &Small});
    const std::vector<TFakeCard*> WideCards = CardsOf(Wide);
    Window->SetStages({&Wide});
    HandlePostedEvents();
    EXPECT_TRUE(CardsOf(Small).empty());
    EXPECT_EQ(CardsOf(Wide), WideCards);
    const TFakeCard* Before = ShownOn(Wide);
    Window->tmrPageTimer();
    EXPECT_NE(ShownOn(Wide), Before);
    EXPECT_EQ(Window->tmrPage.interval(), 10000);

    Window->SetStages({&Wide, &Small});
    HandlePostedEvents();
    ASSERT_NE(ShownOn(Small), nullptr);
    EXPECT_TRUE(Small.Area.contains(ShownOn(Small)->frameGeometry()));
    EXPECT_EQ(CardsOf(Small).size(), 2u);
}

// A stage whose area changes keeps its card inside at once; another stage's card stays where it
// is until its own stage says so.
TEST_F(CardLanes, AStageWhoseAreaChangesKeepsItsCardInside) {
    Start({&Wide, &Small});
    const QPoint SmallPlace = ShownOn(Small)->pos();
    Wide.Area = {2000, 1000, 340, 220};
    Small.Area.translate(0, 1000);
    Window->Resized(Wide);
    EXPECT_TRUE(Wide.Area.contains(ShownOn(Wide)->frameGeometry()));
    EXPECT_EQ(ShownOn(Small)->pos(), SmallPlace);
}

} // namespace
