#pragma once

#include "card/ChestTableManager.h"
#include "data/FigStatSet.h"
#include "data/FigureDef.h"

#include <vector>

// The treasure table of a treasure chest's card: a header row and six rows of the chest's
// treasure values, speed bonus to treasure type, one row per click. A bonus cell takes the colour
// of the click's special ability of that kind; a row whose treasure is a trap shows only the trap
// banner.
class TTreasureDrawManager : public TChestTableManager {
public:
    // Top and Left place the table's header row on Panel.
    TTreasureDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top, int Left);

    // Shows Figure's treasure values, or hides the table; hiding reads no figure and does nothing
    // to a hidden table. Bottom becomes the lower edge of the last row, unless nothing was done.
    void ShowTreasureTable(bool Visible, const IFigurePtr& Figure, int& Bottom);

private:
    void AddValue(int Row, TFigStats Column);
    // The treasure type's label: smaller text, sized to it, beside the gold.
    void PlaceTypeLabel(TLabel& Label);
    void AddTrapBanner(int Row);
    void ShowRow(int Row, const IFigure& Figure);
    void HideRow(int Row);
    // Colours the cell of a bonus column by the click's ability of its kind, or blanks it.
    void MarkAbilities(int Row, TFigStats Column, const TFigStatSet& Abilities);
    void MarkCell(TImage& Cell, TLabel& Label, TFigStats Column, TFigStats Ability);
    void ClearMark(TImage& Cell, TLabel& Label);

    // One per row, in front of the row when its treasure is a trap.
    std::vector<TImage*> FTrapBanners;
};
