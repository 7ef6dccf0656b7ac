#pragma once

#include "card/DrawManager.h"
#include "data/FigStatSet.h"
#include "data/FigStats.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QWidget;
class TImage;
class TLabel;

// What sets one of a chest's tables apart: the first part of its control names ("Trap"), its
// columns (the TFigStats values FirstColumn onwards, one header picture each) and its rows.
struct TChestTableShape {
    const char* Name;
    TFigStats FirstColumn;
    std::span<const std::string_view> HeaderNames;
    int Rows;
};

// The common part of a treasure chest's two tables: a row of header pictures at Top, five pixels
// apart from Left on, and below them, 30 pixels a row, a value label per column centred on its
// cell picture. Controls are named <Name>.Header<s>, <Name>.Row<r>.ValueLabel<s> and
// <Name>.Row<r>.CellImage<s>, s counting the columns from 0.
class TChestTableManager : public TDrawManager {
protected:
    // Makes the header row; the rows are the derived manager's to make.
    TChestTableManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top, int Left,
                       const TChestTableShape& Shape);

    int Rows() const { return static_cast<int>(FValueLabels.size()); }
    // The table's columns, in their order.
    TFigStatSet Columns() const;
    // "Trap.Row3", the start of the names of a row's controls.
    std::string RowName(int Row) const;

    // The label of Row and Column, at the column's left and the row's top.
    TLabel& AddValueLabel(int Row, TFigStats Column);
    // The cell under that label, which it centres on itself (Wide: 56 pixels, else 28).
    TImage& AddCellImage(int Row, TFigStats Column, bool Wide);
    TLabel& ValueLabel(int Row, TFigStats Column) const;
    // Null for a column without cells.
    TImage* CellImage(int Row, TFigStats Column) const;

    // Gives Picture the picture resource Name. A missing one leaves it hidden, also when it is
    // shown later; the result says whether Name was found.
    bool LoadPicture(TImage& Picture, const std::string& Name);
    // Gives Cell the blank cell picture.
    void ClearPicture(TImage& Cell);
    // Shows Picture in front of its siblings unless its picture is missing, or hides it.
    void ShowPicture(TImage& Picture, bool Visible) const;

    // Whether the table is hidden, as its first header tells.
    bool IsHidden() const;
    void ShowHeaders(bool Visible) const;
    // Shows or hides the value of Row and Column: its cell, and its label in front of the cell.
    void ShowValue(int Row, TFigStats Column, bool Visible) const;

private:
    size_t ColumnIndex(TFigStats Column) const;
    std::string ControlName(int Row, const char* Kind, TFigStats Column) const;

    std::string FName;
    TFigStats FFirstColumn;
    int FTop;
    std::vector<TImage*> FHeaderImages;
    // [row][column]; the controls belong to the panel.
    std::vector<std::vector<TLabel*>> FValueLabels;
    std::vector<std::vector<TImage*>> FCellImages;
    // The pictures whose resource is missing.
    std::set<const TImage*> FMissingPictures;
};
