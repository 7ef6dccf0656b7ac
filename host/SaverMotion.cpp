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

TSaverMotion::TSaverMotion(const QRect& Area) : FArea(Area) {
    FStep.setX(StartSpeed());
    FStep.setY(StartSpeed());
}

QRect TSaverMotion::PlaceFirst(QSize Size) {
    const int X = RandomBetween(0, FArea.width() - SaverDesignSize.width());
    const int Y = RandomBetween(0, FArea.height() - SaverDesignSize.height());
    FCard = KeptInside(FArea.topLeft() + QPoint(X, Y), Size);
    return FCard;
}

QRect TSaverMotion::Tick() {
    FCard.translate(FStep);
    const QRect InArea = FCard.translated(-FArea.topLeft());
    FStep.setX(
        BounceSpeed(InArea.left(), InArea.left() + InArea.width(), FArea.width(), FStep.x()));
    FStep.setY(
        BounceSpeed(InArea.top(), InArea.top() + InArea.height(), FArea.height(), FStep.y()));
    return FCard;
}

QRect TSaverMotion::PlaceNext(QSize Size) {
    FCard = KeptInside(FCard.topLeft() + FStep, Size);
    return FCard;
}

QRect TSaverMotion::FollowArea(const QRect& Area) {
    FArea = Area;
    FCard = KeptInside(FCard.topLeft(), FCard.size());
    return FCard;
}

QRect TSaverMotion::KeptInside(QPoint TopLeft, QSize Size) const {
    const int X =
        std::max(FArea.left(), std::min(TopLeft.x(), FArea.left() + FArea.width() - Size.width()));
    const int Y =
        std::max(FArea.top(), std::min(TopLeft.y(), FArea.top() + FArea.height() - Size.height()));
    return {QPoint(X, Y), Size};
}
