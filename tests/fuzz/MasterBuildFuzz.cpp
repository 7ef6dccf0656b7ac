// Master figure data built into the figure registry, then every figure read as a card reads it.
// A build may fail with the data layer's errors; nothing else may go wrong.

#include "data/Exceptions.h"
#include "data/FigListMaster.h"
#include "data/FigureDef.h"
#include "data/rvconsts.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Every value a card shows, except those that ask the game's own master list (the sculpt's name,
// the tips and the flavour text), which is not this one.
void ReadFigure(const IFigure& Figure) {
    for (int Index = 0; Index < FieldCount; ++Index) {
        if (Index != fiSculpt)
            Figure.GetField(Index);
    }
    Figure.GetRankAndName();
    Figure.GetPoints();
    Figure.GetRarity();
    Figure.GetExpansion();
    Figure.GetFactions();
    Figure.IsExplosive();
    Figure.GetAllAbilities();
    Figure.GetSculptSharers();
    for (int Click = 0; Click < Figure.GetClickCount(); ++Click) {
        Figure.GetClickAbilities(Click);
        for (int Stat = 0; Stat <= static_cast<int>(LastAbility); ++Stat)
            Figure.GetStat(Click, static_cast<TFigStats>(Stat));
    }
}

void ReadMaster(const TFigListMaster& Master) {
    for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
        const IFigurePtr Figure = Master.FigureAt(Index);
        ReadFigure(*Figure);
        Master.FindByNumber(Figure->GetSculptOrBaseNumber());
    }
    if (const IStringHashPtr& Parts = Master.GetParts()) {
        const IStringListPtr Keys = Parts->GetKeys();
        for (int Index = 0; Index < Keys->GetCount(); ++Index)
            ReadFigure(*Master.FindByNumber(Keys->GetString(Index)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    try {
        const TFigListMaster Master(std::string(reinterpret_cast<const char*>(Data), Size));
        ReadMaster(Master);
    } catch (const Exception&) {
    }
    return 0;
}
