/*
 * Moves a card by keeping a fractional position beside the whole-pixel rectangle that callers
 * receive. Tick moves first and picks the speed afterwards, so a card may stand past an edge
 * before it turns, while page and area changes clamp it inside at once.
 */
#include "host/SaverMotion.h"

#include "data/Random.h"

#include <algorithm>

int StartSpeed() {
    int Speed = 0;
    while (Speed == 0)
        Speed = RandomBetween(-3, 3);
    return Speed;
}

int BounceSpeed(int Low, int High, int Limit, int Speed) {
    if (Low < 0 && Speed < 0)
        return RandomBetween(1, 3);
    if (High > Limit && Speed > 0)
        return RandomBetween(-3, -1);
    return Speed;
}

TSaverMotion::TSaverMotion(const QRect& Area, double Scale, double Speed)
    : FArea(Area), FScale(Scale), FSpeed(Speed) {
    FStep.setX(StartSpeed());
    FStep.setY(StartSpeed());
}

void TSaverMotion::SetCard(const QRect& Card) {
    // Only a real move resets the position: at 10.4 the card reports 10, and taking that over
    // would lose the 0.4 and stall slow drifts.
    if (Card.topLeft() != FCard.topLeft())
        FPosition = Card.topLeft();
    FCard = Card;
}

QRect TSaverMotion::PlaceFirst(QSize Size) {
    const QSize Design = (QSizeF(SaverDesignSize) * FScale).toSize();
    const int X = RandomBetween(0, FArea.width() - Design.width());
    const int Y = RandomBetween(0, FArea.height() - Design.height());
    return Place(KeptInside(FArea.topLeft() + QPoint(X, Y), Size));
}

QRect TSaverMotion::Tick() {
    FPosition += ScaledStep();
    FCard.moveTopLeft(FPosition.toPoint());
    const QRect InArea = FCard.translated(-FArea.topLeft());
    FStep.setX(
        BounceSpeed(InArea.left(), InArea.left() + InArea.width(), FArea.width(), FStep.x()));
    FStep.setY(
        BounceSpeed(InArea.top(), InArea.top() + InArea.height(), FArea.height(), FStep.y()));
    return FCard;
}

QRect TSaverMotion::PlaceNext(QSize Size) {
    return Place(KeptInside((FPosition + ScaledStep()).toPoint(), Size));
}

QRect TSaverMotion::FollowArea(const QRect& Area) {
    FArea = Area;
    const QRect Inside = KeptInside(FCard.topLeft(), FCard.size());
    // An unmoved card skips Place, which would drop its fraction.
    return Inside == FCard ? FCard : Place(Inside);
}

QRect TSaverMotion::Place(const QRect& Card) {
    FCard = Card;
    FPosition = Card.topLeft();
    return FCard;
}

QRect TSaverMotion::KeptInside(QPoint TopLeft, QSize Size) const {
    // The area's edge is applied last, so it wins for an oversized card: width 600 in 500 from 0
    // gives -100, then 0.
    const int X =
        std::max(FArea.left(), std::min(TopLeft.x(), FArea.left() + FArea.width() - Size.width()));
    const int Y =
        std::max(FArea.top(), std::min(TopLeft.y(), FArea.top() + FArea.height() - Size.height()));
    return {QPoint(X, Y), Size};
}
