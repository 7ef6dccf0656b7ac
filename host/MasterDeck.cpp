#include "host/MasterDeck.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/SaverCardWindow.h"

#include <malloc.h>

// Reading the master data takes memory that the list does not keep: it goes back to the system
// at once, rather than staying in the heap for as long as the saver runs.
const TFigListMaster& TMasterDeck::MasterList() const {
    if (!FMasterList) {
        FMasterList = &GetGame()->GetMasterList();
        malloc_trim(0);
    }
    return *FMasterList;
}

int TMasterDeck::FigureCount() const {
    return MasterList().FigureCount();
}

bool TMasterDeck::IsVariant(int FigureIndex) const {
    return MasterList().FigureAt(FigureIndex)->IsVariant();
}

QSize TMasterDeck::LargestCard(bool Caption) const {
    return CardPictureSize(TformFigureStats::LargestCardAlone, Caption);
}

TSaverCardRef TMasterDeck::NewCard(const TCardLook& Look) {
    MasterList(); // the card reads it too, and its reading memory goes back first
    UsePictureScale(Look.Scale);
    if (!FCard || FCardDensity != PictureDensity()) {
        FCard = std::make_shared<TformFigureStats>(nullptr, TformFigureStats::TLayout::CardAlone);
        FCardDensity = PictureDensity();
    }
    return TSaverCardRef(new TSaverCardWindow(FCard, Look));
}
