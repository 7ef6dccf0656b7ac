#include "host/FigureChoice.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/FigureListDef.h"
#include "data/GlobalSingletons.h"
#include "platform/controls/Application.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Whether List holds Figure, or one of its variants, at least once.
bool Holds(const TFigList& List, const IFigure& Figure) {
    if (List.QuantityOf(Figure.GetNumber()) > 0)
        return true;
    const IStringListPtr Variants = Figure.GetVariants();
    for (int Index = 0; Variants && Index < Variants->GetCount(); ++Index)
        if (List.QuantityOf(Variants->GetString(Index)) > 0)
            return true;
    return false;
}

// The list file, or none when it cannot be read, which is reported. The program's own lists
// start empty where their file is missing; a list the player chose has to be there.
std::unique_ptr<TFigList> ReadList(const std::string& FileName) {
    std::unique_ptr<TFigList> List;
    ReportErrorsOf([&] {
        std::error_code Error;
        if (!std::filesystem::exists(FileName, Error))
            throw EFOpenError(FileName);
        List = std::make_unique<TFigList>(FileName);
    });
    return List;
}

// The player's inventory, the game registry's, or none when it cannot be read, which is reported.
// Without its file it holds nothing.
const TFigList* ReadInventory() {
    const TFigList* Inventory = nullptr;
    ReportErrorsOf([&] { Inventory = &GetGame()->GetInventoryList(); });
    return Inventory;
}

// The choice as it was applied: List and Inventory are the lists read (none: not chosen, or
// unreadable).
class TAppliedChoice {
public:
    TAppliedChoice(const TFigureChoice& Choice, const TFigList* List, const TFigList* Inventory)
        : FChoice(Choice), FList(List), FInventory(Inventory) {}

    bool Filters() const { return FList || FInventory || FChoice.Faction || FChoice.Expansion; }

    bool Shows(const IFigure& Figure) const {
        return !Figure.IsVariant() && (!FList || Holds(*FList, Figure)) &&
               (!FInventory || Holds(*FInventory, Figure)) &&
               (!FChoice.Faction || (Figure.GetFactions() & FactionBit(*FChoice.Faction))) &&
               (!FChoice.Expansion || Figure.GetExpansion() == *FChoice.Expansion);
    }

    // "in FILE, in your inventory FILE, of the faction F, of the expansion E", as far as chosen.
    std::string Description() const {
        std::string Text;
        const auto Add = [&Text](const std::string& Part) {
            Text += (Text.empty() ? "" : ", ") + Part;
        };
        if (FList)
            Add("in " + Utf8ToAnsi(FChoice.ListFile));
        if (FInventory)
            Add("in your inventory " + Utf8ToAnsi(FInventory->GetFileName()));
        if (FChoice.Faction)
            Add("of the faction " + std::string(FactionNames[*FChoice.Faction]));
        if (FChoice.Expansion)
            Add("of the expansion " + std::string(ExpansionNames[*FChoice.Expansion]));
        return Text;
    }

private:
    TFigureChoice FChoice;
    const TFigList* FList;
    const TFigList* FInventory;
};

// For each figure of Master, whether Choice shows it.
std::vector<bool> FiguresShown(const TFigListMaster& Master, const TAppliedChoice& Choice) {
    std::vector<bool> Shown(Master.FigureCount());
    for (int Index = 0; Index < Master.FigureCount(); ++Index)
        Shown[Index] = Choice.Shows(*Master.FigureAt(Index));
    return Shown;
}

} // namespace

std::vector<bool> ChosenFigures(const TFigListMaster& Master, const TFigureChoice& Choice) {
    const std::unique_ptr<TFigList> List =
        Choice.ListFile.empty() ? nullptr : ReadList(Choice.ListFile);
    const TAppliedChoice Applied(Choice, List.get(), Choice.Inventory ? ReadInventory() : nullptr);
    std::vector<bool> Shown = FiguresShown(Master, Applied);
    if (!Applied.Filters() || std::find(Shown.begin(), Shown.end(), true) != Shown.end())
        return Shown;
    ReportError("No figure of the master data is " + Applied.Description() +
                ": every figure is shown");
    return FiguresShown(Master, TAppliedChoice({}, nullptr, nullptr));
}
