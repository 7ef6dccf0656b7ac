/*
 * Paints round faction medallions: a shaded disc in the primary colour, the faction's sign on it,
 * and a gold rim laid over the disc's edge last. A sign is a function drawing in a unit square, x
 * and y from 0 to 1, with fixed colours or those of the palette it is given. A table pairs it with
 * its faction, and PaintSignIn maps the square onto a real rectangle before PaintSign looks the
 * function up. The two-faction form goes through the same steps with a clipped field for each
 * half.
 */
#include "FactionEmblem.h"

#include "ArtPaint.h"
#include "ArtSymbols.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The ink line around a sign's parts, in the unit square the sign is drawn in.
constexpr double Outline = 0.035;

void Trident(QPainter& P, const TFactionPalette& F) {
    P.setPen(InkPen(Outline));
    P.setBrush(F.Secondary);
    QPainterPath Fork;
    Fork.addRect(0.46, 0.30, 0.08, 0.52);
    Fork.addRect(0.28, 0.40, 0.44, 0.07);
    Fork.addRect(0.28, 0.22, 0.07, 0.20);
    Fork.addRect(0.65, 0.22, 0.07, 0.20);
    // X is the middle of a prong and Base the height its point starts from: the left prong runs
    // from 0.28 for 0.07, so its middle is 0.315. The three points end level at 0.12.
    for (const auto& [X, Base] :
         {std::pair(0.315, 0.22), std::pair(0.50, 0.30), std::pair(0.685, 0.22)}) {
        Fork.addPath(Polygon({{X - 0.07, Base}, {X, 0.12}, {X + 0.07, Base}}));
    }
    P.drawPath(Fork.simplified());
    // The wave is an open path; with the fork's brush still set it would be filled as well as
    // stroked.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(ArtColour::Bone, 0.04, Qt::SolidLine, Qt::RoundCap));
    QPainterPath Wave;
    Wave.moveTo(0.20, 0.82);
    Wave.cubicTo(0.30, 0.74, 0.40, 0.90, 0.50, 0.82);
    Wave.cubicTo(0.60, 0.74, 0.70, 0.90, 0.80, 0.82);
    P.drawPath(Wave);
}

// The colours are fixed, so the palette goes unnamed; the parameter stays because the Signs table
// needs the same signature for each sign.
void BlackSun(QPainter& P, const TFactionPalette&) {
    PaintSymbol(P, TSymbol::Burst, QRectF(0.1, 0.1, 0.8, 0.8), QColor(30, 20, 20),
                QColor(250, 160, 60));
    P.setPen(InkPen(Outline));
    P.setBrush(QColor(250, 120, 40));
    P.drawEllipse(QPointF(0.5, 0.52), 0.12, 0.12);
}

void Bomb(QPainter& P, const TFactionPalette&) {
    P.setPen(InkPen(Outline));
    P.setBrush(QColor(34, 34, 38));
    P.drawEllipse(QPointF(0.46, 0.58), 0.26, 0.26);
    P.drawRect(QRectF(0.56, 0.26, 0.12, 0.10));
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(ArtColour::Bone, 0.03));
    QPainterPath Fuse;
    // The fuse starts at the middle of the neck's top edge, 0.56 + 0.12 / 2 = 0.62, and ends
    // inside the square of the spark, which is painted over its end.
    Fuse.moveTo(0.62, 0.26);
    Fuse.quadTo(0.66, 0.12, 0.78, 0.16);
    P.drawPath(Fuse);
    PaintSymbol(P, TSymbol::Burst, QRectF(0.70, 0.06, 0.18, 0.18), QColor(255, 220, 80),
                QColor(200, 80, 20));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 120));
    P.drawEllipse(QPointF(0.38, 0.50), 0.06, 0.05);
}

void DragonEye(QPainter& P, const TFactionPalette& F) {
    QPainterPath Eye;
    Eye.moveTo(0.12, 0.50);
    // A quadratic curve comes only halfway to its control point: with 0.12 against corners at 0.50
    // the lid peaks at 0.31. The slit pupil, 0.2 up and down from the centre, therefore just
    // reaches both lids.
    Eye.quadTo(0.50, 0.12, 0.88, 0.50);
    Eye.quadTo(0.50, 0.88, 0.12, 0.50);
    QRadialGradient Iris(QPointF(0.5, 0.5), 0.36);
    Iris.setColorAt(0, QColor(255, 236, 120));
    Iris.setColorAt(1, F.Secondary);
    P.setPen(InkPen(Outline));
    P.setBrush(Iris);
    P.drawPath(Eye);
    P.setPen(Qt::NoPen);
    P.setBrush(ArtColour::Ink);
    P.drawEllipse(QPointF(0.5, 0.5), 0.05, 0.2);
}

