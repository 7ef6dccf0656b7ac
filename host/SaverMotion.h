#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

// The rules by which the saver's card drifts: speeds in pixels per move tick, one axis at a time.

// A starting speed: drawn from -3 to 2 until it is not 0, so one of -3, -2, -1, 1, 2.
int StartSpeed();

// The speed after a move tick on one axis. Low and High are the card's leading and trailing
// edges at its new position (left and right, or top and bottom), Limit the screen's extent.
// A card past the low edge while moving towards it turns at 1 or 2; one past the high edge while
// moving towards it turns at -3 or -2; any other card keeps its speed.
int BounceSpeed(int Low, int High, int Limit, int Speed);

// The saver window's size as designed; the first card is placed by it.
inline constexpr QSize SaverDesignSize(579, 716);

// The drift of the saver's card across an area, page after page: where the card stands and the
// step it takes each move tick. Rectangles are in the coordinates the area is given in. A card
// drawn at a scale drifts at that scale too, so that it crosses the area in the same time: its
// place is kept to fractions of a pixel, and a step of the speeds above takes Scale pixels a unit.
// A player's Speed multiplies the steps besides.
class TSaverMotion {
public:
    // No card placed yet; a starting speed is drawn for each axis.
    explicit TSaverMotion(const QRect& Area, double Scale = 1, double Speed = 1);

    QRect Area() const { return FArea; }
    QRect Card() const { return FCard; }
    // The speeds, before the scale.
    QPoint Step() const { return FStep; }

    // Where the card drifts from now on; a card beyond an edge turns back at its next tick.
    void SetArea(const QRect& Area) { FArea = Area; }
    // Where the card stands now: a card found elsewhere than it was put (a window manager moved
    // it) goes on from there.
    void SetCard(const QRect& Card);

    // The first card, of Size: a random place by the design size (at the scale) rather than the
    // card's, so a smaller area still holds the card once it is kept inside.
    QRect PlaceFirst(QSize Size);
    // One move tick: the card takes its step, then turns on each axis where it stands beyond an
    // edge while moving towards it.
    QRect Tick();
    // The next page's card, of Size, takes the place one step ahead of the current one, kept
    // inside: a taller or wider card would otherwise stand beyond an edge for many ticks.
    QRect PlaceNext(QSize Size);
    // The area changed: the card is kept inside it.
    QRect FollowArea(const QRect& Area);

private:
    // The place nearest to TopLeft where a card of Size lies inside the area; one larger than the
    // area keeps to its top and left edges.
    QRect KeptInside(QPoint TopLeft, QSize Size) const;
    // Puts the card at Card, a whole place.
    QRect Place(const QRect& Card);
    QPointF ScaledStep() const { return QPointF(FStep) * (FScale * FSpeed); }

    QRect FArea;
    double FScale;
    double FSpeed;
    QRect FCard;
    QPointF FPosition; // the card's top left, to fractions of a pixel
    QPoint FStep;
};
