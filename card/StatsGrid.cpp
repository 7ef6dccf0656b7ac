#include "card/StatsGrid.h"

#include "data/rvconsts.h"
#include "platform/controls/StringGrid.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>

namespace {

// Number, rank, combat values, range, abilities and arc have their own places on the card.
constexpr TFieldIndex ListedFields[] = {
    fiTrade,           fiWant,           fiName,          fiFaction,
    fiSculpt,          fiSculptCount,    fiLife,          fiPoints,
    fiSpeed,           fiMinRange,       fiRangedTargets, fiExplosive,
    fiMageSpawnPoints, fiMageSpawnCount, fiRarity,        fiRelease,
    fiMount,           fiLevel,
};

int WidestText(const TStringGrid& Grid, int Col) {
    const QFontMetrics Metrics(Grid.font());
    int Widest = 0;
    for (int Row = 0; Row < Grid.rowCount(); ++Row)
        Widest = std::max(Widest, Metrics.horizontalAdvance(Grid.Cell(Col, Row)));
    return Widest;
}

} // namespace

void ClearStatsGrid(TStringGrid& Grid) {
    Grid.setRowCount(1);
    Grid.SetCell(0, 0, "");
    Grid.SetCell(1, 0, "");
}

void FillStatsGrid(TStringGrid& Grid, const IFigure& Figure) {
    int Rows = 0;
    for (const TFieldIndex Field : ListedFields) {
        const std::string Text = Figure.GetField(Field);
        if (Text.empty())
            continue;
        Grid.setRowCount(Rows + 1);
        Grid.SetCell(0, Rows, std::string(FieldCaptions[Field]));
        Grid.SetCell(1, Rows, Text);
        ++Rows;
    }
    Grid.SetClientHeight(Grid.rowCount() * 21);
    // The grid keeps the width of the panel it is aligned to; only its columns follow the texts.
    for (int Col = 0; Col < 2; ++Col)
        Grid.SetColWidth(Col, WidestText(Grid, Col) + 4);
}
