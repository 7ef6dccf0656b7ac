#include "host/MasterDeck.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/SaverCardWindow.h"

// The registry is made here, so that the thread only builds the list.
TMasterDeck::TMasterDeck()
    : FMasterList(std::async(std::launch::async, [Game = GetGame()] {
          return static_cast<const TFigListMaster*>(&Game->GetMasterList());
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
