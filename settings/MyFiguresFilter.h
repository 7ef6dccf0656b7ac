#pragma once

#include "data/rvconsts.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <optional>

class TMyFiguresModel;

// The figures of a TMyFiguresModel that the player looks for, sorted by a column: those whose
// name or number holds the search text, whatever its letter case, of a faction, of an expansion
// and only those the player has, as far as each is chosen.
class TMyFiguresFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TMyFiguresFilter(TMyFiguresModel& Figures, QObject* Parent = nullptr);

    void SetSearch(const QString& Text);
    void SetFaction(std::optional<TFaction> Faction);
    void SetExpansion(std::optional<TExpansion> Expansion);
    void SetOnlyOwned(bool OnlyOwned);

protected:
    bool filterAcceptsRow(int SourceRow, const QModelIndex& SourceParent) const override;

private:
    TMyFiguresModel& FFigures;
    QString FSearch;
    std::optional<TFaction> FFaction;
    std::optional<TExpansion> FExpansion;
    bool FOnlyOwned = false;
};
