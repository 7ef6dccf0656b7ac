#include "host/MasterDeck.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/SaverCardWindow.h"

#include <malloc.h>

// The registry is made here, so that the thread only builds the list. Reading the master data
// takes memory that the list does not keep: it goes back to the system at once, rather than
// staying with the thread's share of the heap for as long as the saver runs.
TMasterDeck::TMasterDeck()
    : FMasterList(std::async(std::launch::async, [Game = GetGame()] {
          const TFigListMaster* List = &Game->GetMasterList();
          malloc_trim(0);
          return List;
      })) {}

TMasterDeck::~TMasterDeck() = default;

const TFigListMaster& TMasterDeck::MasterList() const {
    return *FMasterList.get();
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
    MasterList();
    UsePictureScale(Look.Scale);
    if (!FCard || FCardDensity != PictureDensity()) {
        FCard = std::make_shared<TformFigureStats>(nullptr, TformFigureStats::TLayout::CardAlone);
        FCardDensity = PictureDensity();
    }
    return TSaverCardRef(new TSaverCardWindow(FCard, Look));
}
