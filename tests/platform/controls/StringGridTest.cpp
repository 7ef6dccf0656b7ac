/*
 * Checks a grid of texts in which a cell is named by its column first and then its row. The sizes
 * set through the grid's own methods are those of the cells alone, while Qt's rowHeight and
 * columnWidth include the grid line.
 */
#include "tests/platform/QtPrinters.h"

#include "data/Exceptions.h"
#include "platform/controls/StringGrid.h"

#include <gtest/gtest.h>

namespace {

class StringGrid : public testing::Test {
protected:
    StringGrid() {
        Grid.setColumnCount(2);
        Grid.setRowCount(3);
    }

    TStringGrid Grid;
};

TEST_F(StringGrid, HoldsATextPerCell) {
    Grid.SetCell(0, 0, "Faction");
    Grid.SetCell(1, 0, "Black Powder Rebels");
    Grid.SetCell(1, 2, "Caf\xE9");
    EXPECT_EQ(Grid.Cell(0, 0), "Faction");
    EXPECT_EQ(Grid.Cell(1, 2), QString::fromUtf8("Café"));
    EXPECT_EQ(Grid.Cell(0, 1), "");
    // Tabs part the columns and line feeds the rows. Cells never set count as empty, so the middle
    // row is a lone tab.
    EXPECT_EQ(Grid.Text(), QString::fromUtf8("Faction\tBlack Powder Rebels\n\t\n\tCafé"));
}

TEST_F(StringGrid, RefusesCellsOutsideItself) {
    // Columns run from 0 to 1 and rows from 0 to 2, so column 2 and row 3 are each just past the
    // end.
    EXPECT_THROW(Grid.SetCell(2, 0, "x"), EListError);
    EXPECT_THROW(Grid.SetCell(0, 3, "x"), EListError);
    EXPECT_THROW(Grid.Cell(-1, 0), EListError);
    EXPECT_THROW(Grid.SetColWidth(2, 10), EListError);
}

// Cells keep their sizes; the grid lines lie between them.
TEST_F(StringGrid, SizesCellsWithoutTheirGridLines) {
    Grid.SetDefaultRowHeight(20);
    Grid.SetColWidth(0, 50);
    EXPECT_EQ(Grid.ColWidth(0), 50);
    // 20 for the cell and 1 for its line. Without lines, below, Qt's size drops to 20 while the
    // cell keeps its own.
    EXPECT_EQ(Grid.rowHeight(2), 21);
    EXPECT_EQ(Grid.columnWidth(0), 51);

    Grid.SetGridLineWidth(0);
    EXPECT_FALSE(Grid.showGrid());
    EXPECT_EQ(Grid.ColWidth(0), 50);
    EXPECT_EQ(Grid.rowHeight(2), 20);
    EXPECT_EQ(Grid.columnWidth(0), 50);
}

TEST_F(StringGrid, TakesTheClientHeightAskedFor) {
    Grid.resize(100, 40);
    Grid.SetClientHeight(3 * 21);
    EXPECT_EQ(Grid.ClientHeight(), 63);
    // The frame lies outside the client area, once above and once below it.
    EXPECT_EQ(Grid.height(), 63 + 2 * Grid.frameWidth());
    EXPECT_EQ(Grid.ClientWidth(), 100 - 2 * Grid.frameWidth());
}

TEST_F(StringGrid, IsOnlyRead) {
    EXPECT_EQ(Grid.editTriggers(), QAbstractItemView::NoEditTriggers);
}

} // namespace