void Elements(QPainter& P, const TFactionPalette&) {
    const QPointF C(0.5, 0.5);
    const std::array<QPointF, 4> Tips{QPointF(0.5, 0.12), QPointF(0.88, 0.5), QPointF(0.5, 0.88),
                                      QPointF(0.12, 0.5)};
    const std::array<QColor, 4> Colours{QColor(230, 70, 40), QColor(70, 140, 230),
                                        QColor(90, 180, 80), QColor(240, 210, 80)};
    P.setPen(InkPen(0.025));
    for (int I = 0; I < 4; ++I) {
        P.setBrush(Colours[I]);
        // Neighbouring triangles share the centre and one tip; the remainder closes the ring, so
        // the last one joins tip 3 to tip 0.
        P.drawPath(Polygon({C, Tips[I], Tips[(I + 1) % 4]}));
    }
}

void Crown(QPainter& P, const TFactionPalette& F) {
    P.setPen(InkPen(Outline));
    P.setBrush(QColor(250, 214, 90));
    P.drawPath(Polygon({{0.18, 0.70},
                        {0.14, 0.30},
                        {0.34, 0.50},
                        {0.50, 0.22},
                        {0.66, 0.50},
                        {0.86, 0.30},
                        {0.82, 0.70}}));
    // The band covers the foot of the points at 0.70 and ends at 0.80, which puts the jewels at
    // 0.75 on its middle line.
    P.drawRect(QRectF(0.18, 0.70, 0.64, 0.10));
    P.setBrush(F.Secondary);
    for (const double X : {0.32, 0.50, 0.68})
        P.drawEllipse(QPointF(X, 0.75), 0.04, 0.035);
}

void CrossPattee(QPainter& P, const TFactionPalette& F) {
    const QPainterPath Arm = Polygon({{0.5, 0.5}, {0.38, 0.12}, {0.62, 0.12}});
    QPainterPath Cross;
    for (int I = 0; I < 4; ++I) {
        QTransform Turn;
        // The calls act on a point in reverse order: it is moved to the origin, turned, then moved
        // back. For I = 1 the middle of the arm's outer edge goes from (0.5, 0.12) to (0.88, 0.5).
        Turn.translate(0.5, 0.5);
        Turn.rotate(90 * I);
        Turn.translate(-0.5, -0.5);
        Cross.addPath(Turn.map(Arm));
    }
    P.setPen(InkPen(Outline));
    P.setBrush(F.Secondary);
    P.drawPath(Cross.simplified());
}

