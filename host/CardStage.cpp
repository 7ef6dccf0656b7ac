/*
 * Places a card's own window through X11 and raises it, for stages that override neither step.
 */
#include "host/CardStage.h"

#include "host/SaverCard.h"
#include "platform/x11/MoveWindow.h"

void TCardStage::MoveCard(ISaverCard& Card, const QRect& Place) {
    MoveWindow(Card.Window(), Place.x(), Place.y(), Place.width(), Place.height());
}

void TCardStage::ShowCard(ISaverCard& Card) {
    Card.Window().show();
    Card.Window().raise();
}
