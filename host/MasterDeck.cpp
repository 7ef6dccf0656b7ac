#include "host/MasterDeck.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/SaverCardWindow.h"

int TMasterDeck::FigureCount() const {
    return GetGame()->GetMasterList().FigureCount();
}

bool TMasterDeck::IsVariant(int FigureIndex) const {
    return GetGame()->GetMasterList().FigureAt(FigureIndex)->IsVariant();
}

QSize TMasterDeck::LargestCard(bool Caption) const {
    return CardPictureSize(TformFigureStats::LargestCardAlone, Caption);
}

TSaverCardRef TMasterDeck::NewCard(const TCardLook& Look) {
    UsePictureScale(Look.Scale);
    return TSaverCardRef(new TSaverCardWindow(Look));
}
