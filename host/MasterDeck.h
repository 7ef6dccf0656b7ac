#pragma once

#include "host/FigureChoice.h"
#include "host/SaverCard.h"

#include <map>
#include <memory>
#include <vector>

class TFigListMaster;
class TReadAhead;
class TformFigureStats;

// The saver's figures are those of the game registry's master list, as far as the player chose
// them; its cards are pictures of one real card window, never shown, that draws for all of them.
class TMasterDeck : public ISaverDeck {
public:
    // Tips: the cards show their play tips, as the tips switch of the command line has them do.
    // ReadingAhead, where the master list and the fonts are read ahead, is waited for before the
    // deck first needs them; it outlives the deck.
    explicit TMasterDeck(TFigureChoice Choice = {}, bool Tips = false,
                         const TReadAhead* ReadingAhead = nullptr);

    int FigureCount() const override;
    bool Shows(int FigureIndex) const override;
    QSize LargestCard(bool Caption, bool TipsBeside) const override;
    TSaverCardRef NewCard(const TCardLook& Look) override;

private:
    // The registry's master list, built on first use; raises what building it raised.
    const TFigListMaster& MasterList() const;

    TFigureChoice FChoice;
    bool FTips;
    const TReadAhead* FReadingAhead;
    mutable const TFigListMaster* FMasterList = nullptr;
    // Chosen with the master list.
    mutable std::vector<bool> FShown;
    // Whether the cards show the tips, as the player chose or the tips switch asks.
    bool ShowsTips() const;

    // The pictures a card window draws with, and where its tips go.
    struct TCardKind {
        int Density = 1;
        bool TipsBeside = false;
        auto operator<=>(const TCardKind&) const = default;
    };
    // A card for each kind the cards ask for, made for the first of them and kept: cards of two
    // densities (on monitors of two scales) each draw on their own rather than one being made
    // anew whenever the other kind is asked for. A card window keeps the card it was made with.
    std::map<TCardKind, std::shared_ptr<TformFigureStats>> FCards;
};
