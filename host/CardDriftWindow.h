#pragma once

#include "host/CardLane.h"
#include "host/CardStage.h"
#include "host/DriftPace.h"
#include "host/SaverCard.h"

#include <QTimer>
#include <QWidget>

#include <memory>
#include <set>
#include <vector>

// The saver's black window, in which figure cards drift and bounce off the edges of their areas,
// a card to each stage: by default one, the window's own card area. Every page interval each
// card gives way to the next, prepared while hidden; with several stages their pages take turns,
// spread over the interval, so that the cards do not all change at once, and no two cards show
// the same figure where the deck has figures enough. Showing the window starts the drift at its
// pace, with the first cards once the window is black on the display; hiding it stops the drift
// and lets the cards go. The saver window, the hack window and the Wayland overlay saver build on
// it, each saying where the cards drift and where they show; the settings window's preview is one
// inside a window of the program's own.
class TCardDriftWindow : public QWidget, protected TCardStage, private ICardDealer {
    Q_OBJECT
public:
    ~TCardDriftWindow() override;

    QTimer tmrMove;
    QTimer tmrPage;

    void tmrMoveTimer();
    void tmrPageTimer();

protected:
    // Deck supplies the figures and card windows; without one the window stays black. With a
    // Parent, the window is a child window of the parent's, and the cards are painted by Qt.
    explicit TCardDriftWindow(ISaverDeck* Deck, const TDriftPace& Pace = {},
                              QWidget* Parent = nullptr);

    void showEvent(QShowEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // The window as the stage of its one card: where the card drifts, in the coordinates of its
    // window's parent.
    QRect CardArea() const override = 0;
    double CardDeviceRatio() const override { return devicePixelRatioF(); }

    // The stages the cards drift on, a card each, in the order their pages take turns.
    virtual std::vector<TCardStage*> CardStages() { return {this}; }
    // Makes a new card's window one that the card can drift in.
    virtual void PlaceCardWindow(QWidget& Window) = 0;
    // Whether a card's window goes without a title bar, so that the card names its figure itself.
    virtual bool CardsWithoutTitleBar() const = 0;

    // The window is black on the display as soon as it shows, painted by others than Qt: the
    // cards need not wait for its first exposure.
    void BlackBeforeExposed() { FBlackWhenShown = true; }

    // The stages changed: a stage that came gets a card, the card of one that went goes. A stage
    // leaves CardStages before it is destroyed, and this is called in between.
    void FollowStages();
    // The card area of Stage changed its size: its card stays inside.
    void FollowCardArea(const TCardStage& Stage);

private:
    // The scale and caption of the cards of Stage, from its card area and display.
    TCardLook ChooseCardLook(const TCardStage& Stage) const;
    // Whether the deck shows a figure that is not among Taken.
    bool DeckShowsFigureBeside(const std::set<int>& Taken) const;
    TSaverCardRef NewCard(const TCardLook& Look) override;
    int DealFigure(const TCardLane& Lane) override;
    bool HasStage(const TCardStage& Stage) const;
    void QueueStartCards();
    void StartCards();
    void AddLane(TCardStage& Stage);
    void PrepareNextCards();

    ISaverDeck* FDeck;
    TDriftPace FPace;
    // The window's cards, a lane to each stage, once the cards have started.
    std::vector<std::unique_ptr<TCardLane>> FLanes;
    // The lane whose page turns next.
    size_t FNextPage = 0;
    // Whether the window is black as soon as it shows (the X server paints it, or the
    // compositor's surfaces show it), rather than once Qt has painted it.
    bool FBlackWhenShown = false;
    // Shown, and the cards still to be started at the window's first exposure.
    bool FCardsDue = false;
    // Shown, and the cards started: the stages have lanes.
    bool FCardsStarted = false;
};
