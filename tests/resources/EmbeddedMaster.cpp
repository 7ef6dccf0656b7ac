/*
 * Gives the tests one shared view of the master list, built on first use and then kept in function
 * statics. The switch to the embedded data runs before the game is asked for its list, because the
 * list is to come from that data. Photograph names are resource names, tested by looking the
 * resource up.
 */
#include "EmbeddedMaster.h"

#include "data/FigureNumber.h"
#include "data/GlobalSingletons.h"
#include "platform/system/Resources.h"
#include "resources/EmbeddedMasterData.h"

namespace {

bool IsCarried(const std::string& Name) {
    // A resource of zero length counts as not carried.
    return !FindResourceA(Name, RT_RCDATA).isEmpty();
}

} // namespace

const TFigListMaster& EmbeddedMasterList() {
    static const TFigListMaster& Master = []() -> const TFigListMaster& {
        UseEmbeddedMasterData();
        return GetGame()->GetMasterList();
    }();
    return Master;
}

const std::vector<IFigurePtr>& EmbeddedFigures() {
    static const std::vector<IFigurePtr> Figures = [] {
        const TFigListMaster& Master = EmbeddedMasterList();
        std::vector<IFigurePtr> All;
        // HighIndex() is inclusive, hence the <=.
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index)
            All.push_back(Master.FigureAt(Index));
        return All;
    }();
    return Figures;
}

std::string OwnPhotographName(const IFigure& Figure) {
    return PictureResourceName(Figure.GetNumber(), Figure.GetKind());
}

std::string ShownPhotographName(const IFigure& Figure) {
    const std::string Own = OwnPhotographName(Figure);
    if (IsCarried(Own))
        return Own;
    const std::string Sculpt = Figure.GetSculptOrBaseNumber();
    if (Sculpt.empty())
        return {};
    const std::string Fallback = PictureResourceName(Sculpt, Figure.GetKind());
    return IsCarried(Fallback) ? Fallback : std::string();
}
