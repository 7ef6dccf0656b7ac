#pragma once

#include "card/CardControls.h"
#include "card/DrawManager.h"
#include "data/FigureDef.h"

#include <array>
#include <string>
#include <vector>

class QWidget;
class TImage;
class TLabel;

// The combat dial of a figure card: one row per click with the four combat values in cells whose
// picture tells the special ability active there, the click's abilities as text, and a row of
// skulls after the last click. Also lays out what the card shows below and beside the dial once
// it is filled: the tips block, the abilities panel and the card's scroll extent.
class TFigureDrawManager : public TDrawManager {
public:
    // The dial's columns start at FirstLeft, each CellWidth wide with ColumnGap between them.
    // Form holds the card window's components that the dial reads and arranges.
    TFigureDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, const TCardControls& Form,
                       int FirstLeft, int CellWidth, int ColumnGap);

    // Fills the dial for Figure, or hides it (and the column headings) when Show is false or
    // there is no figure. Bottom receives the lowest edge of the drawn cells; hiding leaves it.
    void DrawDial(bool Show, const IFigurePtr& Figure, int& Bottom);
    // Writes BaseFigure's tips block, the ability texts of Figure's clicks, sizes the abilities
    // panel and fits the card into its viewport for Figure (the part of BaseFigure on show).
    void ArrangeCard(const IFigurePtr& BaseFigure, const IFigurePtr& Figure);

private:
    // A cell's background picture and its value.
    struct TDialCell {
        TImage* CellImage = nullptr;
        TLabel* ValueLabel = nullptr;
    };
    // One click: its number, the cells of attack, damage, speed and defense in this order (cell
    // j shows TFigStats value j + 1) and the click's abilities.
    struct TDialRow {
        TLabel* ClickText = nullptr;
        std::array<TDialCell, 4> Cells;
        TLabel* AbilityText = nullptr;
    };

    // Appends the next row, hidden.
    void InitDialRow();
    TDialCell InitDialCell(const QString& Name, int Left, int Top, int Width);
    void HideDialRow(TDialRow& Row);
    void HideDialCell(TDialCell& Cell);
    // Rows are made as a figure needs them: one per click and the row of skulls.
    void EnsureRows(int Count);
    void DrawClickRow(const IFigure& Figure, int Click, int& Bottom);
    void ShowCellPicture(TImage& Cell, const std::string& Picture) const;
    void DrawKnockOutRow(const IFigure& Figure);
    int KnockOutBottom(const IFigure& Figure) const;
    void ShowAbilityTexts(const IFigure& Figure);
    int AbilityLineHeight();
    void ArrangeAbilitiesPanel();
    void FitScrollExtent(const IFigure& Figure);

    TCardControls FForm;
    int FFirstLeft;
    int FCellWidth;
    int FPitch;
    std::vector<TDialRow> FRows;
};
