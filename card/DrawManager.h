#pragma once

#include "platform/controls/Control.h"

#include <QImage>

class QWidget;
class TImage;
class TLabel;

// The base of the card's draw managers: makes the cell pictures and value labels of a table on
// the card's panel. The controls belong to the panel and go with it; the manager keeps only the
// two blank cell pictures, decoded once.
class TDrawManager {
public:
    // Panel holds every control the manager makes; each of them reports pointer moves to
    // OnMouseMove.
    TDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove);
    virtual ~TDrawManager() = default;
    TDrawManager(const TDrawManager&) = delete;
    TDrawManager& operator=(const TDrawManager&) = delete;

    // A blank cell picture (56 x 28 when Wide, else 28 x 28) behind its siblings, showing its
    // hint. With an Anchor it takes the anchor's place and gives the anchor its width; Centre
    // then centres the anchor vertically on it.
    TImage* NewCellImage(QWidget* Anchor, bool Wide, bool Centre);
    // A transparent label of Width x 20 for a value: "10", centred, bold 16-pixel form font.
    TLabel* NewValueLabel(int Width);

protected:
    // Gives Cell the kept blank cell picture (28 x 28) again, at the picture's size.
    void SetBlankPicture(TImage& Cell) const;

    QWidget& FPanel;
    TMouseMoveEvent FOnMouseMove;

private:
    QImage FBlank;
    QImage FWideBlank;
};
