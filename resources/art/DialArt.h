#pragma once

#include "ArtSymbols.h"
#include "ArtWriter.h"

#include <QColor>
#include <QImage>

#include <string_view>

// The dial's pictures: cell backgrounds (blank, skull, holiday, squares, start squares, circles,
// start circles), the wide blank, the legend pictures, the four stat headers and the 16 x 16
// bitmaps of the abilities list.
class TDialArt {
public:
    void Draw(TArtWriter& Writer) const;

    struct TDialColour {
        const char* Word;
        QColor Fill;
        bool Dark; // the card writes white numbers on it
    };

    // The art of a colour word of the dial, "red" or "RED"; raises Exception for another word.
    static const TDialColour& ColourNamed(std::string_view Word);

private:
    static QImage Cell(const TDialColour& Colour, bool Circle, bool Start);
    static QImage Blank(int Width, int Height);
    static QImage Skull();
    static QImage Holiday();
    static QImage Legend(TSymbol Symbol, const TDialColour& Colour, bool Circle);
    static QImage Header(TSymbol Symbol);
    static QImage ListBitmap(TSymbol Symbol, const TDialColour& Colour, bool Circle);

    void DrawCells(TArtWriter& Writer) const;
    void DrawAbilityPictures(TArtWriter& Writer) const;
};
