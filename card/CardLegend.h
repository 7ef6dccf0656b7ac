#pragma once

#include "data/FigureDef.h"
#include "platform/controls/Control.h"

#include <array>

class QWidget;
class TImage;
class TLabel;

// The legend of a card: up to ten of the figure's special abilities, each its dial picture and
// its name, in two columns below the photograph.
class TCardLegend {
public:
    static constexpr int SlotCount = 10;

    // Makes the slots on Panel; their pictures and captions report pointer moves to OnMouseMove.
    TCardLegend(QWidget& Panel, const TMouseMoveEvent& OnMouseMove);

    void Clear();
    // Lists Figure's abilities family by family (move, attack, defense, damage; squares before
    // circles), as many as fit; returns the lowest bottom edge of a filled slot's picture, 0 for
    // none.
    int Fill(const IFigure& Figure);

private:
    struct TSlot {
        TImage* Image;
        TLabel* Caption;
    };

    void Add(TFigStats Ability);

    std::array<TSlot, SlotCount> FSlots;
    int FCount = 0;
};