void TentacleEye(QPainter& P, const TFactionPalette& F) {
    P.setPen(QPen(F.Secondary, 0.07, Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    for (int I = 0; I < 6; ++I) {
        const double A = Pi / 3 * I + 0.3;
        QPainterPath Tentacle;
        // The root lies 0.2 from the centre, under the eyeball of radius 0.22 painted afterwards,
        // which hides where the tentacles begin. The control point runs ahead of the angle and the
        // end falls behind it, so the six hooks bend the same way.
        Tentacle.moveTo(0.5 + 0.2 * std::cos(A), 0.5 + 0.2 * std::sin(A));
        Tentacle.quadTo(0.5 + 0.42 * std::cos(A + 0.5), 0.5 + 0.42 * std::sin(A + 0.5),
                        0.5 + 0.40 * std::cos(A - 0.2), 0.5 + 0.40 * std::sin(A - 0.2));
        P.drawPath(Tentacle);
    }
    P.setPen(InkPen(Outline));
    P.setBrush(ArtColour::Bone);
    P.drawEllipse(QPointF(0.5, 0.5), 0.22, 0.22);
    P.setBrush(QColor(200, 40, 40));
    P.drawEllipse(QPointF(0.5, 0.5), 0.10, 0.10);
    P.setBrush(ArtColour::Ink);
    P.drawEllipse(QPointF(0.5, 0.5), 0.04, 0.04);
}

void Skull(QPainter& P, const TFactionPalette& F) {
    PaintSkull(P, QRectF(0.2, 0.14, 0.6, 0.7), ArtColour::Bone, ArtColour::Ink);
    P.setPen(Qt::NoPen);
    P.setBrush(F.Secondary);
    // The glowing eyes have coordinates of their own, so a change to the skull's rectangle has to
    // move them too.
    P.drawEllipse(QPointF(0.42, 0.43), 0.04, 0.04);
    P.drawEllipse(QPointF(0.58, 0.43), 0.04, 0.04);
}

void CrossedAxes(QPainter& P, const TFactionPalette&) {
    for (const int Side : {-1, 1}) {
        // Saving and restoring keeps the first axe's turn from adding to the second's. The axe is
        // turned and not mirrored, so both blades sit on the clockwise side of their shafts.
        P.save();
        P.translate(0.5, 0.5);
        P.rotate(35 * Side);
        P.translate(-0.5, -0.5);
        P.setPen(InkPen(Outline));
        P.setBrush(QColor(130, 90, 50));
        P.drawRect(QRectF(0.47, 0.16, 0.06, 0.70));
        QPainterPath Blade;
        Blade.moveTo(0.53, 0.20);
        Blade.quadTo(0.80, 0.14, 0.78, 0.24);
        Blade.quadTo(0.70, 0.32, 0.78, 0.42);
        Blade.quadTo(0.80, 0.50, 0.53, 0.38);
        Blade.closeSubpath();
        P.setBrush(QColor(200, 200, 206));
        P.drawPath(Blade);
        P.restore();
    }
}

void Crescent(QPainter& P, const TFactionPalette& F) {
    QPainterPath Moon;
    Moon.addEllipse(QPointF(0.46, 0.52), 0.32, 0.32);
    QPainterPath Bite;
    // The bite has to break through the moon's edge to leave horns: its centre is about 0.16 away
    // and 0.16 + 0.27 exceeds the moon's radius of 0.32. A smaller sum would cut a closed hole
    // instead.
    Bite.addEllipse(QPointF(0.60, 0.44), 0.27, 0.27);
    P.setPen(InkPen(Outline));
    P.setBrush(ArtColour::Bone);
    P.drawPath(Moon.subtracted(Bite));
    PaintSymbol(P, TSymbol::Burst, QRectF(0.60, 0.50, 0.24, 0.24), F.Secondary, ArtColour::Ink);
}

void Sun(QPainter& P, const TFactionPalette& F) {
    P.setPen(InkPen(0.025));
    P.setBrush(F.Secondary);
    for (int I = 0; I < 12; ++I) {
        // Rays stand 30 degrees, about 0.52 radians, apart and are 0.44 wide at the foot, so
        // neighbours do not touch. The disc painted afterwards covers their feet, which lie at its
        // own radius of 0.2.
        const double A = Pi / 6 * I;
        P.drawPath(Polygon({{0.5 + 0.42 * std::cos(A), 0.5 + 0.42 * std::sin(A)},
                            {0.5 + 0.2 * std::cos(A + 0.22), 0.5 + 0.2 * std::sin(A + 0.22)},
                            {0.5 + 0.2 * std::cos(A - 0.22), 0.5 + 0.2 * std::sin(A - 0.22)}}));
    }
    QRadialGradient Disc(QPointF(0.46, 0.46), 0.24);
    Disc.setColorAt(0, QColor(255, 250, 210));
    Disc.setColorAt(1, QColor(246, 200, 60));
    P.setBrush(Disc);
    P.drawEllipse(QPointF(0.5, 0.5), 0.2, 0.2);
}

using TSignPainter = void (*)(QPainter&, const TFactionPalette&);

struct TSign {
    TFaction Faction;
    TSignPainter Paint;
};

// Searched by faction, so the order of rows has no effect. A faction added to the palettes needs a
// row here as well, or its medallion stays without a sign.
const std::array<TSign, 12> Signs{{
    {faAtlantisGuild, Trident},
    {faApocalypse, BlackSun},
    {faBlackPowderRebels, Bomb},
    {faDraconum, DragonEye},
    {faElementalLeague, Elements},
    {faHero, Crown},
    {faKnightsImmortal, CrossPattee},
    {faMageSpawn, TentacleEye},
    {faNecropolisSect, Skull},
    {faOrcRaiders, CrossedAxes},
    {faShyft, Crescent},
    {faSolonavi, Sun},
}};

} // namespace

// The 14 percent margin keeps the sign off the rim: on a medallion 100 wide the sign gets a square
// of 72.
void TFactionEmblem::Paint(QPainter& Painter, const QRectF& Rect, const TFactionPalette& Palette) {
    PaintField(Painter, Rect, Palette.Primary);
    PaintSignIn(Painter,
                Rect.adjusted(Rect.width() * 0.14, Rect.height() * 0.14, -Rect.width() * 0.14,
                              -Rect.height() * 0.14),
                Palette);
    PaintRim(Painter, Rect);
}

void TFactionEmblem::PaintPair(QPainter& Painter, const QRectF& Rect, const TFactionPalette& First,
                               const TFactionPalette& Second) {
    const QPainterPath UpperLeft = Polygon({Rect.topLeft(), Rect.topRight(), Rect.bottomLeft()});
    QPainterPath Whole;
    Whole.addRect(Rect);
    // Taking the second half as the remainder of the first makes the two clips meet on the
    // diagonal.
    const QPainterPath LowerRight = Whole.subtracted(UpperLeft);

    const double Half = Rect.width() * 0.44;
    // For a medallion 100 wide the sign squares run from 12 to 56 and from 44 to 88, so both reach
    // over the diagonal. The second field is painted after the first sign and covers what crosses
    // into its half.
    for (const auto& [Clip, Palette, Sign] :
         {std::tuple(UpperLeft, &First,
                     QRectF(Rect.left() + Rect.width() * 0.12, Rect.top() + Rect.height() * 0.12,
                            Half, Half)),
          std::tuple(LowerRight, &Second,
                     QRectF(Rect.right() - Rect.width() * 0.12 - Half,
                            Rect.bottom() - Rect.height() * 0.12 - Half, Half, Half))}) {
        Painter.save();
        Painter.setClipPath(Clip);
        PaintField(Painter, Rect, Palette->Primary);
        // Ends the clip before the sign is painted, so that a sign is not cut off at the diagonal.
        Painter.restore();
        PaintSignIn(Painter, Sign, *Palette);
    }
    Painter.setPen(QPen(ArtColour::Gold, Rect.width() / 24));
    // The circle crosses the diagonal about 0.146 of the side in from the corner; pulling the ends
    // in by 0.15 keeps the line inside the medallion.
    Painter.drawLine(Rect.topRight() + QPointF(-Rect.width() * 0.15, Rect.height() * 0.15),
                     Rect.bottomLeft() + QPointF(Rect.width() * 0.15, -Rect.height() * 0.15));
    PaintRim(Painter, Rect);
}

void TFactionEmblem::PaintField(QPainter& Painter, const QRectF& Rect, const QColor& Colour) {
    // The centre of the light is moved up and to the left, which makes the flat disc look domed.
    QRadialGradient Field(Rect.center() - QPointF(Rect.width() / 6, Rect.height() / 6),
                          Rect.width() * 0.7);
    Field.setColorAt(0, Mix(Colour, Qt::white, 0.3));
    Field.setColorAt(1, Shade(Colour, 0.65));
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Field);
    Painter.drawEllipse(Rect.adjusted(1, 1, -1, -1));
}

