#pragma once

#include "host/CardDriftWindow.h"

// The saver's drift as the settings window previews it: a black child window of the window's,
// in which the cards drift, bounce and swap as they do on the screen, each card a window of its
// own inside it, with its caption strip.
class TPreviewDrift : public TCardDriftWindow {
    Q_OBJECT
public:
    TPreviewDrift(ISaverDeck* Deck, const TDriftPace& Pace, QWidget* Parent);

protected:
    void resizeEvent(QResizeEvent* Event) override;

    QRect CardArea() const override;
    void PlaceCardWindow(QWidget& Window) override;
    bool CardsWithoutTitleBar() const override { return true; }
};
