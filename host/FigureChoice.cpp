#include "host/FigureChoice.h"

#include "data/AnsiText.h"
#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureListDef.h"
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

// The choice as it was applied, List being the list read (none: not chosen, or unreadable).
class TAppliedChoice {
public:
    TAppliedChoice(const TFigureChoice& Choice, const TFigList* List)
        : FChoice(Choice), FList(List) {}

    bool Filters() const { return FList || FChoice.Faction || FChoice.Expansion; }

    bool Shows(const IFigure& Figure) const {
        return !Figure.IsVariant() && (!FList || Holds(*FList, Figure)) &&
               (!FChoice.Faction || (Figure.GetFactions() & FactionBit(*FChoice.Faction))) &&
               (!FChoice.Expansion || Figure.GetExpansion() == *FChoice.Expansion);
    }

    // "in FILE, of the faction F, of the expansion E", as far as chosen.
    std::string Description() const {
        std::string Text;
        const auto Add = [&Text](const std::string& Part) {
            Text += (Text.empty() ? "" : ", ") + Part;
        };
        if (FList)
            Add("in " + Utf8ToAnsi(FChoice.ListFile));
        if (FChoice.Faction)
            Add("of the faction " + std::string(FactionNames[*FChoice.Faction]));
        if (FChoice.Expansion)
            Add("of the expansion " + std::string(ExpansionNames[*FChoice.Expansion]));
        return Text;
    }

private:
    TFigureChoice FChoice;
    const TFigList* FList;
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
    const TAppliedChoice Applied(Choice, List.get());
    std::vector<bool> Shown = FiguresShown(Master, Applied);
    if (!Applied.Filters() || std::find(Shown.begin(), Shown.end(), true) != Shown.end())
        return Shown;
    ReportError("No figure of the master data is " + Applied.Description() +
                ": every figure is shown");
    return FiguresShown(Master, TAppliedChoice({}, nullptr));
}
