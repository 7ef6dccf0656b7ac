#pragma once

#include "data/FigureDef.h"

#include <array>

class QWidget;
class TLabel;

// The tips block of a card, below its photograph, legend and dial: the play tips, then the figure
// in the world and its factions. Only the command line's tips switch shows it; the captions
// that once introduced its parts stay hidden.
class TCardTips {
public:
    // Makes the block on Panel.
    TCardTips(QWidget& Panel, bool ShowTips);

    // Puts the block's top Gap pixels below the photograph's lower edge.
    void PlaceBelowPhotograph(int PhotographBottom);
    // Moves the block down to Gap pixels below the lowest of its top, Bottom and LegendBottom, and
    // empties it; returns the card's height, which ends Gap pixels below the block's top.
    int PlaceBelow(int Bottom, int LegendBottom);
    // Writes BaseFigure's block, or none, Width pixels wide and as high as its text.
    void Write(const IFigure* BaseFigure, int Width);
    // Shows the block when the tips switch is on and it has a text.
    void ShowOrHide();
    // The lowest edge the block takes on the card; 0 when the tips switch is off.
    int Bottom() const;

    static constexpr int Gap = 20;

private:
    static constexpr int CaptionCount = 4;

    bool FShowTips;
    TLabel* FBlock;
    std::array<TLabel*, CaptionCount> FCaptions;
};
