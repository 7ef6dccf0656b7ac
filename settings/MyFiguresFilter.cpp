/*
 * Narrows and sorts the figure table: each setter stores one criterion and has the filter run
 * again, and filterAcceptsRow passes a row that meets all the criteria in force. It reads figure
 * and count from the source model by source row, so the sorted order plays no part.
 */
#include "settings/MyFiguresFilter.h"

#include "platform/system/AnsiString.h"
#include "settings/MyFiguresModel.h"

TMyFiguresFilter::TMyFiguresFilter(TMyFiguresModel& Figures, QObject* Parent)
    : QSortFilterProxyModel(Parent), FFigures(Figures) {
    setSourceModel(&Figures);
    setSortRole(TMyFiguresModel::SortRole);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void TMyFiguresFilter::SetSearch(const QString& Text) {
    // A text of blanks alone becomes empty, which filters nothing.
    FSearch = Text.trimmed();
    invalidateFilter();
}

void TMyFiguresFilter::SetFaction(std::optional<TFaction> Faction) {
    FFaction = Faction;
    invalidateFilter();
}

void TMyFiguresFilter::SetExpansion(std::optional<TExpansion> Expansion) {
    FExpansion = Expansion;
    invalidateFilter();
}

void TMyFiguresFilter::SetOnlyOwned(bool OnlyOwned) {
    FOnlyOwned = OnlyOwned;
    invalidateFilter();
}

bool TMyFiguresFilter::filterAcceptsRow(int SourceRow, const QModelIndex& /*SourceParent*/) const {
    const IFigure& Figure = *FFigures.FigureAt(SourceRow);
    const auto Holds = [this](const std::string& Text) {
        return FromAnsi(Text).contains(FSearch, Qt::CaseInsensitive);
    };
    // A criterion not set passes everything. The faction test needs one shared bit, so a figure of
    // two factions shows under either.
    return (FSearch.isEmpty() || Holds(Figure.GetName()) || Holds(Figure.GetNumber())) &&
           (!FFaction || (Figure.GetFactions() & FactionBit(*FFaction))) &&
           (!FExpansion || Figure.GetExpansion() == *FExpansion) &&
           (!FOnlyOwned || FFigures.CountAt(SourceRow) > 0);
}