void TFactionEmblem::PaintRim(QPainter& Painter, const QRectF& Rect) {
    // Below a width of 24 the sixteenth would be thinner than 1.5, so the rim stops shrinking
    // there. At width 48 it is 3: the gold covers 1 to 4 units from the edge and the ink lines run
    // along both of its sides.
    const double Width = std::max(1.5, Rect.width() / 16);
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QPen(ArtColour::Gold, Width));
    Painter.drawEllipse(
        Rect.adjusted(Width / 2 + 1, Width / 2 + 1, -Width / 2 - 1, -Width / 2 - 1));
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.drawEllipse(Rect.adjusted(1, 1, -1, -1));
    Painter.drawEllipse(Rect.adjusted(Width + 1, Width + 1, -Width - 1, -Width - 1));
}

void TFactionEmblem::PaintSignIn(QPainter& Painter, const QRectF& Rect,
                                 const TFactionPalette& Palette) {
    Painter.save();
    Painter.translate(Rect.topLeft());
    // Pen widths are scaled along with the shapes, which is why signs give them as fractions:
    // 0.035 in a square of 72 becomes a line of about 2.5.
    Painter.scale(Rect.width(), Rect.height());
    PaintSign(Painter, Palette);
    Painter.restore();
}

// The neutral palette's faNone has no row in the table, so such a medallion shows only its field
// and rim.
void TFactionEmblem::PaintSign(QPainter& Painter, const TFactionPalette& Palette) {
    for (const TSign& Sign : Signs)
        if (Sign.Faction == Palette.Faction)
            Sign.Paint(Painter, Palette);
}
