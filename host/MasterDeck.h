#pragma once

#include "host/SaverCard.h"

#include <future>
#include <memory>

class TFigListMaster;
class TformFigureStats;

// The saver's figures are those of the game registry's master list; its cards are pictures of
// one real card window, never shown, that draws for all of them.
//
// Building the master list takes a while, so the deck has it built on a thread of its own from
// its creation, while the program starts its windows; whoever asks for it meanwhile waits.
class TMasterDeck : public ISaverDeck {
public:
    TMasterDeck();
    ~TMasterDeck() override;

    int FigureCount() const override;
    bool IsVariant(int FigureIndex) const override;
    QSize LargestCard(bool Caption) const override;
    TSaverCardRef NewCard(const TCardLook& Look) override;

private:
    // Waits for the master list; raises what building it raised.
    const TFigListMaster& MasterList() const;

    // Its end waits for the thread.
    std::shared_future<const TFigListMaster*> FMasterList;
    // Made for the first card, and again when a card needs pictures of another density; a card
    // window keeps the card it was made with.
    std::shared_ptr<TformFigureStats> FCard;
    int FCardDensity = 0;
};
