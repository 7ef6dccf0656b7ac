/*
 * Paints one parchment picture in two stages: a loop computes each pixel from three random grey
 * grids and an edge shadow, then painters lay fibres and stains over it. All chance comes from the
 * generator seeded at the start, so the order of the draws is part of the picture. Grid sizes and
 * loop counts do not depend on the density, which keeps the design the same at each one.
 */
#include "CardBackgroundArt.h"

#include "ArtPaint.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Width = 1024;
constexpr int Height = 945;

} // namespace

void TCardBackgroundArt::Draw(TArtWriter& Writer) const {
    SeedFrom("RVBG1_JPG");
    QImage Picture = NewPicture(Width, Height, ArtColour::Parchment);
    const QSize Pixels = Picture.size();
    // Two scales of unevenness: a cell of the broad grid covers about 57 units, one of the fine
    // grid about 7.
    const QImage Broad = Relief(18, 17, Pixels);
    const QImage Fine = Relief(140, 130, Pixels);
    // One grain a unit whatever the density, so that the fibres and stains drawn after it take the
    // same random numbers and lie in the same places.
    const QImage Grain = RandomGrid(Width, Height, 0, 100).scaled(Pixels);
    // A double, so that dividing pixels by it keeps fractions: at density 2, pixel 5 lies 2.5
    // units from the edge.
    const double Density = DrawingDensity();
    for (int Y = 0; Y < Pixels.height(); ++Y) {
        // The cast relies on the picture's RGB32 format, which stores one QRgb per pixel.
        auto* Line = reinterpret_cast<QRgb*>(Picture.scanLine(Y));
        const uchar* BroadLine = Broad.constScanLine(Y);
        const uchar* FineLine = Fine.constScanLine(Y);
        const uchar* GrainLine = Grain.constScanLine(Y);
        for (int X = 0; X < Pixels.width(); ++X) {
            // Darker towards the card's top and left edges, like handled paper.
            const double FromEdge = std::min(X, Y) / Density;
            // Falls from 1 at the edge to 0 at 40 units. It is squared below, so at 20 units the
            // darkening is 0.10 * 0.25 = 0.025 against 0.10 at the very edge.
            const double Edge = FromEdge < 40 ? (40 - FromEdge) / 40.0 : 0;
            // Each grid swings around its middle grey. Relief greys reach 88 from 128, so the
            // broad one shifts the light by at most 0.041, the fine one by 0.021 and the grain by
            // 0.012.
            const double Light = 1 + 0.06 * (BroadLine[X] - 128) / 128.0 +
                                 0.03 * (FineLine[X] - 128) / 128.0 +
                                 0.012 * (GrainLine[X] - 50) / 50.0 - 0.10 * Edge * Edge;
            const QColor Colour = Shade(ArtColour::Parchment, Light);
            Line[X] = Colour.rgb();
        }
    }
    PaintFibres(Picture);
    PaintStains(Picture);
    Writer.AddJpeg("RVBG1_JPG", Picture);
}

QImage TCardBackgroundArt::RandomGrid(int Width, int Height, int Low, int High) {
    QImage Grid(Width, Height, QImage::Format_Grayscale8);
    for (int Y = 0; Y < Height; ++Y) {
        // Fetched anew for each row because rows are padded to 4 bytes: one 18 pixels wide takes
        // 20. Low and High must fit in a byte.
        uchar* Line = Grid.scanLine(Y);
        for (int X = 0; X < Width; ++X)
            Line[X] = static_cast<uchar>(RandomIn(Low, High));
    }
    return Grid;
}

QImage TCardBackgroundArt::Relief(int GridWidth, int GridHeight, const QSize& Pixels) {
    // Ignoring the aspect ratio gives exactly Pixels in size, which the pixel loop needs as it
    // indexes these rows with the picture's own X and Y.
    return RandomGrid(GridWidth, GridHeight, 40, 216)
        .scaled(Pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TCardBackgroundArt::PaintFibres(QImage& Picture) {
    // Local, so that painting has ended before Draw hands the picture to the writer.
    QPainter Painter;
    StartPainter(Painter, Picture);
    for (int I = 0; I < 900; ++I) {
        const QPointF From(RandomIn(0, Width), RandomIn(0, Height));
        const double Angle = RandomUnit() * 6.283;
        const double Length = RandomIn(6, 30);
        // Either branch takes one more number for its opacity, so a dark and a light fibre use up
        // equally many draws.
        const QColor Fibre = RandomIn(0, 1) == 0 ? QColor(150, 120, 80, RandomIn(14, 34))
                                                 : QColor(255, 250, 232, RandomIn(20, 44));
        Painter.setPen(QPen(Fibre, 0.8));
        Painter.drawLine(From, From + QPointF(Length * std::cos(Angle), Length * std::sin(Angle)));
    }
}

void TCardBackgroundArt::PaintStains(QImage& Picture) {
    QPainter Painter;
    StartPainter(Painter, Picture);
    for (int I = 0; I < 14; ++I) {
        const QPointF Centre(RandomIn(0, Width), RandomIn(0, Height));
        const double Radius = RandomIn(40, 160);
        QRadialGradient Stain(Centre, Radius);
        Stain.setColorAt(0, QColor(150, 110, 60, RandomIn(6, 16)));
        // Opacity here comes from a higher range than at the centre, so a stain tends to be
        // strongest near its rim. With a radius of 100 it then fades out between 85 and 100,
        // leaving no hard edge.
        Stain.setColorAt(0.85, QColor(150, 110, 60, RandomIn(10, 22)));
        Stain.setColorAt(1, QColor(150, 110, 60, 0));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(Stain);
        Painter.drawEllipse(Centre, Radius, Radius);
    }
}
