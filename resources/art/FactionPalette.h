#pragma once

#include "data/rvconsts.h"

#include <QColor>
#include <QString>

#include <span>

// The colours of a faction: its emblem and every photograph of its figures use them.
struct TFactionPalette {
    TFaction Faction; // faNone for the neutral palette of figures without a faction
    QColor Primary;   // armour, emblem field
    QColor Secondary; // cloth, trim
    QColor Sky;       // photograph backdrop
    QColor Ground;
};

// Every faction with an emblem, in the order of the game's faction table, Hero included.
std::span<const TFactionPalette> FactionPalettes();
// The palette of the first faction a faction text names; a neutral one for none.
const TFactionPalette& PaletteOfFaction(const QString& FactionText);
const TFactionPalette& PaletteOfFaction(TFaction Faction);
