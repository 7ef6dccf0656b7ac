/*
 * Holds the fixed colours of the factions and finds a palette by faction value or by the name in a
 * faction text. Both lookups walk the same table and fall back to one neutral palette, so a caller
 * gets a usable reference in either case. Span and references point into static data and need no
 * copying.
 */
#include "FactionPalette.h"

#include <QStringList>

#include <array>

namespace {

const std::array<TFactionPalette, 12> Palettes{{
    {faAtlantisGuild, QColor(32, 118, 160), QColor(212, 190, 96), QColor(150, 206, 222),
     QColor(84, 128, 120)},
    {faApocalypse, QColor(140, 28, 24), QColor(40, 30, 30), QColor(228, 128, 72),
     QColor(74, 46, 38)},
    {faBlackPowderRebels, QColor(96, 70, 44), QColor(150, 36, 32), QColor(196, 196, 180),
     QColor(98, 110, 64)},
    {faDraconum, QColor(176, 44, 30), QColor(226, 170, 50), QColor(236, 176, 112),
     QColor(120, 72, 44)},
    {faElementalLeague, QColor(60, 140, 72), QColor(224, 204, 96), QColor(176, 220, 164),
     QColor(80, 124, 56)},
    {faHero, QColor(214, 170, 58), QColor(40, 70, 150), QColor(200, 218, 244),
     QColor(110, 140, 80)},
    {faKnightsImmortal, QColor(96, 54, 130), QColor(206, 206, 220), QColor(172, 160, 204),
     QColor(88, 90, 100)},
    {faMageSpawn, QColor(110, 150, 40), QColor(120, 50, 150), QColor(150, 130, 176),
     QColor(70, 64, 80)},
    {faNecropolisSect, QColor(50, 60, 52), QColor(120, 190, 90), QColor(110, 124, 120),
     QColor(52, 54, 48)},
    {faOrcRaiders, QColor(120, 80, 36), QColor(178, 40, 30), QColor(214, 186, 132),
     QColor(118, 96, 56)},
    {faShyft, QColor(40, 150, 150), QColor(150, 70, 170), QColor(96, 110, 160), QColor(60, 80, 90)},
    {faSolonavi, QColor(236, 232, 214), QColor(230, 180, 40), QColor(250, 232, 176),
     QColor(184, 170, 130)},
}};

// Kept apart from the table, so FactionPalettes() does not list it.
const TFactionPalette Neutral{faNone, QColor(120, 120, 124), QColor(160, 120, 80),
                              QColor(190, 200, 210), QColor(100, 104, 90)};

} // namespace

std::span<const TFactionPalette> FactionPalettes() {
    return Palettes;
}

const TFactionPalette& PaletteOfFaction(const QString& FactionText) {
    // Splitting an empty text still gives one empty part, so first() has something to return. "A,
    // B" gives "A"; later names are ignored here.
    const QString First = FactionText.split(',').first().trimmed();
    for (const TFactionPalette& Palette : Palettes)
        if (First.compare(QString::fromLatin1(FactionNames[Palette.Faction]),
                          Qt::CaseInsensitive) == 0)
            return Palette;
    return Neutral;
}

// A value without a row, faNone included, ends at the neutral palette.
const TFactionPalette& PaletteOfFaction(TFaction Faction) {
    for (const TFactionPalette& Palette : Palettes)
        if (Palette.Faction == Faction)
            return Palette;
    return Neutral;
}
