#pragma once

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
// skulls after the last click.
class TFigureDrawManager : public TDrawManager {
public:
    // The card's four stat headings over the dial's columns, shown and hidden with the dial.
    using THeadings = std::array<QWidget*, 4>;

    // The dial's columns start at FirstLeft, each CellWidth wide with ColumnGap between them.
    TFigureDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, const THeadings& Headings,
                       int FirstLeft, int CellWidth, int ColumnGap);

    // Fills the dial for Figure and shows it with the headings; returns the lowest edge of the
    // drawn cells.
    int DrawDial(const IFigure& Figure);
    // Hides the dial and the headings; nothing happens when the headings are hidden already.
    void HideDial();
    // Writes the abilities of each of Figure's clicks beside its row, as wide as the card's parts
    // keep of the panel: its first PartsWidth pixels.
    void ShowAbilityTexts(const IFigure& Figure, int PartsWidth);
    // The lower edge of Figure's row of skulls, the end of its dial.
    int KnockOutBottom(const IFigure& Figure);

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

    THeadings FHeadings;
    int FFirstLeft;
    int FCellWidth;
    int FPitch;
    std::vector<TDialRow> FRows;
};
