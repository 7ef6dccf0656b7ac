#include "host/MasterDeck.h"

#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/SaverCardWindow.h"

int TMasterDeck::FigureCount() const {
    return GetGame()->GetMasterList().FigureCount();
}

bool TMasterDeck::IsVariant(int FigureIndex) const {
    return GetGame()->GetMasterList().FigureAt(FigureIndex)->IsVariant();
}

TSaverCardRef TMasterDeck::NewCard() {
    return TSaverCardRef(new TSaverCardWindow);
}
