#pragma once

#include "ArtWriter.h"

#include <QImage>

// The card's small pictures: faction and two-faction emblems, expansion icons, rank stars,
// range arrows, the fallback picture, hero-level markers and the front-arc diagrams.
class TIconArt {
public:
    void Draw(TArtWriter& Writer) const;

private:
    // What a range arrow points at: one to four targets, a hero or a tile caught in a trap, or
    // a target far away.
    enum class TArrowKind { Targets, HeroTrap, TileTrap, Ranged };

    static void DrawFactions(TArtWriter& Writer);
    static void DrawExpansions(TArtWriter& Writer);
    static void DrawStars(TArtWriter& Writer);
    static void DrawArrows(TArtWriter& Writer);
    static void DrawHeroMarkers(TArtWriter& Writer);
    static void DrawArcs(TArtWriter& Writer);

    // Count is the number of targets, for TArrowKind::Targets.
    static QImage Arrow(TArrowKind Kind, int Count);
    static QImage Arc(int Degrees);
};
