#include "host/MasterDeck.h"

#include "card/CardImages.h"
#include "card/CardPicture.h"
#include "card/formFigureStatsDef.h"
#include "data/FigListMaster.h"
#include "data/GlobalSingletons.h"
#include "host/ReadAhead.h"
#include "host/SaverCardWindow.h"

#include <malloc.h>

#include <utility>

TMasterDeck::TMasterDeck(TFigureChoice Choice, bool Tips, const TReadAhead* ReadingAhead)
    : FChoice(std::move(Choice)), FTips(Tips), FReadingAhead(ReadingAhead) {}

// Reading the master data takes memory that the list does not keep: it goes back to the system
// at once, rather than staying in the heap for as long as the saver runs. The cards lay out their
// texts after the list: the fonts are waited for with it.
const TFigListMaster& TMasterDeck::MasterList() const {
    if (!FMasterList) {
        if (FReadingAhead)
            FReadingAhead->Wait();
        const TFigListMaster& Master = GetGame()->GetMasterList();
        FShown = ChosenFigures(Master, FChoice);
        FMasterList = &Master;
        malloc_trim(0);
    }
    return *FMasterList;
}

int TMasterDeck::FigureCount() const {
    return MasterList().FigureCount();
}

bool TMasterDeck::Shows(int FigureIndex) const {
    MasterList();
    return FShown.at(FigureIndex);
}

bool TMasterDeck::ShowsTips() const {
    return FTips || TipsSwitchedOn();
}

QSize TMasterDeck::LargestCard(bool Caption, bool TipsBeside) const {
    if (!ShowsTips())
        return CardPictureSize(TformFigureStats::LargestCardAlone, Caption);
    return CardPictureSize(TipsBeside ? TformFigureStats::LargestCardWithTipsBeside
                                      : TformFigureStats::LargestCardWithTips,
                           Caption);
}

TSaverCardRef TMasterDeck::NewCard(const TCardLook& Look) {
    MasterList(); // the card reads it too, and its reading memory goes back first
    UsePictureScale(Look.Scale);
    const TCardKind Kind{PictureDensity(), ShowsTips() && Look.TipsBeside};
    std::shared_ptr<TformFigureStats>& Card = FCards[Kind];
    if (!Card) {
        using TLayout = TformFigureStats::TLayout;
        Card = std::make_shared<TformFigureStats>(
            nullptr, Kind.TipsBeside ? TLayout::CardWithTipsBeside : TLayout::CardAlone,
            ShowsTips());
    }
    return TSaverCardRef(new TSaverCardWindow(Card, Look));
}
