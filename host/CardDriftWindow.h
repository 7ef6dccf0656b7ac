#pragma once

#include "host/DriftPace.h"
#include "host/SaverCard.h"
#include "host/SaverMotion.h"

#include <QTimer>
#include <QWidget>

#include <optional>

// The saver's black window, in which a figure card drifts and bounces off the edges of an area,
// and every page interval the next card, prepared while hidden, takes its place. Showing the
// window starts the drift at its pace, with the first card once the window is black on the display;
// hiding it stops the drift and lets the cards go. The saver window, the hack window and the
// Wayland overlay saver build on it, each saying where the card drifts and where it shows; the
// settings window's preview is one inside a window of the program's own.
class TCardDriftWindow : public QWidget {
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

    // Where the card drifts, in the coordinates of its window's parent.
    virtual QRect CardArea() const = 0;
    // Makes a new card's window one that the card can drift in.
    virtual void PlaceCardWindow(QWidget& Window) = 0;
    // Whether a card's window goes without a title bar, so that the card names its figure itself.
    virtual bool CardsWithoutTitleBar() const = 0;
    // Device pixels per pixel of the card area.
    virtual double CardDeviceRatio() const { return devicePixelRatioF(); }
    // Puts a card's window at Place, in the card area's coordinates.
    virtual void MoveCard(ISaverCard& Card, const QRect& Place);
    // Shows a card above everything of the saver's.
    virtual void ShowCard(ISaverCard& Card);

    // The window is black on the display as soon as it shows, painted by others than Qt: the
    // cards need not wait for its first exposure.
    void BlackBeforeExposed() { FBlackWhenShown = true; }

    // The card area changed its size: the card stays inside.
    void FollowCardArea();

private:
    // The scale and caption of this showing's cards, from its card area and display.
    TCardLook ChooseCardLook() const;
    bool DeckHasFigureToShow() const;
    int PickFigure() const;
    TSaverCardRef CreateCard();
    void QueueStartCards();
    void StartCards();
    void ShowFirstCard();
    void PrepareNextCard();
    // The motion learns where the card's window stands: a window manager frames a card window
    // once it shows and may move it, and monitors may change.
    void ReadCardPlace();

    ISaverDeck* FDeck;
    TDriftPace FPace;
    TSaverCardRef FCurrentCard;
    TSaverCardRef FNextCard;
    // Chosen anew each time the window shows.
    TCardLook FLook;
    // Whether the window is black as soon as it shows (the X server paints it, or the
    // compositor's surfaces show it), rather than once Qt has painted it.
    bool FBlackWhenShown = false;
    // Shown, and the cards still to be started at the window's first exposure.
    bool FCardsDue = false;
    std::optional<TSaverMotion> FMotion;
};
