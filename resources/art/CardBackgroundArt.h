#pragma once

#include "ArtWriter.h"

#include <QImage>

// The card's background: aged parchment, drawn at the size the card shows it from its top-left
// corner.
class TCardBackgroundArt {
public:
    void Draw(TArtWriter& Writer) const;

private:
    // Smooth random relief: a coarse grid of random greys scaled up to the picture's size.
    static QImage Relief(int GridWidth, int GridHeight, int Width, int Height);
    static void PaintFibres(QImage& Picture);
    static void PaintStains(QImage& Picture);
};
