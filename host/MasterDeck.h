#pragma once

#include "host/FigureChoice.h"
#include "host/SaverCard.h"

#include <memory>
#include <vector>

class TFigListMaster;
class TformFigureStats;

// The saver's figures are those of the game registry's master list, as far as the player chose
// them; its cards are pictures of one real card window, never shown, that draws for all of them.
class TMasterDeck : public ISaverDeck {
public:
    // Tips: the cards show their play tips, as the tips switch of the command line has them do.
    explicit TMasterDeck(TFigureChoice Choice = {}, bool Tips = false);

    int FigureCount() const override;
    bool Shows(int FigureIndex) const override;
    QSize LargestCard(bool Caption, bool TipsBeside) const override;
    TSaverCardRef NewCard(const TCardLook& Look) override;

private:
    // The registry's master list, built on first use; raises what building it raised.
    const TFigListMaster& MasterList() const;

    TFigureChoice FChoice;
    bool FTips;
    mutable const TFigListMaster* FMasterList = nullptr;
    // Chosen with the master list.
    mutable std::vector<bool> FShown;
    // Whether the cards show the tips, as the player chose or the tips switch asks.
    bool ShowsTips() const;

    // Made for the first card, and again when a card needs pictures of another density or its
    // tips in another place; a card window keeps the card it was made with.
    std::shared_ptr<TformFigureStats> FCard;
    int FCardDensity = 0;
    bool FCardTipsBeside = false;
};
