#pragma once

#include "data/FigureDef.h"

#include <array>

class QWidget;
class TLabel;

// Where a card's tips show: nowhere, below the photograph, legend and dial, or in a column to the
// right of the card, as the saver shows them on a wide screen.
enum class TTipsPlace { None, Below, Beside };

// The tips block of a card: the play tips, then the figure in the world and its factions. Only
// the tips switch shows it; the captions that once introduced its parts stay hidden.
class TCardTips {
public:
    // Makes the block on Panel, in its Place.
    TCardTips(QWidget& Panel, TTipsPlace Place);

    // Below: puts the block's top Gap pixels below the photograph's lower edge.
    void PlaceBelowPhotograph(int PhotographBottom);
    // Below: moves the block down to Gap pixels below the lowest of its top, Bottom and
    // LegendBottom. Empties it, and returns the card's height, which ends Gap pixels below the
    // block's top, or below the lowest of the card's parts with the block beside them.
    int PlaceBelow(int Bottom, int LegendBottom);
    // Writes BaseFigure's block, or none, as wide as it takes on a card CardWidth pixels wide
    // and as high as its text.
    void Write(const IFigure* BaseFigure, int CardWidth);
    // What a card CardWidth pixels wide keeps for its parts but the block: all of it but the
    // column beside.
    int CardPartsWidth(int CardWidth) const;
    // Shows the block when the tips switch is on and it has a text.
    void ShowOrHide();
    // The lowest edge the block takes on the card; 0 when the tips switch is off.
    int Bottom() const;

    static constexpr int Gap = 20;
    // The column beside the card that the block takes there.
    static constexpr int ColumnWidth = 700;

private:
    static constexpr int CaptionCount = 4;

    TTipsPlace FPlace;
    TLabel* FBlock;
    std::array<TLabel*, CaptionCount> FCaptions;
};
