#pragma once

#include "ArtWriter.h"

#include <QImage>

// The card's small pictures: faction and two-faction emblems, expansion icons, rank stars,
// range arrows, the fallback picture, hero-level markers and the front-arc diagrams.
class TIconArt {
public:
    void Draw(TArtWriter& Writer) const;

private:
    static void DrawFactions(TArtWriter& Writer);
    static void DrawExpansions(TArtWriter& Writer);
    static void DrawStars(TArtWriter& Writer);
    static void DrawArrows(TArtWriter& Writer);
    static void DrawHeroMarkers(TArtWriter& Writer);
    static void DrawArcs(TArtWriter& Writer);

    static QImage Arrow(int Width, int Count, int Extra);
    static QImage Arc(int Degrees);
};
