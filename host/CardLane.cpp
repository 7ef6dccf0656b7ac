#include "host/CardLane.h"

#include "host/CardStage.h"
#include "platform/controls/Application.h"
#include "platform/x11/MoveWindow.h"

#include <utility>

TCardLane::TCardLane(TCardStage& Stage, const TCardLook& Look, const TDriftPace& Pace,
                     ICardDealer& Dealer)
    // The area is in window pixels; the card moves its scale's share of a design pixel a unit.
    : FStage(Stage), FLook(Look), FDealer(Dealer),
      FMotion(Stage.CardArea(), Look.Scale / Look.DeviceRatio, Pace.Speed) {}

std::vector<int> TCardLane::Figures() const {
    std::vector<int> Figures;
    for (const std::optional<int>& Figure : {FCurrentFigure, FNextFigure})
        if (Figure)
            Figures.push_back(*Figure);
    return Figures;
}

TSaverCardRef TCardLane::NewCard() {
    TSaverCardRef Card = FDealer.NewCard(FLook);
    // The shown card shows its picture anew when it drew itself again.
    Card->OnRedraw = [this, &Redrawn = *Card] {
        if (FCurrentCard.get() == &Redrawn)
            FStage.ShowCard(Redrawn);
    };
    return Card;
}

void TCardLane::ShowFirstCard() {
    FCurrentCard = NewCard();
    FCurrentFigure = FDealer.DealFigure(*this);
    FCurrentCard->ShowFigure(*FCurrentFigure, false);
    FStage.MoveCard(*FCurrentCard, FMotion.PlaceFirst(BoundsRect(FCurrentCard->Window()).size()));
    FStage.ShowCard(*FCurrentCard);
}

void TCardLane::PrepareNextCard() {
    ReportErrorsOf([this] { FNextCard = NewCard(); });
    if (!FNextCard)
        return;
    FNextFigure = FDealer.DealFigure(*this);
    FNextCard->QueueFigure(*FNextFigure);
}

void TCardLane::MoveCard() {
    ReadCardPlace();
    FStage.MoveCard(*FCurrentCard, FMotion.Tick());
}

void TCardLane::TurnPage() {
    // Without a prepared card, which could not be made, the lane goes on with the one it shows.
    if (!FNextCard)
        return;
    ReadCardPlace();
    FStage.MoveCard(*FNextCard, FMotion.PlaceNext(BoundsRect(FNextCard->Window()).size()));
    FStage.ShowCard(*FNextCard);
    FCurrentCard->Window().hide();
    std::swap(FCurrentCard, FNextCard);
    std::swap(FCurrentFigure, FNextFigure);
    FNextFigure = FDealer.DealFigure(*this);
    FNextCard->QueueFigure(*FNextFigure);
}

void TCardLane::FollowArea() {
    FMotion.SetCard(BoundsRect(FCurrentCard->Window()));
    FStage.MoveCard(*FCurrentCard, FMotion.FollowArea(FStage.CardArea()));
}

void TCardLane::ReadCardPlace() {
    FMotion.SetArea(FStage.CardArea());
    FMotion.SetCard(BoundsRect(FCurrentCard->Window()));
}
