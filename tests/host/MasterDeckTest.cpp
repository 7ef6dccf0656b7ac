#include "host/MasterDeck.h"

#include "card/formFigureStatsDef.h"
#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureNumber.h"
#include "data/Game.h"
#include "data/GlobalSingletons.h"
#include "resources/EmbeddedMasterData.h"
#include "tests/data/CurrentFolder.h"
#include "tests/data/TempFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing::EndsWith;

// The master-list indices of the first Count figures that show themselves on their card: no
// variant, no part of a multi-base figure.
std::vector<int> PlainFigures(size_t Count) {
    const TFigListMaster& Master = GetGame()->GetMasterList();
    std::vector<int> Indices;
    // Stops as soon as Count figures are found. It can return fewer when the list runs out.
    for (int Index = 0; Index < Master.FigureCount() && Indices.size() < Count; ++Index) {
        const IFigurePtr Figure = Master.FigureAt(Index);
        if (!Figure->IsVariant() && !IsMultiBaseNumber(Figure->GetField(fiNumber)))
            Indices.push_back(Index);
    }
    return Indices;
}

void HandleDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string NumberInTitle(int FigureIndex) {
    return "(" + GetGame()->GetMasterList().FigureAt(FigureIndex)->GetField(fiNumber) + ")";
}

// What the card's window shows.
QImage Shown(ISaverCard& Card) {
    QWidget& Window = Card.Window();
    QImage Picture(Window.size(), QImage::Format_RGB32);
    Window.render(&Picture);
    return Picture;
}

class MasterDeck : public testing::Test {
protected:
    static void SetUpTestSuite() { UseEmbeddedMasterData(); }

    const TCardLook Look{1, 1, true};
};

// The deck's cards are pictures of one offscreen card: filling one leaves the other as it was.
TEST_F(MasterDeck, EachCardKeepsItsOwnFigure) {
    TMasterDeck Deck;
    const std::vector<int> Figures = PlainFigures(2);
    ASSERT_EQ(Figures.size(), 2u);
    const TSaverCardRef First = Deck.NewCard(Look);
    const TSaverCardRef Second = Deck.NewCard(Look);

    First->ShowFigure(Figures[0], true);
    // Taken before the second card is filled, so the later comparison would reveal any change that
    // filling it made to the first.
    const QImage FirstShown = Shown(*First);
    Second->ShowFigure(Figures[1], true);

    EXPECT_THAT(First->Window().windowTitle().toStdString(), EndsWith(NumberInTitle(Figures[0])));
    EXPECT_THAT(Second->Window().windowTitle().toStdString(), EndsWith(NumberInTitle(Figures[1])));
    // Titles alone would not show a card whose picture was overwritten, so the rendered pixels are
    // compared too: the first must be unchanged and the second must differ.
    EXPECT_EQ(Shown(*First), FirstShown);
    EXPECT_NE(Shown(*Second), FirstShown);
}

int CardWindowsAlive() {
    const QWidgetList Windows = QApplication::topLevelWidgets();
    return static_cast<int>(std::count_if(Windows.begin(), Windows.end(), [](QWidget* Window) {
        return qobject_cast<TformFigureStats*>(Window) != nullptr;
    }));
}

// Cards of two scales, as on monitors of two densities, made in turn and then filled in turn:
// each is drawn with the pictures of its own density, as a card of its scale alone would be, and
// the deck keeps one card window for each density rather than making one anew at every turn.
TEST_F(MasterDeck, CardsOfTwoDensitiesInTurnEachDrawWithTheirOwn) {
    const int Figure = PlainFigures(1).at(0);
    const TCardLook Dense{2, 2, true};
    QImage PlainAlone;
    QImage DenseAlone;
    {
        TMasterDeck Deck;
        const TSaverCardRef Card = Deck.NewCard(Look);
        Card->ShowFigure(Figure, true);
        PlainAlone = Card->Picture();
    }
    {
        TMasterDeck Deck;
        const TSaverCardRef Card = Deck.NewCard(Dense);
        Card->ShowFigure(Figure, true);
        DenseAlone = Card->Picture();
    }
    HandleDeferredDeletes();
    const int Before = CardWindowsAlive();
    TMasterDeck Deck;
    std::vector<TSaverCardRef> Cards;
    for (int Turn = 0; Turn < 2; ++Turn)
        for (const TCardLook& Kind : {Look, Dense})
            Cards.push_back(Deck.NewCard(Kind));
    for (const TSaverCardRef& Card : Cards)
        Card->ShowFigure(Figure, true);
    for (size_t Index = 0; Index < Cards.size(); ++Index)
        EXPECT_TRUE(Cards[Index]->Picture() == (Index % 2 == 0 ? PlainAlone : DenseAlone))
            << "card " << Index;
    EXPECT_EQ(CardWindowsAlive() - Before, 2);
}

