#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

// How the cards of a run are drawn: at Scale device pixels per design pixel on a display of
// DeviceRatio device pixels per window pixel, with a caption strip naming the figure where no
// title bar does.
struct TCardLook {
    double Scale = 1;
    double DeviceRatio = 1;
    bool Caption = false;
    // The tips (when the cards show them) in a column beside the card rather than below it.
    bool TipsBeside = false;
};

// A figure card window as the saver window drives it. Figures are named by their index in the
// master list, which means the same figure in every list.
class ISaverCard {
public:
    virtual ~ISaverCard() = default;

    // The card's top-level window, created without a parent.
    virtual QWidget& Window() = 0;
    // The card as last drawn, at the run's scale, with its device pixel ratio; what the window
    // shows.
    virtual const QImage& Picture() const = 0;

    // Draws the figure at once; without Force only when it is not the figure already shown. An
    // error while drawing (a bad photograph in the pics folder) is reported, not raised.
    virtual void ShowFigure(int FigureIndex, bool Force) = 0;
    // Draws the figure when the program is next idle, so a hidden card is ready when shown; an
    // error is reported the same way.
    virtual void QueueFigure(int FigureIndex) = 0;

    // The card was drawn again by itself: a photograph of the player's, decoded meanwhile, took
    // the place of the carried one.
    std::function<void()> OnRedraw;
};

// Releases a card the way a window releases itself: off the screen at once (a card still shown
// would hold the event loop open), destroyed once the current event has been handled, so a card
// may be released from inside its own event handling. It tells nobody of a redrawing meanwhile:
// whoever drove it may be gone.
struct TReleaseCard {
    void operator()(ISaverCard* Card) const {
        Card->OnRedraw = nullptr;
        Card->Window().hide();
        Card->Window().deleteLater();
    }
};
using TSaverCardRef = std::unique_ptr<ISaverCard, TReleaseCard>;

// The master list and the card windows, as far as the saver needs them.
class ISaverDeck {
public:
    virtual ~ISaverDeck() = default;

    virtual int FigureCount() const = 0;
    // Whether the saver shows the figure: never a variant, derived from another one by dropping
    // its first clicks, and only the figures the player chose.
    virtual bool Shows(int FigureIndex) const = 0;
    // The largest card window the deck makes, in pixels of the card's design, with its caption
    // strip when Caption, and with its tips beside it when TipsBeside (the same as below for a
    // deck without tips).
    virtual QSize LargestCard(bool Caption, bool TipsBeside) const = 0;
    // A new card window, the card alone without the statistics panel beside it, drawn as Look
    // says; empty until it is given a figure.
    virtual TSaverCardRef NewCard(const TCardLook& Look) = 0;
};
