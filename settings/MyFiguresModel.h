#pragma once

#include "data/FigureDef.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class TFigList;
class TFigListInventory;

// The figures a player may own, a row each, with how many of each the player has: every figure
// of the master list but the variants, which an inventory counts as the figure they derive from.
// The counts are changed here and go into an inventory list when it is saved.
class TMyFiguresModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn : int {
        colNumber,
        colName,
        colFaction,
        colExpansion,
        colPoints,
        colRank,
        colCount
    };
    static constexpr int ColumnCount = colCount + 1;
    // What a column sorts by: counts and points as numbers, expansions and ranks in the game's
    // order, texts as they read.
    static constexpr int SortRole = Qt::UserRole;
    // The most of one figure a player may have.
    static constexpr int32_t MaxCount = 9999;

    // The figures of Master with their counts in Inventory: for a figure with variants the largest
    // count among them, as the saver's choice of an inventory's figures has it. Without an
    // inventory every count is 0.
    TMyFiguresModel(const TFigList& Master, const TFigList* Inventory, QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation,
                        int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    // Takes a count of 0 to MaxCount in the count column; refuses every other value and cell.
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role = Qt::EditRole) override;

    const IFigurePtr& FigureAt(int Row) const;
    int32_t CountAt(int Row) const;

    // Whether a count differs from the one read or last saved.
    bool IsModified() const;
    // Gives each figure of Inventory its count (and its variants the same, as the inventory keeps
    // them) and saves the inventory's file. What saving raises is passed on, and the counts stay
    // modified.
    void Save(TFigListInventory& Inventory);

signals:
    void ModifiedChanged(bool Modified);

private:
    void SetCount(int Row, int32_t Count);

    std::vector<IFigurePtr> FFigures;
    std::vector<int32_t> FCounts;
    std::vector<int32_t> FSavedCounts;
};
