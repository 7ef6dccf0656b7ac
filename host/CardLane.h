#pragma once

#include "host/DriftPace.h"
#include "host/SaverCard.h"
#include "host/SaverMotion.h"

#include <optional>
#include <vector>

class TCardLane;
class TCardStage;

// Where the cards of a lane come from: card windows made for the saver that shows them, and the
// figures for them, dealt so that lanes side by side show figures of their own.
class ICardDealer {
public:
    // A new card window drawn as Look says, ready to drift where the saver shows its cards.
    virtual TSaverCardRef NewCard(const TCardLook& Look) = 0;
    // The figure for the next card of Lane.
    virtual int DealFigure(const TCardLane& Lane) = 0;

protected:
    ~ICardDealer() = default;
};

// One card drifting over one stage: the card shown, which each move tick moves a step and which
// bounces off the edges of the stage's area, and the next card, prepared while hidden, that takes
// its place at each page. Its cards are drawn as Look says, chosen for the stage. A lane moves,
// turns and follows its area once its first card shows.
class TCardLane {
public:
    TCardLane(TCardStage& Stage, const TCardLook& Look, const TDriftPace& Pace,
              ICardDealer& Dealer);
    TCardLane(const TCardLane&) = delete;
    TCardLane& operator=(const TCardLane&) = delete;

    TCardStage& Stage() const { return FStage; }
    // The figures its cards show or have queued.
    std::vector<int> Figures() const;

    // The first card, shown at once at a random place. Raises what making its window raised.
    void ShowFirstCard();
    // The next card, made and given its figure to draw while the program is idle; an error making
    // it is reported, and the lane goes on with the card it shows.
    void PrepareNextCard();
    bool ShowsCard() const { return FCurrentCard != nullptr; }
    // Whether the lane shows a card and has none prepared to follow it.
    bool AwaitsNextCard() const { return FCurrentCard && !FNextCard; }
    // One move tick of the card shown.
    void MoveCard();
    // The prepared card takes the place of the shown one, one step ahead of it, and the one
    // that goes is prepared with the next figure.
    void TurnPage();
    // The stage's area changed: the card is kept inside.
    void FollowArea();

private:
    TSaverCardRef NewCard();
    // The motion learns where the card's window stands: a window manager frames a card window
    // once it shows and may move it, and the area may change.
    void ReadCardPlace();

    TCardStage& FStage;
    TCardLook FLook;
    ICardDealer& FDealer;
    TSaverMotion FMotion;
    TSaverCardRef FCurrentCard;
    TSaverCardRef FNextCard;
    std::optional<int> FCurrentFigure;
    std::optional<int> FNextFigure;
};
