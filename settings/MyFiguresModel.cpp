/*
 * Keeps the figures, their present counts and their last saved counts in three vectors that share
 * one row index. The constructor fills them from the master list and the inventory; an edit passes
 * through setData to SetCount and touches the present counts alone. Save writes the present counts
 * to an inventory and makes them the saved ones. ModifiedChanged goes out when the two sets of
 * counts begin or cease to differ.
 */
#include "settings/MyFiguresModel.h"

#include "data/CheckedInt.h"
#include "data/FigListInventory.h"
#include "data/FigureListDef.h"
#include "data/rvconsts.h"
#include "platform/system/AnsiString.h"

#include <QStringList>

#include <algorithm>
#include <string_view>

namespace {

QString NameText(std::string_view Name) {
    return FromAnsi(std::string(Name));
}

// The names of the factions of Factions, in the game's order.
QString FactionsText(TFactionSet Factions) {
    QStringList Names;
    for (int Faction = 0; Faction < FactionCount; ++Faction)
        if (Factions & FactionBit(static_cast<TFaction>(Faction)))
            Names << NameText(FactionNames[Faction]);
    return Names.join(", ");
}

// The largest quantity of Figure and its variants in Inventory, never below 0 nor above the most
// a player may have.
int32_t OwnedCount(const TFigList& Inventory, const IFigure& Figure) {
    // A figure held twice whose variants stand at 0 and 5 counts as 5.
    int32_t Count = Inventory.QuantityOf(Figure.GetNumber());
    if (const IStringListPtr Variants = Figure.GetVariants())
        for (int Index = 0; Index < Variants->GetCount(); ++Index)
            Count = std::max(Count, Inventory.QuantityOf(Variants->GetString(Index)));
    return std::clamp(Count, 0, TMyFiguresModel::MaxCount);
}

// Gives Figure Count in Inventory, which gives its variants the same.
void SetQuantity(TFigListInventory& Inventory, const IFigure& Figure, int32_t Count) {
    const std::string Number = Figure.GetNumber();
    // AddQuantity takes a difference, not a total: 3 wanted with 5 held adds -2. The subtraction
    // is done in 64 bits, where no pair of 32-bit counts can overflow.
    const int64_t Change = int64_t{Count} - Inventory.QuantityOf(Number);
    if (Change != 0)
        Inventory.AddQuantity(Number, CheckedInt(Change, "quantity of figure " + Number));
}

} // namespace

TMyFiguresModel::TMyFiguresModel(const TFigList& Master, const TFigList* Inventory, QObject* Parent)
    : QAbstractTableModel(Parent) {
    // HighIndex is itself a valid index, hence the <=.
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
        IFigurePtr Figure = Master.FigureAt(Index);
        if (Figure->IsVariant())
            continue;
        // The count is read before the figure is moved into FFigures, since the move leaves Figure
        // empty. Both vectors grow together, which keeps their rows matched.
        FCounts.push_back(Inventory ? OwnedCount(*Inventory, *Figure) : 0);
        FFigures.push_back(std::move(Figure));
    }
    // Makes the model start unmodified.
    FSavedCounts = FCounts;
}

int TMyFiguresModel::rowCount(const QModelIndex& Parent) const {
    // A table has no rows below a cell, so a valid parent has none; columnCount answers likewise.
    return Parent.isValid() ? 0 : static_cast<int>(FFigures.size());
}

int TMyFiguresModel::columnCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : ColumnCount;
}

