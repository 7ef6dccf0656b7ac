#include "host/ssMain.h"

#include "data/Exceptions.h"
#include "data/Random.h"
#include "platform/system/Mouse.h"
#include "platform/system/SaverRunning.h"
#include "tests/host/FakeDeck.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

namespace {

const std::set<int> AllSpeeds = {-3, -2, -1, 1, 2};

bool AllPicksAreBaseFigures(const std::vector<int>& Picks) {
    for (const int Pick : Picks)
        if (Pick % 2 == 1)
            return false;
    return !Picks.empty();
}

class ScrnFrmTest : public testing::Test {
protected:
    void SetUp() override {
        SetRandSeed(7);
        QCursor::setPos(Start);
    }

    const QPoint Start{400, 300};
};

// Every figure a variant: nothing to show, and nothing to wait for either.
class TVariantsDeck : public TFakeDeck {
public:
    bool Shows(int) const override { return false; }
};

TEST_F(ScrnFrmTest, SetsTheSaverStateAndGivesItAllBack) {
    {
        TScrnFrm Form;
        EXPECT_TRUE(ScreenSaverRunning());
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

        Form.show();
        EXPECT_TRUE(Form.tmrMove.isActive());
        EXPECT_EQ(Form.tmrMove.interval(), 25);
        EXPECT_TRUE(Form.tmrPage.isActive());
        EXPECT_EQ(Form.tmrPage.interval(), 10000);

        Form.close();
        EXPECT_FALSE(Form.tmrMove.isActive());
        EXPECT_FALSE(Form.tmrPage.isActive());
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_FALSE(ScreenSaverRunning());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The display count is back at zero: one hide step makes it -1.
    EXPECT_EQ(ShowCursor(false), -1);
    ShowCursor(true);
}

TEST_F(ScrnFrmTest, AnotherWindowOfOursDoesNotCloseTheSaver) {
    TScrnFrm Form;
    Form.show();
    QWidget Other;
    Other.show();
    HandlePostedEvents();
    EXPECT_TRUE(Form.isVisible());
}

struct TInputCase {
    const char* Name;
    // The event and its receiver, given the saver window and the cursor's starting point.
    std::function<void(TScrnFrm& Form, QPoint Start)> Send;
    bool Closes;
};

void SendMouse(QObject& Receiver, QEvent::Type Type, QPoint Global, Qt::MouseButton Button) {
    QMouseEvent Event(Type, QPointF(Global), QPointF(Global), Button, Button, Qt::NoModifier);
    QCoreApplication::sendEvent(&Receiver, &Event);
}

std::function<void(TScrnFrm&, QPoint)> MoveBy(int X, int Y) {
    return [=](TScrnFrm& Form, QPoint Start) {
        SendMouse(Form, QEvent::MouseMove, Start + QPoint(X, Y), Qt::NoButton);
    };
}

std::function<void(TScrnFrm&, QPoint)> Press(int Key, Qt::KeyboardModifiers Modifiers) {
    return [=](TScrnFrm& Form, QPoint) {
        QKeyEvent Event(QEvent::KeyPress, Key, Modifiers);
        QCoreApplication::sendEvent(&Form, &Event);
    };
}

void PrintTo(const TInputCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ScrnFrmInputTest : public ScrnFrmTest, public testing::WithParamInterface<TInputCase> {};

TEST_P(ScrnFrmInputTest, ClosesOnlyOnUserInput) {
    TScrnFrm Form;
    Form.show();
    HandlePostedEvents();
    GetParam().Send(Form, Start);
    HandlePostedEvents();
    EXPECT_EQ(Form.isVisible(), !GetParam().Closes);
}

INSTANTIATE_TEST_SUITE_P(
    Events, ScrnFrmInputTest,
    testing::Values(TInputCase{"MoveTenOnBothAxes", MoveBy(10, -10), false},
                    TInputCase{"MoveElevenRight", MoveBy(11, 0), true},
                    TInputCase{"MoveElevenUp", MoveBy(0, -11), true},
                    TInputCase{"MoveTenLeftElevenDown", MoveBy(-10, 11), true},
                    TInputCase{"Key", Press(Qt::Key_A, Qt::NoModifier), true},
                    TInputCase{"Escape", Press(Qt::Key_Escape, Qt::NoModifier), true},
                    TInputCase{"Alt", Press(Qt::Key_Alt, Qt::AltModifier), false},
                    TInputCase{"AltCombination", Press(Qt::Key_F4, Qt::AltModifier), false},
                    TInputCase{"Click",
                               [](TScrnFrm& Form, QPoint Start) {
                                   SendMouse(Form, QEvent::MouseButtonPress, Start, Qt::LeftButton);
                                   SendMouse(Form, QEvent::MouseButtonRelease, Start,
                                             Qt::LeftButton);
                               },
                               false},
                    TInputCase{"AnotherProgramActivated",
                               [](TScrnFrm&, QPoint) {
                                   QEvent Event(QEvent::ApplicationDeactivate);
                                   QCoreApplication::sendEvent(qApp, &Event);
                               },
                               true}),
    [](const testing::TestParamInfo<TInputCase>& Info) { return Info.param.Name; });

// The saver with a deck of cards, its timers stopped so the test drives the ticks.
class ScrnFrmCardTest : public ScrnFrmTest {
protected:
    void SetUp() override {
        ScrnFrmTest::SetUp();
        Form = std::make_unique<TScrnFrm>(&Deck);
        Form->show();
        WaitForCards(Deck, 2);
        Form->tmrMove.stop();
        Form->tmrPage.stop();
    }

    TFakeCard& Card(size_t Index) { return *Deck.Cards.at(Index); }

    TFakeDeck Deck;
    std::unique_ptr<TScrnFrm> Form;
    const QSize Screen = QGuiApplication::primaryScreen()->size();
};

TEST_F(ScrnFrmCardTest, ShowsOneCardAndPreparesTheNextOne) {
    ASSERT_EQ(Deck.Cards.size(), 2u);
    EXPECT_TRUE(Card(0).isVisible());
    EXPECT_FALSE(Card(1).isVisible());
    EXPECT_TRUE(AllPicksAreBaseFigures(Card(0).Shown));
    EXPECT_TRUE(Card(0).Queued.empty());
    EXPECT_TRUE(AllPicksAreBaseFigures(Card(1).Queued));
    for (size_t Index : {0u, 1u}) {
        EXPECT_EQ(Card(Index).Look.Scale, 1);
        // Nobody draws a title bar on this display: the cards name their figures.
        EXPECT_TRUE(Card(Index).Look.Caption);
        EXPECT_TRUE(Card(Index).windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(Card(Index).windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    }
    // Placed within the screen less the saver window's size at creation.
    EXPECT_GE(Card(0).x(), 0);
    EXPECT_LT(Card(0).x(), Screen.width() - 579);
}

TEST_F(ScrnFrmCardTest, DriftsAndBouncesOffTheScreenEdges) {
    QWidget& Moving = Card(0);
    Moving.move(100, 100);
    QPoint Speed;
    int LowBounces = 0;
    int HighBounces = 0;
    for (int Tick = 0; Tick < 3000; ++Tick) {
        const QRect Before = Moving.frameGeometry();
        Form->tmrMoveTimer();
        const QRect After = Moving.frameGeometry();
        const QPoint Step = After.topLeft() - Before.topLeft();
        ASSERT_TRUE(AllSpeeds.count(Step.x()) && AllSpeeds.count(Step.y())) << "tick " << Tick;
        // A card stands at most one step beyond an edge.
        ASSERT_GE(After.left(), -3);
        ASSERT_LE(After.left() + After.width(), Screen.width() + 3);
        ASSERT_GE(After.top(), -3);
        ASSERT_LE(After.top() + After.height(), Screen.height() + 3);
        if (Tick > 0 && Step.x() != Speed.x()) {
            // Turns happen only beyond an edge, at 1 or 2 away from the low edge and at 3 or 2
            // away from the high edge.
            if (Step.x() > 0) {
                ASSERT_LT(Before.left(), 0);
                ASSERT_TRUE(Step.x() == 1 || Step.x() == 2);
                ++LowBounces;
            } else {
                ASSERT_GT(Before.left() + Before.width(), Screen.width());
                ASSERT_TRUE(Step.x() == -3 || Step.x() == -2);
                ++HighBounces;
            }
        }
        Speed = Step;
    }
    EXPECT_GT(LowBounces, 1);
    EXPECT_GT(HighBounces, 1);
}

TEST_F(ScrnFrmCardTest, PageSwapShowsThePreparedCardOneStepAhead) {
    Card(0).move(300, 200);
    Form->tmrMoveTimer();
    const QPoint Step = Card(0).pos() - QPoint(300, 200);

    Form->tmrPageTimer();

    EXPECT_TRUE(Card(1).isVisible());
    EXPECT_EQ(Card(1).pos(), Card(0).pos() + Step);
    EXPECT_FALSE(Card(0).isVisible());
    EXPECT_TRUE(Form->tmrPage.isActive());
    // The old card stays, hidden, and is prepared with a new figure.
    HandlePostedEvents();
    ASSERT_FALSE(Deck.Cards[0].isNull());
    EXPECT_TRUE(AllPicksAreBaseFigures(Card(0).Queued));
    // The next tick moves the new card.
    Form->tmrMoveTimer();
    EXPECT_EQ(Card(1).pos(), Card(0).pos() + 2 * Step);
}

TEST_F(ScrnFrmCardTest, ClosingReleasesBothCards) {
    Form->close();
    HandlePostedEvents();
    EXPECT_TRUE(Deck.Cards[0].isNull());
    EXPECT_TRUE(Deck.Cards[1].isNull());
}

// The second card window cannot be made (its preferences fail to read, say).
class TOneCardDeck : public TFakeDeck {
public:
    TSaverCardRef NewCard(const TCardLook& Look) override {
        if (!Cards.empty())
            throw Exception("config.xml: Invalid XML: the file holds no element");
        return TFakeDeck::NewCard(Look);
    }
};

// The error is reported and the saver goes on with the card it shows, moving it, page after page.
TEST_F(ScrnFrmTest, WithoutTheNextCardTheShownOneStays) {
    TOneCardDeck Deck;
    TScrnFrm Form(&Deck);
    Form.show();
    WaitForCards(Deck, 2);
    ASSERT_EQ(Deck.Cards.size(), 1u);
    const QPoint Before = Deck.Cards[0]->pos();
    for (int Page = 0; Page < 3; ++Page) {
        Form.tmrPageTimer();
        Form.tmrMoveTimer();
    }
    EXPECT_TRUE(Deck.Cards[0]->isVisible());
    EXPECT_NE(Deck.Cards[0]->pos(), Before);
    Form.close();
}

// Records whether the native window it watches has been exposed: shown on the display, and
// painted where the program paints it itself.
class TExposeWatch : public QObject {
public:
    explicit TExposeWatch(QWidget& Window) { Window.windowHandle()->installEventFilter(this); }
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        Exposed = Exposed ||
                  (Event->type() == QEvent::Expose && static_cast<QWindow*>(Watched)->isExposed());
        return false;
    }

    bool Exposed = false;
};

// Records, for each card made, whether the saver window had been exposed by then.
class TExposeOrderDeck : public TFakeDeck {
public:
    TSaverCardRef NewCard(const TCardLook& Look) override {
        ExposedBefore.push_back(Watch && Watch->Exposed);
        return TFakeDeck::NewCard(Look);
    }

    const TExposeWatch* Watch = nullptr;
    std::vector<bool> ExposedBefore;
};

// Making the cards takes a while: the user sees the screen go black first.
TEST_F(ScrnFrmTest, TheCardsComeOnceTheBlackWindowIsOnTheDisplay) {
    TExposeOrderDeck Deck;
    TScrnFrm Form(&Deck);
    const TExposeWatch Watch(Form);
    Deck.Watch = &Watch;
    Form.show();
    EXPECT_TRUE(Deck.Cards.empty());
    WaitForCards(Deck, 2);
    EXPECT_EQ(Deck.ExposedBefore, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Deck.Cards.at(0)->isVisible());
    Form.close();
}

TEST_F(ScrnFrmTest, ADeckOfVariantsAloneLeavesTheSaverBlack) {
    TVariantsDeck Deck;
    TScrnFrm Form(&Deck);
    Form.show();
    HandlePostedEvents();
    EXPECT_TRUE(Deck.Cards.empty());
    Form.tmrMoveTimer();
    Form.tmrPageTimer();
    EXPECT_TRUE(Deck.Cards.empty());
    Form.close();
}

} // namespace
