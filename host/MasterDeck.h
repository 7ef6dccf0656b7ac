#pragma once

#include "host/SaverCard.h"

// The saver's figures are those of the game registry's master list; its cards are real card
// windows.
class TMasterDeck : public ISaverDeck {
public:
    int FigureCount() const override;
    bool IsVariant(int FigureIndex) const override;
    QSize LargestCard(bool Caption) const override;
    TSaverCardRef NewCard(const TCardLook& Look) override;
};