QVariant TMyFiguresModel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid())
        return {};
    const IFigure& Figure = *FigureAt(Index.row());
    const bool Sorting = Role == SortRole;
    if (Role == Qt::TextAlignmentRole)
        return Index.column() == colPoints || Index.column() == colCount
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    if (Role != Qt::DisplayRole && Role != Qt::EditRole && !Sorting)
        return {};
    switch (Index.column()) {
    case colNumber:
        return FromAnsi(Figure.GetNumber());
    case colName:
        return FromAnsi(Figure.GetName());
    case colFaction:
        return FactionsText(Figure.GetFactions());
    case colExpansion:
        // The ordinal sorts in the order of the enumeration, where the shown name would sort by
        // the alphabet.
        return Sorting ? QVariant(Figure.GetExpansion())
                       : QVariant(NameText(ExpansionNames[Figure.GetExpansion()]));
    case colPoints:
        // A treasure chest has no points: its text is empty, and it sorts after every figure.
        return Sorting ? QVariant(Figure.GetPoints())
                       : QVariant(FromAnsi(Figure.GetField(fiPoints)));
    case colRank:
        return Sorting ? QVariant(Figure.GetRank())
                       : QVariant(NameText(RankNames[Figure.GetRank()]));
    case colCount:
        // The number serves display, editing and sorting alike, so 10 sorts after 9.
        return CountAt(Index.row());
    default:
        return {};
    }
}

QVariant TMyFiguresModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
    // Section picks the caption, so these must stand in the order of TColumn. QT_TR_NOOP only
    // marks them for translation; tr below looks each one up when it is asked for.
    static const char* const Captions[ColumnCount] = {
        QT_TR_NOOP("Number"), QT_TR_NOOP("Name"), QT_TR_NOOP("Faction"), QT_TR_NOOP("Expansion"),
        QT_TR_NOOP("Points"), QT_TR_NOOP("Rank"), QT_TR_NOOP("Count")};
    if (Orientation != Qt::Horizontal || Role != Qt::DisplayRole || Section < 0 ||
        Section >= ColumnCount)
        return {};
    return tr(Captions[Section]);
}

Qt::ItemFlags TMyFiguresModel::flags(const QModelIndex& Index) const {
    const Qt::ItemFlags Flags = QAbstractTableModel::flags(Index);
    return Index.column() == colCount ? Flags | Qt::ItemIsEditable : Flags;
}

bool TMyFiguresModel::setData(const QModelIndex& Index, const QVariant& Value, int Role) {
    bool IsNumber = false;
    // A text of digits such as "12" converts too; IsNumber turns false for a value that is no
    // integer, and the cell keeps its count.
    const int Count = Value.toInt(&IsNumber);
    if (!Index.isValid() || Index.column() != colCount || Role != Qt::EditRole || !IsNumber ||
        Count < 0 || Count > MaxCount)
        return false;
    SetCount(Index.row(), Count);
    return true;
}

// A row out of range raises std::out_of_range, here and in CountAt.
const IFigurePtr& TMyFiguresModel::FigureAt(int Row) const {
    return FFigures.at(Row);
}

int32_t TMyFiguresModel::CountAt(int Row) const {
    return FCounts.at(Row);
}

bool TMyFiguresModel::IsModified() const {
    return FCounts != FSavedCounts;
}

// Every row is written, not just the edited ones, so an inventory begun empty receives all the
// counts. When writing or saving raises, FSavedCounts is not reached and the model still knows
// what differs.
void TMyFiguresModel::Save(TFigListInventory& Inventory) {
    for (size_t Row = 0; Row < FFigures.size(); ++Row)
        SetQuantity(Inventory, *FFigures[Row], FCounts[Row]);
    Inventory.Save();
    // Asked before the assignment below, after which IsModified is false.
    const bool WasModified = IsModified();
    FSavedCounts = FCounts;
    if (WasModified)
        emit ModifiedChanged(false);
}

// A count set back to its saved value ends the modified state: with 2 saved, setting 3 emits true
// and setting 2 again emits false, if no other row differs.
void TMyFiguresModel::SetCount(int Row, int32_t Count) {
    const bool WasModified = IsModified();
    FCounts.at(Row) = Count;
    // The new count is stored before the signal, because listeners read it back through CountAt.
    emit dataChanged(index(Row, colCount), index(Row, colCount));
    if (IsModified() != WasModified)
        emit ModifiedChanged(IsModified());
}