TEST_F(MasterDeck, AQueuedFigureIsDrawnAfterAMoment) {
    TMasterDeck Deck;
    const std::vector<int> Figures = PlainFigures(2);
    const TSaverCardRef Card = Deck.NewCard(Look);
    Card->ShowFigure(Figures[0], true);

    Card->QueueFigure(Figures[1]);
    // Queueing returns before the figure is drawn, so the card still carries the earlier figure
    // here; the new one appears only once events are processed.
    EXPECT_THAT(Card->Window().windowTitle().toStdString(), EndsWith(NumberInTitle(Figures[0])));
    QElapsedTimer Waited;
    Waited.start();
    // The queued figure needs a running event loop, which the test supplies by hand. It leaves as
    // soon as the title changes and gives up after about 2000 ms, so a figure that never arrives
    // fails the check below rather than hanging the test.
    while (Waited.elapsed() < 2000 &&
           !Card->Window().windowTitle().endsWith(NumberInTitle(Figures[1]).c_str()))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_THAT(Card->Window().windowTitle().toStdString(), EndsWith(NumberInTitle(Figures[1])));
}

// A player's photograph is decoded while the card shows the carried one; the card is then drawn
// again with it, once, and says so.
TEST_F(MasterDeck, ACardIsDrawnAgainWithThePlayersPhotographOnceDecoded) {
    const int Figure = PlainFigures(1).at(0);
    TTempFolder Folder;
    const TCurrentFolder Current(Folder.Folder());
    QImage Photograph(153, 153, QImage::Format_RGB32);
    Photograph.fill(Qt::magenta);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Photograph.save(&Buffer, "JPG");
    Folder.Write("pics/" + GetGame()->GetMasterList().FigureAt(Figure)->GetNumber() + ".jpg",
                 Bytes.toStdString());
    TMasterDeck Deck;
    const TSaverCardRef Card = Deck.NewCard(Look);
    int Redraws = 0;
    Card->OnRedraw = [&] { ++Redraws; };
    Card->ShowFigure(Figure, true);
    const QImage CarriedShown = Card->Picture();
    QElapsedTimer Waited;
    Waited.start();
    while (Waited.elapsed() < 10000 && Redraws == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(Redraws, 1);
    EXPECT_NE(Card->Picture(), CarriedShown);
    EXPECT_EQ(Card->Picture().size(), CarriedShown.size());
    EXPECT_EQ(Shown(*Card), Card->Picture());
}

// What goes wrong building the list reaches the deck's user, each time it asks.
TEST_F(MasterDeck, AnErrorBuildingTheListReachesItsUser) {
    // The source must be replaced before the game is reset, so that the next use of the list
    // builds it anew and meets the exception.
    SetMasterTextSource([]() -> std::string { throw EResNotFound("MASTERXML"); });
    ResetGame();
    {
        // The inner scope ends the deck's life before the game is reset again below.
        const TMasterDeck Deck;
        EXPECT_THROW(Deck.FigureCount(), EResNotFound);
        // The second call must throw as well: the first failure may not leave behind an empty list
        // that later calls would take for a good one.
        EXPECT_THROW(Deck.Shows(0), EResNotFound);
    }
    // The suite's set-up runs only once, so without these two lines a test that ran afterwards
    // would still meet the throwing source.
    ResetGame();
    UseEmbeddedMasterData();
}

} // namespace
