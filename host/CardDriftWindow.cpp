#include "host/CardDriftWindow.h"

#include "data/Random.h"
#include "host/CardScale.h"
#include "platform/controls/Application.h"
#include "platform/x11/ServerBlack.h"
#include "platform/x11/X11Display.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

TCardDriftWindow::TCardDriftWindow(ISaverDeck* Deck, const TDriftPace& Pace, QWidget* Parent)
    : QWidget(Parent), FDeck(Deck), FPace(Pace) {
    setObjectName("ScrnFrm");
    setWindowTitle("ScrnFrm");
    setPalette(QPalette(Qt::black));
    setAutoFillBackground(true);
    if (Parent) {
        // A window of its own, so that the parent's other widgets stay as they are; the server
        // cannot fill it black for Qt, which would then paint none of the cards inside it.
        setAttribute(Qt::WA_DontCreateNativeAncestors);
    } else {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        resize(SaverDesignSize);
        FBlackWhenShown = FillBlackByServer(*this);
    }
    // Where Qt paints the window, the cards start at its first exposure, which only its native
    // window learns of.
    winId();
    windowHandle()->installEventFilter(this);

    tmrMove.setObjectName("tmrMove");
    tmrMove.setInterval(FPace.MoveInterval);
    connect(&tmrMove, &QTimer::timeout, this, &TCardDriftWindow::tmrMoveTimer);
    tmrPage.setObjectName("tmrPage");
    tmrPage.setInterval(FPace.PageInterval);
    connect(&tmrPage, &QTimer::timeout, this, &TCardDriftWindow::tmrPageTimer);
}

TCardDriftWindow::~TCardDriftWindow() {
    // A window destroyed while shown is hidden first, so it gives back what showing took.
    hide();
}

void TCardDriftWindow::tmrMoveTimer() {
    for (const std::unique_ptr<TCardLane>& Lane : FLanes)
        Lane->MoveCard();
}

// The lanes take turns: the first page comes a whole interval after the start, and each later
// one a share of the interval after the last, so that every card still stays the interval.
void TCardDriftWindow::tmrPageTimer() {
    if (FLanes.empty())
        return;
    tmrPage.stop();
    FNextPage %= FLanes.size();
    FLanes[FNextPage++]->TurnPage();
    tmrPage.start(FPace.PageInterval / static_cast<int>(FLanes.size()));
}

void TCardDriftWindow::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Event->spontaneous())
        return;
    tmrMove.start();
    tmrPage.start(FPace.PageInterval);
    // Making the cards takes a while: they come once the window is black on the display. The X
    // server paints it as it maps it, so the cards need only send their requests behind the map;
    // where Qt paints it, they wait for its first exposure.
    if (FBlackWhenShown)
        QueueStartCards();
    else
        FCardsDue = true;
}

// Queued, so that Qt paints an exposed window first where it paints it itself.
bool TCardDriftWindow::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::Expose && windowHandle()->isExposed() &&
        std::exchange(FCardsDue, false))
        QueueStartCards();
    return QWidget::eventFilter(Watched, Event);
}

void TCardDriftWindow::QueueStartCards() {
    QMetaObject::invokeMethod(this, &TCardDriftWindow::StartCards, Qt::QueuedConnection);
}

void TCardDriftWindow::hideEvent(QHideEvent* Event) {
    QWidget::hideEvent(Event);
    if (Event->spontaneous())
        return;
    FCardsDue = false;
    FCardsStarted = false;
    tmrMove.stop();
    tmrPage.stop();
    FLanes.clear();
    FNextPage = 0;
}

void TCardDriftWindow::StartCards() {
    if (!isVisible())
        return;
    // The black window's requests go to the display before the cards keep the program busy.
    SendQueuedRequests();
    FCardsStarted = true;
    FollowStages();
}

