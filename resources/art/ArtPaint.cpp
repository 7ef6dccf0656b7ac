/*
 * Holds the drawing primitives the pictures are built from, each working in units. NewPicture
 * reads the density once, multiplies the pixel size by it and stores it as the picture's device
 * pixel ratio; StartPainter and FullRect then get their units from that ratio. The density must
 * therefore be set before a picture is made. SeedFrom likewise has to come before the draws of
 * RandomIn and RandomUnit: both take from one generator, so an added or moved draw changes every
 * later one.
 */
#include "ArtPaint.h"

#include "data/Random.h"

#include <QFontMetricsF>
#include <QLinearGradient>

#include <algorithm>
#include <cstdint>

namespace {

// Shared by the whole process. A new value reaches only pictures made afterwards; those already
// made keep the ratio they were given.
int Density = 1;

} // namespace

void SeedFrom(const QString& Text) {
    // FNV-1a: stable across runs and platforms, unlike qHash.
    uint32_t Hash = 2166136261u;
    for (const char Byte : Text.toUtf8()) {
        // The cast matters where char is signed: byte 0xC3 would otherwise widen to 0xFFFFFFC3 and
        // flip the upper 24 bits of the hash as well.
        Hash ^= static_cast<uint8_t>(Byte);
        Hash *= 16777619u;
    }
    SetRandSeed(Hash);
}

int RandomIn(int Low, int High) {
    // The upper bound of RandomBetween is exclusive, hence the + 1; High must stay below the
    // largest int.
    return RandomBetween(Low, High + 1);
}

double RandomUnit() {
    // Draws 0 to 100000, so both 0 and 1 can come up, in steps of 0.00001.
    return RandomBetween(0, 100001) / 100000.0;
}

void SetDrawingDensity(int PixelsPerUnit) {
    Density = PixelsPerUnit;
}

int DrawingDensity() {
    return Density;
}

QImage NewPicture(int Width, int Height, const QColor& Fill) {
    QImage Picture(Width * Density, Height * Density, QImage::Format_RGB32);
    // Must be set before a painter begins on the picture. At density 2 a picture 1024 units wide
    // has 2048 pixels, and this ratio keeps x = 1024 at its right edge.
    Picture.setDevicePixelRatio(Density);
    Picture.fill(Fill);
    return Picture;
}

