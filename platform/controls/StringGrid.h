#pragma once

#include "platform/controls/Control.h"

#include <QTableWidget>

#include <string>

// A read-only grid of texts without header rows or columns. Column and row counts are Qt's own
// (columnCount(), rowCount()). Widths and heights are those of the cells without their grid
// lines, which lie between the cells; Qt draws a grid line one pixel wide whatever its width,
// and a width of 0 hides the lines. The frame is two pixels wide on each side.
class TStringGrid : public QTableWidget, public TControl {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget* Parent = nullptr);

    void SetCell(int Col, int Row, const std::string& Text);
    // Empty for a cell never given a text; EListError for one outside the grid.
    QString Cell(int Col, int Row) const;

    void SetColWidth(int Col, int Width);
    int ColWidth(int Col) const;
    void SetDefaultRowHeight(int Height);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetGridLineWidth(int Width);
    int GridLineWidth() const { return FGridLineWidth; }

    // The room inside the frame, scroll bars left out.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientHeight(int Height);

    // The cells row by row, a row's cells parted by tabs, the rows by line breaks.
    QString Text() const override;

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void CheckCell(int Col, int Row) const;

    int FDefaultRowHeight = 24;
    int FGridLineWidth = 1;
};
