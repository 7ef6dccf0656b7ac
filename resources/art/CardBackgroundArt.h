#pragma once

#include "ArtWriter.h"

#include <QImage>

// The card's background: aged parchment, drawn at the size the card shows it from its top-left
// corner.
class TCardBackgroundArt {
public:
    void Draw(TArtWriter& Writer) const;

private:
    // Width x Height random greys from Low to High, drawn row by row.
    static QImage RandomGrid(int Width, int Height, int Low, int High);
    // Smooth random relief: a coarse grid of random greys scaled up to the picture's pixels.
    static QImage Relief(int GridWidth, int GridHeight, const QSize& Pixels);
    static void PaintFibres(QImage& Picture);
    static void PaintStains(QImage& Picture);
};
