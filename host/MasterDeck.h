#pragma once

#include "host/SaverCard.h"

#include <memory>

class TFigListMaster;
class TformFigureStats;

// The saver's figures are those of the game registry's master list; its cards are pictures of
// one real card window, never shown, that draws for all of them.
class TMasterDeck : public ISaverDeck {
public:
    int FigureCount() const override;
    bool IsVariant(int FigureIndex) const override;
    QSize LargestCard(bool Caption) const override;
    TSaverCardRef NewCard(const TCardLook& Look) override;

private:
    // The registry's master list, built on first use; raises what building it raised.
    const TFigListMaster& MasterList() const;

    mutable const TFigListMaster* FMasterList = nullptr;
    // Made for the first card, and again when a card needs pictures of another density; a card
    // window keeps the card it was made with.
    std::shared_ptr<TformFigureStats> FCard;
    int FCardDensity = 0;
};
