#pragma once

#include "data/FigureDef.h"

class TStringGrid;

// The card's statistics grid: one row of caption and text per figure field that the card does
// not draw elsewhere and that is not empty, sized to its texts.
void ClearStatsGrid(TStringGrid& Grid);
void FillStatsGrid(TStringGrid& Grid, const IFigure& Figure);
