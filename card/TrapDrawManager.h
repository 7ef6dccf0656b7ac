#pragma once

#include "card/ChestTableManager.h"
#include "data/FigureDef.h"

// The trap table of a treasure chest's card: a header row and five rows of the chest's trap
// values, difficulty to trap range, one row per click.
class TTrapDrawManager : public TChestTableManager {
public:
    // Top and Left place the table's header row on Panel.
    TTrapDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top, int Left);

    // Shows Figure's trap values, or hides the table; hiding reads no figure and does nothing to
    // a hidden table.
    void ShowTrapTable(bool Visible, const IFigurePtr& Figure);
};
