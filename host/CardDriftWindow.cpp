#include "host/CardDriftWindow.h"

#include "data/Random.h"
#include "host/CardScale.h"
#include "platform/controls/Application.h"
#include "platform/x11/MoveWindow.h"
#include "platform/x11/ServerBlack.h"
#include "platform/x11/X11Display.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QWindow>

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
    if (!FCurrentCard)
        return;
    ReadCardPlace();
    MoveCard(*FCurrentCard, FMotion->Tick());
}

void TCardDriftWindow::MoveCard(ISaverCard& Card, const QRect& Place) {
    MoveWindow(Card.Window(), Place.x(), Place.y(), Place.width(), Place.height());
}

void TCardDriftWindow::ShowCard(ISaverCard& Card) {
    Card.Window().show();
    Card.Window().raise();
}

void TCardDriftWindow::tmrPageTimer() {
    // Without a prepared card, which could not be made, the saver goes on with the one it shows.
    if (!FCurrentCard || !FNextCard)
        return;
    tmrPage.stop();
    ReadCardPlace();
    MoveCard(*FNextCard, FMotion->PlaceNext(BoundsRect(FNextCard->Window()).size()));
    ShowCard(*FNextCard);
    FCurrentCard->Window().hide();
    std::swap(FCurrentCard, FNextCard);
    FNextCard->QueueFigure(PickFigure());
    tmrPage.start();
}

void TCardDriftWindow::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (Event->spontaneous())
        return;
    FLook = ChooseCardLook();
    // The area is in window pixels; the card moves its scale's share of a design pixel a unit.
    FMotion.emplace(CardArea(), FLook.Scale / FLook.DeviceRatio, FPace.Speed);
    tmrMove.start();
    tmrPage.start();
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
    tmrMove.stop();
    tmrPage.stop();
    FCurrentCard.reset();
    FNextCard.reset();
}

void TCardDriftWindow::FollowCardArea() {
    if (!FCurrentCard)
        return;
    QWidget& Card = FCurrentCard->Window();
    FMotion->SetCard(BoundsRect(Card));
    MoveCard(*FCurrentCard, FMotion->FollowArea(CardArea()));
}

// The tips go beside the card where that leaves the cards larger: on a wide area, where below
// the card the longest tips would shrink every card.
TCardLook TCardDriftWindow::ChooseCardLook() const {
    TCardLook Look;
    Look.Caption = CardsWithoutTitleBar();
    Look.DeviceRatio = CardDeviceRatio();
    if (!FDeck)
        return Look;
    const QSize Area = (QSizeF(CardArea().size()) * Look.DeviceRatio).toSize();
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

// A deck that shows none of its figures has none to pick: the saver then stays black.
bool TCardDriftWindow::DeckHasFigureToShow() const {
    for (int Index = 0; Index < FDeck->FigureCount(); ++Index)
        if (FDeck->Shows(Index))
            return true;
    return false;
}

// Only called when the deck has a figure to show.
int TCardDriftWindow::PickFigure() const {
    int Index = 0;
    do
        Index = RandomBetween(0, FDeck->FigureCount());
    while (!FDeck->Shows(Index));
    return Index;
}

TSaverCardRef TCardDriftWindow::CreateCard() {
    TSaverCardRef Card = FDeck->NewCard(FLook);
    QWidget& Window = Card->Window();
    PlaceCardWindow(Window);
    // A card showing up must not look like another program taking over.
    Window.setAttribute(Qt::WA_ShowWithoutActivating);
    // The shown card shows its picture anew when it drew itself again.
    Card->OnRedraw = [this, &Redrawn = *Card] {
        if (FCurrentCard.get() == &Redrawn)
            ShowCard(Redrawn);
    };
    return Card;
}

void TCardDriftWindow::StartCards() {
    if (!isVisible())
        return;
    // The black window's requests go to the display before the cards keep the program busy.
    SendQueuedRequests();
    ShowFirstCard();
    // Once the loop has turned, so that the first card goes on screen before the second is made.
    QTimer::singleShot(0, this, &TCardDriftWindow::PrepareNextCard);
}

void TCardDriftWindow::ShowFirstCard() {
    if (!FDeck || !DeckHasFigureToShow())
        return;
    FCurrentCard = CreateCard();
    FCurrentCard->ShowFigure(PickFigure(), false);
    MoveCard(*FCurrentCard, FMotion->PlaceFirst(BoundsRect(FCurrentCard->Window()).size()));
    ShowCard(*FCurrentCard);
}

void TCardDriftWindow::PrepareNextCard() {
    if (!FCurrentCard)
        return;
    ReportErrorsOf([this] { FNextCard = CreateCard(); });
    if (FNextCard)
        FNextCard->QueueFigure(PickFigure());
}

void TCardDriftWindow::ReadCardPlace() {
    FMotion->SetArea(CardArea());
    FMotion->SetCard(BoundsRect(FCurrentCard->Window()));
}