void StartPainter(QPainter& Painter, QImage& Picture) {
    // The painter refers to Picture until it ends or is destroyed, so Picture has to outlive it.
    Painter.begin(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QRectF FullRect(const QImage& Picture) {
    return QRectF(QPointF(0, 0), Picture.deviceIndependentSize());
}

QPen RoundPen(const QColor& Colour, double Width) {
    return QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen InkPen(double Width) {
    return RoundPen(ArtColour::Ink, Width);
}

QPainterPath Polyline(const QPolygonF& Points) {
    // Built point by point rather than with addPolygon: lineTo drops repeated points and lets the
    // painter know a convex shape, so the pixels stay those of a hand-built path.
    QPainterPath Path;
    for (qsizetype I = 0; I < Points.size(); ++I) {
        if (I == 0)
            Path.moveTo(Points[I]);
        else
            Path.lineTo(Points[I]);
    }
    return Path;
}

QPainterPath Polygon(const QPolygonF& Points) {
    QPainterPath Path = Polyline(Points);
    Path.closeSubpath();
    return Path;
}

QColor Shade(const QColor& Colour, double Factor) {
    auto Scale = [Factor](int Value) {
        // Adding 0.5 makes the cast round to nearest, and the clamp keeps bright colours valid:
        // 238 at factor 1.25 gives 298, cut to 255. Alpha is not carried over; the result is
        // opaque.
        return std::clamp(static_cast<int>(Value * Factor + 0.5), 0, 255);
    };
    return QColor(Scale(Colour.red()), Scale(Colour.green()), Scale(Colour.blue()));
}

QColor Mix(const QColor& A, const QColor& B, double AmountOfB) {
    auto Blend = [AmountOfB](int X, int Y) {
        // Nothing is clamped here, so AmountOfB must lie between 0 and 1. Leather's red mixed with
        // white at 0.45 is 92 + 163 * 0.45 = 165.35, which becomes 165.
        return static_cast<int>(X + (Y - X) * AmountOfB + 0.5);
    };
    return QColor(Blend(A.red(), B.red()), Blend(A.green(), B.green()), Blend(A.blue(), B.blue()));
}

void PaintParchmentTile(QPainter& Painter, const QRectF& Rect) {
    QLinearGradient Ground(Rect.topLeft(), Rect.bottomRight());
    Ground.setColorAt(0, Shade(ArtColour::Parchment, 1.03));
    Ground.setColorAt(1, Shade(ArtColour::Parchment, 0.93));
    Painter.fillRect(Rect, Ground);
    Painter.setPen(QPen(ArtColour::ParchmentDark, 1));
    Painter.setBrush(Qt::NoBrush);
    // A pen of width 1 is centred on its line. Inset by half a unit it covers exactly the
    // outermost unit; on the edge itself it would blur over two pixels and spill outside Rect.
    Painter.drawRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintBevel(QPainter& Painter, const QRectF& Rect, const QColor& Base, double Width) {
    const QRectF Inner = Rect.adjusted(Width, Width, -Width, -Width);
    // Each polygon is an L: along two outer edges, then back along the inner ones. Both end on the
    // diagonals at the bottom left and top right, so light and dark meet in a mitre. Width must
    // stay under half the shorter side, or Inner turns inside out.
    const QPainterPath Light = Polygon({Rect.bottomLeft(), Rect.topLeft(), Rect.topRight(),
                                        Inner.topRight(), Inner.topLeft(), Inner.bottomLeft()});
    const QPainterPath Dark = Polygon({Rect.topRight(), Rect.bottomRight(), Rect.bottomLeft(),
                                       Inner.bottomLeft(), Inner.bottomRight(), Inner.topRight()});
    Painter.setPen(Qt::NoPen);
    Painter.fillPath(Light, Mix(Base, Qt::white, 0.45));
    Painter.fillPath(Dark, Shade(Base, 0.55));
}

void PaintHeaderTile(QPainter& Painter, const QRectF& Rect) {
    QLinearGradient Ground(Rect.topLeft(), Rect.bottomLeft());
    Ground.setColorAt(0, Shade(ArtColour::Leather, 1.25));
    Ground.setColorAt(1, Shade(ArtColour::Leather, 0.8));
    Painter.fillRect(Rect, Ground);
    Painter.setPen(QPen(ArtColour::Gold, 1));
    Painter.setBrush(Qt::NoBrush);
    // Gold takes the second unit from the edge and ink, drawn next, the outermost one, so the two
    // lines touch without overlapping.
    Painter.drawRect(Rect.adjusted(1.5, 1.5, -1.5, -1.5));
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.drawRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5));
}

QFont ArtFont(int PixelSize, bool Bold) {
    QFont Font(QStringLiteral("DejaVu Sans"));
    // Pixels here are units once a painter scales them. Without hinting the glyph shapes keep
    // their proportions at every density.
    Font.setPixelSize(PixelSize);
    Font.setBold(Bold);
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

// Places one line of text as a path, left and top unless Alignment says otherwise. It neither
// wraps nor clips, so long text runs out of Rect.
void PaintOutlinedText(QPainter& Painter, const QRectF& Rect, const QString& Text, int PixelSize,
                       const QColor& Fill, const QColor& Rim, Qt::Alignment Alignment) {
    const QFont Font = ArtFont(PixelSize, true);
    const QFontMetricsF Metrics(Font);
    const double Width = Metrics.horizontalAdvance(Text);
    double X = Rect.left();
    if (Alignment & Qt::AlignRight)
        X = Rect.right() - Width;
    else if (Alignment & Qt::AlignHCenter)
        X = Rect.center().x() - Width / 2;
    // Y is the baseline, which addText expects. For centring, an ascent of 10 and descent of 2
    // around 20 give 24, so the text spans 14 to 26.
    double Y = Rect.top() + Metrics.ascent();
    if (Alignment & Qt::AlignBottom)
        Y = Rect.bottom() - Metrics.descent();
    else if (Alignment & Qt::AlignVCenter)
        Y = Rect.center().y() + (Metrics.ascent() - Metrics.descent()) / 2;
    QPainterPath Path;
    Path.addText(QPointF(X, Y), Font, Text);
    Painter.setBrush(Qt::NoBrush);
    // Half of this stroke falls inside the letters and is covered by the fill, which must come
    // last. At 16 pixels the pen is 4 wide and 2 remain visible as the rim.
    Painter.setPen(RoundPen(Rim, PixelSize / 4.0));
    Painter.drawPath(Path);
    Painter.fillPath(Path, Fill);
}