void TCardDriftWindow::FollowStages() {
    if (!FCardsStarted)
        return;
    const std::vector<TCardStage*> Stages = CardStages();
    std::erase_if(FLanes, [&Stages](const std::unique_ptr<TCardLane>& Lane) {
        return std::find(Stages.begin(), Stages.end(), &Lane->Stage()) == Stages.end();
    });
    // A deck that shows none of its figures has none to deal: the saver then stays black.
    if (!FDeck || !DeckShowsFigureBeside({}))
        return;
    for (TCardStage* Stage : Stages)
        if (!HasStage(*Stage))
            AddLane(*Stage);
    // Once the loop has turned, so that the first cards go on screen before the next are made.
    QTimer::singleShot(0, this, &TCardDriftWindow::PrepareNextCards);
}

bool TCardDriftWindow::HasStage(const TCardStage& Stage) const {
    return std::any_of(FLanes.begin(), FLanes.end(), [&](const std::unique_ptr<TCardLane>& Lane) {
        return &Lane->Stage() == &Stage;
    });
}

// A lane whose first card cannot be made is left out, until the stages change again.
void TCardDriftWindow::AddLane(TCardStage& Stage) {
    ICardDealer& Dealer = *this;
    auto Lane = std::make_unique<TCardLane>(Stage, ChooseCardLook(Stage), FPace, Dealer);
    ReportErrorsOf([&Lane] { Lane->ShowFirstCard(); });
    if (Lane->ShowsCard())
        FLanes.push_back(std::move(Lane));
}

void TCardDriftWindow::PrepareNextCards() {
    for (const std::unique_ptr<TCardLane>& Lane : FLanes)
        if (Lane->AwaitsNextCard())
            Lane->PrepareNextCard();
}

void TCardDriftWindow::FollowCardArea(const TCardStage& Stage) {
    for (const std::unique_ptr<TCardLane>& Lane : FLanes)
        if (&Lane->Stage() == &Stage)
            Lane->FollowArea();
}

// The tips go beside the card where that leaves the cards larger: on a wide area, where below
// the card the longest tips would shrink every card.
TCardLook TCardDriftWindow::ChooseCardLook(const TCardStage& Stage) const {
    TCardLook Look;
    Look.Caption = CardsWithoutTitleBar();
    Look.DeviceRatio = Stage.CardDeviceRatio();
    if (!FDeck)
        return Look;
    const QSize Area = (QSizeF(Stage.CardArea().size()) * Look.DeviceRatio).toSize();
    const auto ScaleWith = [&](bool TipsBeside) {
        return CardScale(Area, Look.DeviceRatio, FDeck->LargestCard(Look.Caption, TipsBeside),
                         FPace.Scale);
    };
    Look.Scale = ScaleWith(false);
    if (const double Beside = ScaleWith(true); Beside > Look.Scale) {
        Look.Scale = Beside;
        Look.TipsBeside = true;
    }
    return Look;
}

bool TCardDriftWindow::DeckShowsFigureBeside(const std::set<int>& Taken) const {
    for (int Index = 0; Index < FDeck->FigureCount(); ++Index)
        if (FDeck->Shows(Index) && !Taken.contains(Index))
            return true;
    return false;
}

TSaverCardRef TCardDriftWindow::NewCard(const TCardLook& Look) {
    TSaverCardRef Card = FDeck->NewCard(Look);
    QWidget& Window = Card->Window();
    PlaceCardWindow(Window);
    // A card showing up must not look like another program taking over.
    Window.setAttribute(Qt::WA_ShowWithoutActivating);
    return Card;
}

// A figure that no other lane shows or has queued, where the deck shows one besides theirs.
int TCardDriftWindow::DealFigure(const TCardLane& Lane) {
    std::set<int> Taken;
    for (const std::unique_ptr<TCardLane>& Other : FLanes)
        if (Other.get() != &Lane)
            for (const int Figure : Other->Figures())
                Taken.insert(Figure);
    if (!DeckShowsFigureBeside(Taken))
        Taken.clear();
    int Index = 0;
    do
        Index = RandomBetween(0, FDeck->FigureCount());
    while (!FDeck->Shows(Index) || Taken.contains(Index));
    return Index;
}
