#include "settings/PreviewDrift.h"

#include <QResizeEvent>

TPreviewDrift::TPreviewDrift(ISaverDeck* Deck, const TDriftPace& Pace, QWidget* Parent)
    : TCardDriftWindow(Deck, Pace, Parent) {
    setObjectName("PreviewDrift");
}

void TPreviewDrift::resizeEvent(QResizeEvent* Event) {
    TCardDriftWindow::resizeEvent(Event);
    FollowCardArea(*this);
}

QRect TPreviewDrift::CardArea() const {
    return rect();
}

// A window of its own, so that a move of the card is a move of one window.
void TPreviewDrift::PlaceCardWindow(QWidget& Window) {
    Window.setParent(this);
    Window.winId();
}
