#pragma once

#include <QRect>

class ISaverCard;

// Where one card of the saver drifts and shows: an area (a monitor, an output, the inside of a
// window) with its display's density. By default a card is a window of its own, moved and shown
// as one.
class TCardStage {
public:
    virtual ~TCardStage() = default;

    // Where the card drifts, in the coordinates its window is moved in.
    virtual QRect CardArea() const = 0;
    // Device pixels per pixel of the card area.
    virtual double CardDeviceRatio() const = 0;
    // Puts a card's window at Place, in the card area's coordinates.
    virtual void MoveCard(ISaverCard& Card, const QRect& Place);
    // Shows a card above everything of the saver's.
    virtual void ShowCard(ISaverCard& Card);
};
