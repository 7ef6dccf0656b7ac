#include "FigurePortrait.h"

#include "ArtPaint.h"
#include "FactionPalette.h"

#include "data/StrToInt.h"
#include "platform/system/AnsiString.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;
// The ink line around every part of a miniature, in the 100 x 100 box it is drawn in.
constexpr double Outline = 0.8;

// The colours and gear of one miniature, drawn from its faction and its seed.
struct TLook {
    QColor Armour;
    QColor Cloth;
    QColor Skin;
    QColor Metal;
    // Belt, crossguard and shield edge; somewhere between gold and the miniature's own metal.
    QColor Trim;
    // Used for the caster's orb and spell and for the eyes of monsters and dragons.
    QColor Magic;
    // 0 hood, 1 round helm, 2 horned, 3 plumed, 4 great helm. Casters read only whether it is
    // even.
    int Helmet;
    // 0 sword, 1 axe, 2 spear, 3 mace, 4 war hammer. Riders, engines and titans use only whether
    // it is even.
    int Weapon;
    // 0 none, 1 round, 2 pointed at the foot, 3 tall with rounded corners.
    int Shield;
    // How far each foot stands outward from its hip, in box units. It also lifts the horse's
    // hooves and bends the tip of the caster's hat.
    int Stride;
    // Moves the weapon hand as well as turning the weapon, and raises or lowers the caster's open
    // palm.
    double ArmAngle;
    bool Cape;
};

template <typename T, size_t N> const T& Pick(const std::array<T, N>& Choices) {
    // Both ends of RandomIn count as possible results, hence N - 1. The returned reference points
    // into the caller's array and is good only as long as that array.
    return Choices[RandomIn(0, N - 1)];
}

TLook MakeLook(const TFactionPalette& Palette) {
    const std::array<QColor, 5> Skins{QColor(236, 196, 160), QColor(198, 150, 110),
                                      QColor(140, 96, 64), QColor(110, 160, 90),
                                      QColor(210, 190, 180)};
    const std::array<QColor, 3> Metals{QColor(190, 194, 204), QColor(200, 150, 80),
                                       QColor(110, 112, 120)};
    const std::array<QColor, 5> Magics{QColor(120, 200, 255), QColor(255, 120, 60),
                                       QColor(170, 255, 120), QColor(220, 120, 255),
                                       QColor(255, 230, 120)};
    TLook Look;
    // The factor runs from 0.85 to 1.15, so figures of one faction differ a little in shade; a
    // draw of 0.5 gives exactly 1.
    Look.Armour = Shade(Palette.Primary, 0.85 + RandomUnit() * 0.3);
    Look.Cloth = Shade(Palette.Secondary, 0.85 + RandomUnit() * 0.3);
    Look.Skin = Pick(Skins);
    Look.Metal = Pick(Metals);
    Look.Trim = Mix(ArtColour::Gold, Look.Metal, RandomUnit());
    Look.Magic = Pick(Magics);
    // The ranges here match the switches in PaintHead, PaintWeapon and PaintShield, whose default
    // branches take the highest value. A new kind of gear needs a wider range and a case of its
    // own.
    Look.Helmet = RandomIn(0, 4);
    Look.Weapon = RandomIn(0, 4);
    Look.Shield = RandomIn(0, 3);
    Look.Stride = RandomIn(1, 8);
    Look.ArmAngle = RandomIn(-50, 40);
    // One value of three, so about a third of the looks get a cape; Draw sets it for heroes
    // regardless.
    Look.Cape = RandomIn(0, 2) == 0;
    return Look;
}

void Fill(QPainter& P, const QPainterPath& Path, const QColor& Colour) {
    // The light runs across the part's own bounding box, from upper left to lower right, so large
    // and small parts are shaded alike. Pen and brush stay changed afterwards; code that then
    // draws directly has to set its own.
    QLinearGradient Light(Path.boundingRect().topLeft(), Path.boundingRect().bottomRight());
    Light.setColorAt(0, Mix(Colour, Qt::white, 0.25));
    Light.setColorAt(1, Shade(Colour, 0.7));
    P.setPen(InkPen(Outline));
    P.setBrush(Light);
    P.drawPath(Path);
}

QPainterPath Ellipse(const QPointF& Centre, double Rx, double Ry) {
    QPainterPath Path;
    Path.addEllipse(Centre, Rx, Ry);
    return Path;
}

// A limb or shaft: a thick line with an ink rim.
void Limb(QPainter& P, const QPointF& From, const QPointF& To, double Width, const QColor& Colour) {
    // The wider ink line goes first and the coloured one covers its middle, leaving a rim of 0.7
    // on each side.
    P.setPen(QPen(ArtColour::Ink, Width + 1.4, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(From, To);
    P.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(From, To);
}

// ---- backdrop ----

void PaintBackdrop(QPainter& P, const QSizeF& Size, const TFactionPalette& Palette) {
    // Between 56 and 68 percent of the way down: 112 to 136 in a picture 200 high.
    const double Horizon = Size.height() * RandomIn(56, 68) / 100.0;
    QLinearGradient Sky(0, 0, 0, Horizon);
    Sky.setColorAt(0, Shade(Palette.Sky, 0.75));
    Sky.setColorAt(1, Mix(Palette.Sky, Qt::white, 0.35));
    // The sky reaches one unit below the horizon, so no seam can open where the ground, painted
    // later, begins.
    P.fillRect(QRectF(0, 0, Size.width(), Horizon + 1), Sky);
    const QPointF Sun(Size.width() * RandomIn(10, 90) / 100.0, Horizon * RandomIn(20, 60) / 100.0);
    QRadialGradient Glow(Sun, Size.width() * 0.3);
    Glow.setColorAt(0, QColor(255, 250, 220, 200));
    Glow.setColorAt(0.12, QColor(255, 245, 210, 160));
    Glow.setColorAt(1, QColor(255, 245, 210, 0));
    P.fillRect(QRectF(0, 0, Size.width(), Horizon), Glow);
    // Two ranges of hills, the nearer darker.
    for (const double Depth : {0.35, 0.6}) {
        // The outline starts and ends at the bottom of the picture; the ground is painted over the
        // part below the horizon.
        QPolygonF Hills{QPointF(0, Size.height())};
        const int Steps = RandomIn(3, 6);
        // Steps + 1 ridge points spread evenly from the left edge to the right. A ridge rises at
        // most 16 percent of the height times 1 - Depth: 10.4 percent for the far range and 6.4
        // for the near one, so the far hills can show above it.
        for (int I = 0; I <= Steps; ++I)
            Hills.append(QPointF(Size.width() * I / Steps,
                                 Horizon - Size.height() * RandomIn(2, 16) / 100.0 * (1 - Depth)));
        Hills.append(QPointF(Size.width(), Size.height()));
        P.setPen(Qt::NoPen);
        P.setBrush(Mix(Palette.Sky, Palette.Ground, Depth + 0.2));
        P.drawPath(Polygon(Hills));
    }
    QLinearGradient Ground(0, Horizon, 0, Size.height());
    Ground.setColorAt(0, Palette.Ground);
    Ground.setColorAt(1, Shade(Palette.Ground, 0.55));
    P.fillRect(QRectF(0, Horizon, Size.width(), Size.height() - Horizon), Ground);
    P.setPen(QPen(Shade(Palette.Ground, 0.7), 1));
    for (int I = 0; I < 18; ++I) {
        // Starting about 4 units below the horizon keeps the blades, which are 3 high, from
        // sticking up into the hills.
        const QPointF Tuft(RandomIn(0, Size.width()), RandomIn(Horizon + 4, Size.height()));
        P.drawLine(Tuft, Tuft + QPointF(-1.5, -3));
        P.drawLine(Tuft, Tuft + QPointF(1.5, -3));
    }
}

void PaintVignetteAndFrame(QPainter& P, const QSizeF& Size) {
    // The radius is half the diagonal, so the darkest value falls exactly on the corners. In a
    // picture of 120 x 160 it is 100, and the middle stays clear out to 60.
    QRadialGradient Shadow(QPointF(Size.width() / 2, Size.height() / 2),
                           std::hypot(Size.width(), Size.height()) / 2);
    Shadow.setColorAt(0.6, QColor(0, 0, 0, 0));
    Shadow.setColorAt(1, QColor(0, 0, 0, 110));
    P.fillRect(QRectF(QPointF(0, 0), Size), Shadow);
    P.setBrush(Qt::NoBrush);
    // A line is centred on its rectangle: the ink of width 2 at inset 1 covers 0 to 2, and the
    // gold of width 1 at inset 2.5 covers 2 to 3, so they touch without overlapping.
    P.setPen(QPen(ArtColour::Ink, 2));
    P.drawRect(QRectF(1, 1, Size.width() - 2, Size.height() - 2));
    P.setPen(QPen(ArtColour::Gold, 1));
    P.drawRect(QRectF(2.5, 2.5, Size.width() - 5, Size.height() - 5));
}

void PaintBase(QPainter& P, double Rx) {
    // The gradient is fixed to the base's height in the box, not to its width, so wide and narrow
    // bases look equally thick.
    QLinearGradient Edge(0, 88, 0, 96);
    Edge.setColorAt(0, QColor(70, 70, 72));
    Edge.setColorAt(1, QColor(20, 20, 22));
    P.setPen(InkPen(Outline));
    P.setBrush(Edge);
    P.drawPath(Ellipse(QPointF(50, 92), Rx, 5));
    P.setBrush(QColor(90, 96, 70));
    // The top is set 2 units higher and a little smaller, which leaves the dark edge showing below
    // it. Feet placed at y = 90 stand on its middle line.
    P.drawPath(Ellipse(QPointF(50, 90), Rx - 1, 4.2));
}

// ---- people ----

void PaintHead(QPainter& P, const QPointF& Centre, double Radius, const TLook& Look) {
    // The face goes first and the headgear covers part of it. Measures are multiples of the
    // radius, so the rider's smaller head needs no drawing of its own.
    Fill(P, Ellipse(Centre, Radius, Radius * 1.08), Look.Skin);
    const double R = Radius;
    switch (Look.Helmet) {
    case 0: { // hood
        QPainterPath Hood;
        // The path climbs over the head along the outer edge and returns under the brow along the
        // inner one, leaving the face open.
        Hood.moveTo(Centre + QPointF(-R * 1.25, R * 1.1));
        Hood.quadTo(Centre + QPointF(-R * 1.4, -R * 1.7), Centre + QPointF(0, -R * 1.5));
        Hood.quadTo(Centre + QPointF(R * 1.4, -R * 1.7), Centre + QPointF(R * 1.25, R * 1.1));
        Hood.quadTo(Centre + QPointF(R * 0.9, -R * 0.6), Centre + QPointF(0, -R * 0.7));
        Hood.quadTo(Centre + QPointF(-R * 0.9, -R * 0.6), Centre + QPointF(-R * 1.25, R * 1.1));
        Fill(P, Hood, Look.Cloth);
        break;
    }
    case 1:
    case 2:
    case 3: { // round helm, horned helm, plumed helm
        // Horns and plume are painted before the helm so that it covers their roots.
        if (Look.Helmet == 2)
            for (const int Side : {-1, 1})
                Fill(P,
                     Polygon({Centre + QPointF(Side * R * 0.7, -R * 0.5),
                              Centre + QPointF(Side * R * 1.9, -R * 1.9),
                              Centre + QPointF(Side * R * 1.0, -R * 0.1)}),
                     ArtColour::Bone);
        if (Look.Helmet == 3)
            Fill(P, Ellipse(Centre + QPointF(R * 0.3, -R * 1.5), R * 1.1, R * 0.5), Look.Cloth);
        QPainterPath Helm;
        Helm.moveTo(Centre + QPointF(-R * 1.1, 0));
        // Qt counts angles anticlockwise from the right, so 180 with a sweep of -180 runs from the
        // left side over the top to the right.
        Helm.arcTo(QRectF(Centre - QPointF(R * 1.1, R * 1.2), QSizeF(R * 2.2, R * 2.2)), 180, -180);
        Helm.closeSubpath();
        Fill(P, Helm, Look.Metal);
        // The nose guard, a narrow strip from the helm's rim down over the face.
        Fill(P,
             Polygon({Centre + QPointF(-R * 0.15, 0), Centre + QPointF(R * 0.15, 0),
                      Centre + QPointF(R * 0.15, R * 0.7), Centre + QPointF(-R * 0.15, R * 0.7)}),
             Look.Metal);
        break;
    }
    default: { // great helm with an eye slit
        Fill(P,
             Polygon({Centre + QPointF(-R * 1.1, -R * 1.2), Centre + QPointF(R * 1.1, -R * 1.2),
                      Centre + QPointF(R * 1.1, R * 1.1), Centre + QPointF(-R * 1.1, R * 1.1)}),
             Look.Metal);
        // Painted after the metal plate, since the plate covers the whole face and the slit has to
        // lie on top of it.
        P.fillRect(QRectF(Centre + QPointF(-R * 0.9, -R * 0.2), QSizeF(R * 1.8, R * 0.3)),
                   ArtColour::Ink);
        break;
    }
    }
}

void PaintWeapon(QPainter& P, const QPointF& Hand, double Angle, const TLook& Look, double Scale) {
    P.save();
    // Weapons are drawn upright with the gripping hand at the origin and the head towards negative
    // y. They are scaled first, then turned clockwise by Angle, then moved to the hand; a spear
    // reaches 44 above the hand, or about 35 at a scale of 0.8.
    P.translate(Hand);
    P.rotate(Angle);
    P.scale(Scale, Scale);
    const QColor Wood(120, 80, 44);
    switch (Look.Weapon) {
    case 0: // sword
        Fill(P, Polygon({{-1.4, -3}, {1.4, -3}, {1.4, -26}, {0, -30}, {-1.4, -26}}), Look.Metal);
        Fill(P, Polygon({{-5, -2}, {5, -2}, {5, -4}, {-5, -4}}), Look.Trim);
        break;
    case 1: // axe
        Limb(P, QPointF(0, 6), QPointF(0, -24), 1.8, Wood);
        Fill(P, Polygon({{0, -22}, {9, -28}, {11, -19}, {9, -11}, {0, -16}}), Look.Metal);
        break;
    case 2: // spear
        Limb(P, QPointF(0, 14), QPointF(0, -34), 1.6, Wood);
        Fill(P, Polygon({{0, -44}, {2.8, -35}, {0, -32}, {-2.8, -35}}), Look.Metal);
        break;
    case 3: { // mace
        Limb(P, QPointF(0, 5), QPointF(0, -18), 1.8, Wood);
        QPainterPath Head = Ellipse(QPointF(0, -21), 4.5, 4.5);
        // Eight points stand 45 degrees apart around the head's centre at y = -21 and reach out to
        // radius 7.
        for (int I = 0; I < 8; ++I) {
            const double A = Pi / 4 * I;
            Head.addPath(Polygon({QPointF(4 * std::cos(A + 0.3), -21 + 4 * std::sin(A + 0.3)),
                                  QPointF(7 * std::cos(A), -21 + 7 * std::sin(A)),
                                  QPointF(4 * std::cos(A - 0.3), -21 + 4 * std::sin(A - 0.3))}));
        }
        Fill(P, Head.simplified(), Look.Metal);
        break;
    }
    default: // war hammer
        Limb(P, QPointF(0, 6), QPointF(0, -24), 1.8, Wood);
        Fill(P, Polygon({{-7, -28}, {7, -28}, {7, -20}, {-7, -20}}), Look.Metal);
        break;
    }
    P.restore();
}

void PaintShield(QPainter& P, const QPointF& Centre, const TLook& Look, int Shape) {
    QPainterPath Shield;
    // Callers leave the shield out when Look.Shield is 0; passing 0 here would draw the tall
    // shield of the default branch.
    switch (Shape) {
    case 1:
        Shield = Ellipse(Centre, 11, 11);
        break;
    case 2:
        Shield.moveTo(Centre + QPointF(-10, -12));
        Shield.lineTo(Centre + QPointF(10, -12));
        Shield.quadTo(Centre + QPointF(10, 6), Centre + QPointF(0, 16));
        Shield.quadTo(Centre + QPointF(-10, 6), Centre + QPointF(-10, -12));
        break;
    default:
        Shield.addRoundedRect(QRectF(Centre - QPointF(9, 15), QSizeF(18, 30)), 3, 3);
        break;
    }
    Fill(P, Shield, Look.Armour);
    // The faction's colours on the face: a band, and a boss of metal.
    P.save();
    // The band is 40 high, more than any of the three shapes, and the clip trims it to the
    // shield's outline.
    P.setClipPath(Shield);
    P.fillRect(QRectF(Centre - QPointF(3, 20), QSizeF(6, 40)), Look.Cloth);
    P.restore();
    P.setBrush(Qt::NoBrush);
    // Drawn after the band, which covers part of the edge. At 1.4 the trim is also wider than the
    // ink line that Fill left there and hides it.
    P.setPen(QPen(Look.Trim, 1.4));
    P.drawPath(Shield);
    Fill(P, Ellipse(Centre, 2.6, 2.6), Look.Metal);
}

void PaintLegs(QPainter& P, const TLook& Look, double HipY, double FootY, double Stride) {
    for (const int Side : {-1, 1}) {
        const double Hip = 50 + Side * 4;
        // The hips stay at 46 and 54 and only the feet spread: a stride of 5 puts them at 41 and
        // 59.
        const double Foot = 50 + Side * (4 + Stride);
        Fill(P,
             Polygon({{Hip - 3.5, HipY},
                      {Hip + 3.5, HipY},
                      {Foot + 3, FootY - 6},
                      {Foot - 3, FootY - 6}}),
             Look.Armour);
        // The boot starts one unit above the end of the leg so that no gap shows, and its sole is
        // shifted one unit outward to point the toes.
        Fill(P,
             Polygon({{Foot - 3.2, FootY - 7},
                      {Foot + 3.2, FootY - 7},
                      {Foot + 3.6 + Side, FootY},
                      {Foot - 3.6 + Side, FootY}}),
             Shade(Look.Cloth, 0.45));
    }
}

// Half is half the shoulder width, and the waist narrows to 0.62 of it: with 12 the shoulders run
// from 38 to 62 and the waist from about 42.6 to 57.4. The strip of cloth hangs 6 units below the
// waist, over the tops of the legs, so legs have to be painted before.
void PaintTorso(QPainter& P, const TLook& Look, double Top, double Bottom, double Half) {
    if (Look.Cape)
        Fill(P,
             Polygon({{50 - Half, Top + 1},
                      {50 + Half, Top + 1},
                      {50 + Half + 8, 86},
                      {50 - Half - 8, 86}}),
             Shade(Look.Cloth, 0.7));
    Fill(P,
         Polygon({{50 - Half, Top},
                  {50 + Half, Top},
                  {50 + Half * 0.62, Bottom},
                  {50 - Half * 0.62, Bottom}}),
         Look.Armour);
    Fill(P, Polygon({{46, Top + 4}, {54, Top + 4}, {54, Bottom + 6}, {46, Bottom + 6}}),
         Look.Cloth);
    P.fillRect(QRectF(50 - Half * 0.66, Bottom - 5, Half * 1.32, 3), Look.Trim);
    for (const int Side : {-1, 1})
        Fill(P, Ellipse(QPointF(50 + Side * Half, Top + 2), 4.2, 3.2), Look.Metal);
}

void PaintWarrior(QPainter& P, const TLook& Look) {
    PaintBase(P, 24);
    PaintLegs(P, Look, 58, 90, Look.Stride);
    PaintTorso(P, Look, 32, 62, 12);
    PaintHead(P, QPointF(50, 23), 7, Look);
    // Hand and weapon follow the same angle: at 30 the hand is at (70, 41) and the weapon leans 33
    // degrees to the right, at -50 the hand drops to about (62, 54) and the weapon leans 15 to the
    // left.
    const QPointF Hand(67 + Look.ArmAngle / 10, 46 - Look.ArmAngle / 6);
    Limb(P, QPointF(62, 34), Hand, 4, Look.Armour);
    PaintWeapon(P, Hand, 15 + Look.ArmAngle * 0.6, Look, 1);
    // A shield covers the place of the other arm, so that arm is painted only when there is none.
    if (Look.Shield > 0)
        PaintShield(P, QPointF(34, 52), Look, Look.Shield);
    else
        Limb(P, QPointF(38, 34), QPointF(33, 56), 4, Look.Armour);
}

// The drawn weapon and shield are ignored, since the bow takes both hands.
void PaintArcher(QPainter& P, const TLook& Look) {
    PaintBase(P, 24);
    // The quiver shows over the far shoulder.
    P.save();
    P.translate(60, 30);
    // The turn applies to the quiver and its arrows together, which are drawn upright around the
    // shoulder at (60, 30).
    P.rotate(20);
    Fill(P, Polygon({{-3, -6}, {3, -6}, {3, 20}, {-3, 20}}), QColor(110, 70, 40));
    for (const double X : {-1.5, 0.0, 1.5})
        Fill(P, Polygon({{X - 1, -6}, {X + 1, -6}, {X, -11}}), ArtColour::Bone);
    P.restore();
    PaintLegs(P, Look, 58, 90, Look.Stride + 2);
    PaintTorso(P, Look, 32, 62, 11);
    PaintHead(P, QPointF(50, 23), 7, Look);
    const QPointF BowHand(24, 38);
    Limb(P, QPointF(39, 34), BowHand, 3.6, Look.Armour);
    QPainterPath Bow;
    Bow.moveTo(27, 14);
    // The control point at 12 pulls the curve halfway, so the bow's belly lies at x = 19.5, just
    // beyond the hand that holds it.
    Bow.quadTo(12, 38, 27, 62);
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(ArtColour::Ink, 3.4, Qt::SolidLine, Qt::RoundCap));
    P.drawPath(Bow);
    P.setPen(QPen(QColor(130, 84, 40), 2, Qt::SolidLine, Qt::RoundCap));
    P.drawPath(Bow);
    // At the same height as the bow hand and midway between the bow's tips at 14 and 62, so the
    // two halves of the string are equal and the arrow lies level.
    const QPointF DrawHand(48, 38);
    P.setPen(QPen(ArtColour::Bone, 0.6));
    P.drawLine(QPointF(27, 14), DrawHand);
    P.drawLine(QPointF(27, 62), DrawHand);
    Limb(P, DrawHand, QPointF(16, 38), 1, QColor(150, 110, 70));
    Fill(P, Polygon({{16, 38}, {20, 36}, {20, 40}}), Look.Metal);
    // The drawing arm comes last so that it lies over the string and the arrow's end.
    Limb(P, QPointF(61, 34), DrawHand, 3.6, Look.Armour);
}

void PaintSparkles(QPainter& P, const QPointF& Centre, const QColor& Colour) {
    P.setPen(QPen(Colour, 0.9, Qt::SolidLine, Qt::RoundCap));
    for (int I = 0; I < 7; ++I) {
        // Angle and distance take two random draws a spark. The distance of 6 to 16 keeps the
        // crosses out of the orb's bright middle.
        const double A = RandomUnit() * 2 * Pi;
        const double R = 6 + RandomUnit() * 10;
        const QPointF Spark = Centre + QPointF(R * std::cos(A), R * std::sin(A));
        P.drawLine(Spark - QPointF(1.5, 0), Spark + QPointF(1.5, 0));
        P.drawLine(Spark - QPointF(0, 1.5), Spark + QPointF(0, 1.5));
    }
}

void PaintCaster(QPainter& P, const TLook& Look) {
    PaintBase(P, 24);
    QPainterPath Robe;
    Robe.moveTo(39, 32);
    Robe.lineTo(61, 32);
    Robe.quadTo(66, 60, 72, 89);
    Robe.quadTo(50, 92, 28, 89);
    Robe.quadTo(34, 60, 39, 32);
    Fill(P, Robe, Look.Cloth);
    Fill(P, Polygon({{47, 34}, {53, 34}, {56, 88}, {44, 88}}), Look.Armour);
    P.fillRect(QRectF(41, 52, 18, 3), Look.Trim);
    // Helmets 0, 2 and 4 become a pointed hat, 1 and 3 a hood, so a caster wears no metal helm
    // whatever was drawn.
    const bool Hat = Look.Helmet % 2 == 0;
    TLook Head = Look;
    Head.Helmet = 0;
    if (Hat) {
        // The face is painted directly because PaintHead would put headgear on it that shows
        // beside the hat.
        Fill(P, Ellipse(QPointF(50, 24), 7, 7.5), Look.Skin);
        Fill(P, Ellipse(QPointF(50, 18), 13, 3), Look.Armour);
        // The tip lies at x = 55 to 62 depending on the stride, so the hat leans to the right.
        // Painted after the brim, the cone covers its back edge.
        Fill(P, Polygon({{42, 18}, {58, 18}, {54.0 + Look.Stride, 0}}), Look.Armour);
    } else {
        PaintHead(P, QPointF(50, 23), 7, Head);
    }
    // The staff and its orb, the glow of the spell around it.
    Limb(P, QPointF(72, 12), QPointF(72, 90), 2, QColor(110, 74, 40));
    Limb(P, QPointF(61, 36), QPointF(71, 50), 4, Look.Cloth);
    QRadialGradient Orb(QPointF(72, 10), 12);
    Orb.setColorAt(0, Qt::white);
    Orb.setColorAt(0.3, Look.Magic);
    // The same colour without opacity, so the glow fades out at the radius of the circle and shows
    // no rim.
    Orb.setColorAt(1, QColor(Look.Magic.red(), Look.Magic.green(), Look.Magic.blue(), 0));
    P.setPen(Qt::NoPen);
    P.setBrush(Orb);
    P.drawEllipse(QPointF(72, 10), 12, 12);
    PaintSparkles(P, QPointF(72, 10), Mix(Look.Magic, Qt::white, 0.5));
    // The palm hangs between y = 20 and y = 38 as the arm angle goes from -50 to 40.
    const QPointF Palm(26, 30 + Look.ArmAngle / 5);
    Limb(P, QPointF(39, 35), Palm, 4, Look.Cloth);
    QRadialGradient Spell(Palm, 8);
    Spell.setColorAt(0, Qt::white);
    Spell.setColorAt(1, QColor(Look.Magic.red(), Look.Magic.green(), Look.Magic.blue(), 0));
    P.setBrush(Spell);
    P.setPen(Qt::NoPen);
    P.drawEllipse(Palm, 8, 8);
}

void PaintHorse(QPainter& P, const QColor& Coat, const TLook& Look) {
    for (const double X : {34.0, 40.0, 60.0, 66.0}) {
        // The second and fourth legs are shortened from below while their tops stay in place: a
        // stride of 6 raises those hooves by 3.
        const double Lift = (X == 40.0 || X == 66.0) ? Look.Stride / 2.0 : 0;
        Fill(P, Polygon({{X - 2.4, 66}, {X + 2.4, 66}, {X + 1.6, 88 - Lift}, {X - 1.6, 88 - Lift}}),
             Shade(Coat, 0.85));
        Fill(P,
             Polygon({{X - 2, 86 - Lift},
                      {X + 2, 86 - Lift},
                      {X + 2.4, 90 - Lift},
                      {X - 2.4, 90 - Lift}}),
             ArtColour::Ink);
    }
    QPainterPath Tail;
    Tail.moveTo(27, 58);
    Tail.quadTo(18, 64, 21, 80);
    Tail.quadTo(24, 68, 30, 62);
    Fill(P, Tail, Shade(Coat, 0.5));
    // The barrel of the body comes after legs and tail to cover where they join; neck and head
    // then go over the body.
    Fill(P, Ellipse(QPointF(50, 62), 24, 10), Coat);
    Fill(P, Polygon({{62, 60}, {70, 54}, {78, 36}, {72, 32}, {60, 50}}), Coat);
    QPainterPath Head;
    Head.moveTo(71, 32);
    Head.lineTo(76, 28);
    Head.lineTo(88, 40);
    Head.quadTo(89, 45, 84, 45);
    Head.lineTo(74, 40);
    Head.closeSubpath();
    Fill(P, Head, Coat);
    Fill(P, Polygon({{73, 30}, {74, 24}, {77, 29}}), Coat);
    P.setPen(Qt::NoPen);
    P.setBrush(ArtColour::Ink);
    P.drawEllipse(QPointF(78, 34), 1, 1);
    // The barding in the faction's colours.
    QPolygonF Drape{QPointF(32, 56), QPointF(64, 56)};
    // Nine points from x = 64 back to 32, alternately at 70 and 73, give the cloth its zigzag hem.
    for (int I = 0; I <= 8; ++I)
        Drape.append(QPointF(64 - I * 4, I % 2 == 0 ? 70 : 73));
    Fill(P, Polygon(Drape), Look.Cloth);
    P.fillRect(QRectF(32, 57, 32, 2.5), Look.Trim);
}

void PaintMounted(QPainter& P, const TLook& Look) {
    const std::array<QColor, 5> Coats{QColor(120, 72, 40), QColor(40, 34, 32),
                                      QColor(210, 206, 196), QColor(150, 150, 150),
                                      QColor(170, 100, 50)};
    PaintBase(P, 38);
    // Picking the coat takes a random draw after the look is complete, so a rider's colours and
    // gear do not depend on it.
    PaintHorse(P, Pick(Coats), Look);
    // The rider sits high, lance or weapon raised.
    Fill(P, Polygon({{42, 58}, {47, 58}, {46, 70}, {41, 70}}), Look.Armour);
    Fill(P, Polygon({{40, 30}, {56, 30}, {54, 56}, {42, 56}}), Look.Armour);
    Fill(P, Polygon({{46, 33}, {50, 33}, {50, 58}, {46, 58}}), Look.Cloth);
    PaintHead(P, QPointF(48, 22), 6, Look);
    // Sword, spear and war hammer all turn into a lance with a pennant; axe and mace are kept and
    // painted at 0.8 of their size to suit the smaller rider.
    if (Look.Weapon % 2 == 0) {
        Limb(P, QPointF(54, 34), QPointF(60, 42), 3.6, Look.Armour);
        Limb(P, QPointF(40, 58), QPointF(96, 16), 2, QColor(150, 110, 70));
        Fill(P, Polygon({{96, 16}, {90, 17}, {92, 21}}), Look.Metal);
        Fill(P, Polygon({{84, 25}, {92, 24}, {86, 29}}), Look.Cloth);
    } else {
        const QPointF Hand(62, 32);
        Limb(P, QPointF(54, 33), Hand, 3.6, Look.Armour);
        PaintWeapon(P, Hand, 30, Look, 0.8);
    }
    // Comes after the weapon, so the shield stays in front of the body and of the lance's near
    // end.
    if (Look.Shield > 0)
        PaintShield(P, QPointF(40, 44), Look, Look.Shield);
}

void PaintTitan(QPainter& P, const TLook& Look) {
    // A titan fills the frame: the same build, seen from its feet.
    P.save();
    // Enlarges around (50, 92), the middle of the base, so the feet stay on the ground while the
    // rest grows upward: the head's centre moves from y = 23 to about 7.8.
    P.translate(50, 92);
    P.scale(1.22, 1.22);
    P.translate(-50, -92);
    TLook Giant = Look;
    // Even weapons become the war hammer and odd ones the axe. The change is made on a copy, as
    // the look passed in is constant.
    Giant.Weapon = Look.Weapon % 2 == 0 ? 4 : 1;
    PaintWarrior(P, Giant);
    P.restore();
}

void PaintMonster(QPainter& P, const TLook& Look) {
    // Spawn come in every sickly hue; the faction colour only tints them.
    const std::array<QColor, 5> Hides{QColor(150, 60, 160), QColor(60, 140, 170),
                                      QColor(170, 90, 50), QColor(120, 150, 40),
                                      QColor(180, 60, 80)};
    TLook Spawn = Look;
    // The hide makes up 0.65 of the colour and the faction's armour the rest.
    Spawn.Armour = Mix(Look.Armour, Pick(Hides), 0.65);
    PaintBase(P, 28);
    P.setPen(QPen(Shade(Spawn.Armour, 0.6), 4, Qt::SolidLine, Qt::RoundCap));
    // The tentacles are painted before the body, which covers their roots at y = 70; their bends
    // and ends are random.
    for (int I = 0; I < 5; ++I) {
        QPainterPath Tentacle;
        const double X = 30 + I * 10;
        Tentacle.moveTo(X, 70);
        Tentacle.quadTo(X + RandomIn(-12, 12), 82, X + RandomIn(-10, 10), 90);
        P.drawPath(Tentacle);
    }
    QPainterPath Body;
    Body.moveTo(22, 76);
    Body.cubicTo(14, 30, 40, 20, 54, 24);
    Body.cubicTo(78, 26, 90, 50, 78, 78);
    Body.quadTo(50, 86, 22, 76);
    Fill(P, Body, Spawn.Armour);
    // One monster in two gets horns. The draw is spent either way, so spots and eyes use the same
    // place in the sequence with or without them.
    if (RandomIn(0, 1) == 0)
        for (const int Side : {-1, 1})
            Fill(P,
                 Polygon({{50.0 + Side * 10, 26}, {50.0 + Side * 22, 8}, {50.0 + Side * 16, 30}}),
                 ArtColour::Bone);
    P.setPen(Qt::NoPen);
    P.setBrush(Shade(Look.Cloth, 1.1));
    for (int I = 0; I < 7; ++I)
        P.drawEllipse(QPointF(RandomIn(30, 72), RandomIn(36, 70)), RandomIn(2, 4), RandomIn(2, 4));
    const int Eyes = RandomIn(1, 4);
    for (int I = 0; I < Eyes; ++I) {
        // The eyes spread evenly from x = 40 to 60, every second one 4 lower: three stand at 40,
        // 50 and 60. The std::max keeps a single eye, which stays at 40, from dividing by zero.
        const QPointF Eye(40 + I * 20.0 / std::max(1, Eyes - 1) * (Eyes > 1), 40 + (I % 2) * 4);
        Fill(P, Ellipse(Eye, 5, 4), ArtColour::Bone);
        // Fill has left its own gradient and ink pen set, so the pupil needs both set again for
        // each eye.
        P.setBrush(Look.Magic);
        P.setPen(Qt::NoPen);
        P.drawEllipse(Eye, 2.2, 2.8);
    }
    P.setPen(InkPen(Outline));
    P.setBrush(QColor(60, 10, 20));
    QPainterPath Maw;
    Maw.moveTo(38, 58);
    // The lower lip sags to y = 64 and the upper one only to 60, so the mouth is a grinning sickle
    // between them.
    Maw.quadTo(52, 70, 66, 58);
    Maw.quadTo(52, 62, 38, 58);
    P.drawPath(Maw);
    for (int I = 0; I < 5; ++I)
        Fill(P, Polygon({{42.0 + I * 5, 59.5}, {45.0 + I * 5, 59.5}, {43.5 + I * 5, 64}}),
             ArtColour::Bone);
}

void PaintDragon(QPainter& P, const TLook& Look) {
    const QColor Scales = Look.Armour;
    PaintBase(P, 40);
    for (const int Side : {-1, 1}) {
        const double Root = 50 + Side * 4;
        QPainterPath Wing;
        Wing.moveTo(Root, 50);
        // Each wing draws its own height for the tip, so the two are seldom quite alike.
        Wing.lineTo(50 + Side * 44, 6 + RandomIn(0, 8));
        for (int I = 1; I <= 4; ++I) {
            // The lower edge steps back towards the body in four arcs: on the right wing they end
            // at x = 85, 76, 67 and 58. The same formula appears in the ribs below and has to be
            // changed with it.
            const double Tip = 50 + Side * (44 - I * 9);
            Wing.quadTo(50 + Side * (44 - I * 9 + 4), 38, Tip, 44 - I * 2);
        }
        Wing.closeSubpath();
        Fill(P, Wing, Shade(Look.Cloth, 0.8));
        P.setPen(QPen(Shade(Scales, 0.5), 1.2));
        // Ribs run to the first three arc ends; the fourth, closest to the body, gets none.
        for (int I = 1; I <= 3; ++I)
            P.drawLine(QPointF(Root, 50), QPointF(50 + Side * (44 - I * 9), 44 - I * 2));
    }
    QPainterPath Tail;
    Tail.moveTo(36, 64);
    Tail.cubicTo(18, 70, 20, 88, 6, 84);
    Tail.cubicTo(22, 94, 30, 78, 42, 74);
    Fill(P, Tail, Scales);
    // Painted over the wings' roots and the tail's thick end; the neck and the legs follow so that
    // they lie in front.
    Fill(P, Ellipse(QPointF(50, 66), 20, 13), Scales);
    QPainterPath Neck;
    Neck.moveTo(58, 62);
    Neck.cubicTo(70, 56, 64, 36, 74, 28);
    Neck.lineTo(80, 32);
    Neck.cubicTo(72, 42, 78, 58, 66, 70);
    Neck.closeSubpath();
    Fill(P, Neck, Scales);
    Fill(P, Polygon({{72, 24}, {94, 32}, {92, 36}, {80, 36}, {74, 34}}), Scales);
    Fill(P, Polygon({{74, 25}, {70, 14}, {78, 24}}), ArtColour::Bone);
    P.setPen(Qt::NoPen);
    P.setBrush(Look.Magic);
    P.drawEllipse(QPointF(80, 29), 1.6, 1.2);
    Fill(P, Polygon({{42, 74}, {48, 74}, {47, 90}, {41, 90}}), Shade(Scales, 0.8));
    Fill(P, Polygon({{56, 74}, {62, 74}, {63, 90}, {57, 90}}), Shade(Scales, 0.8));
    // The pale belly comes last and covers the tops of both legs.
    Fill(P, Ellipse(QPointF(50, 70), 10, 6), Mix(Scales, ArtColour::Bone, 0.5));
}

void PaintEngine(QPainter& P, const TLook& Look) {
    PaintBase(P, 42);
    const QColor Wood(130, 86, 48);
    // A war machine: a timber carriage with a great bow or a barrel.
    Limb(P, QPointF(30, 44), QPointF(30, 20), 1.4, Wood);
    Fill(P, Polygon({{30, 20}, {46, 24}, {30, 30}}), Look.Cloth);
    Fill(P, Polygon({{14, 52}, {86, 52}, {82, 74}, {18, 74}}), Wood);
    P.setPen(QPen(Shade(Wood, 0.6), 0.8));
    for (const double Y : {59.0, 66.0})
        P.drawLine(QPointF(16, Y), QPointF(84, Y));
    P.fillRect(QRectF(18, 52, 64, 3), Look.Armour);
    // Even weapons give a barrel with a dark muzzle, odd ones a great bow with its bolt; no other
    // part of the engine depends on the weapon.
    if (Look.Weapon % 2 == 0) {
        Fill(P, Polygon({{40, 50}, {86, 30}, {90, 36}, {46, 54}}), Look.Metal);
        Fill(P, Ellipse(QPointF(88, 33), 3, 4), Shade(Look.Metal, 0.5));
    } else {
        QPainterPath Bow;
        Bow.moveTo(58, 22);
        Bow.quadTo(74, 40, 58, 58);
        P.setBrush(Qt::NoBrush);
        P.setPen(QPen(ArtColour::Ink, 3.4));
        P.drawPath(Bow);
        P.setPen(QPen(Wood, 2));
        P.drawPath(Bow);
        Limb(P, QPointF(36, 44), QPointF(90, 40), 1.4, Wood);
        Fill(P, Polygon({{90, 37}, {96, 40}, {90, 43}}), Look.Metal);
    }
    for (const double X : {28.0, 72.0}) {
        Fill(P, Ellipse(QPointF(X, 76), 12, 12), Shade(Wood, 0.8));
        P.setPen(QPen(ArtColour::Ink, 1));
        // Each line runs through the hub from rim to rim, so four of them make eight spokes. The
        // hub is painted afterwards over their crossing.
        for (int I = 0; I < 4; ++I) {
            const double A = Pi / 4 * I;
            P.drawLine(QPointF(X - 10 * std::cos(A), 76 - 10 * std::sin(A)),
                       QPointF(X + 10 * std::cos(A), 76 + 10 * std::sin(A)));
        }
        Fill(P, Ellipse(QPointF(X, 76), 3, 3), Look.Metal);
    }
}

void PaintCastle(QPainter& P, const TLook& Look) {
    const QColor Stone(150, 140, 124);
    auto Battlements = [&](double Left, double Top, double Width) {
        // Teeth 3.5 wide stand 6 apart. From 36 with a width of 28 they start at 36, 42, 48, 54
        // and 60, and the last ends at 63.5, still within the wall.
        for (double X = Left; X < Left + Width - 1; X += 6)
            Fill(P, Polygon({{X, Top}, {X + 3.5, Top}, {X + 3.5, Top - 4}, {X, Top - 4}}), Stone);
    };
    Fill(P, Polygon({{4, 94}, {96, 94}, {96, 98}, {4, 98}}), QColor(90, 84, 70));
    // The long wall goes first, the taller keep over its middle, and the two towers over its ends,
    // which they overlap by 2 units on each side.
    Fill(P, Polygon({{20, 50}, {80, 50}, {80, 94}, {20, 94}}), Shade(Stone, 0.9));
    Battlements(20, 50, 60);
    Fill(P, Polygon({{36, 24}, {64, 24}, {64, 94}, {36, 94}}), Stone);
    Battlements(36, 24, 28);
    for (const double X : {6.0, 78.0}) {
        Fill(P, Polygon({{X, 36}, {X + 16, 36}, {X + 16, 94}, {X, 94}}), Stone);
        Battlements(X, 36, 16);
        Fill(P, Polygon({{X - 1, 36}, {X + 17, 36}, {X + 8, 22}}), Look.Armour);
        P.fillRect(QRectF(X + 6, 50, 4, 8), ArtColour::Ink);
    }
    // The courses of stone are drawn before the gate and the window, so that no line crosses them.
    P.setPen(QPen(Shade(Stone, 0.7), 0.6));
    for (double Y = 30; Y < 94; Y += 6)
        P.drawLine(QPointF(36, Y), QPointF(64, Y));
    QPainterPath Gate;
    Gate.moveTo(43, 94);
    Gate.lineTo(43, 78);
    // The box is 14 wide, the same as the gate, with its middle at y = 78 where the sides end, so
    // the arch joins them smoothly.
    Gate.arcTo(QRectF(43, 71, 14, 14), 180, -180);
    Gate.lineTo(57, 94);
    Gate.closeSubpath();
    Fill(P, Gate, QColor(60, 40, 24));
    P.fillRect(QRectF(47, 36, 6, 10), ArtColour::Ink);
    Limb(P, QPointF(50, 20), QPointF(50, 4), 1.2, QColor(90, 70, 50));
    Fill(P, Polygon({{50, 4}, {66, 7}, {50, 12}}), Look.Cloth);
}

void PaintNumber(QPainter& P, const QSizeF& Size, const QString& Number) {
    const int PixelSize = Size.width() < 100 ? 8 : 10;
    // The text box ends 5 units from the right and 3 from the bottom, which keeps the number
    // inside the frame's lines.
    PaintOutlinedText(P, QRectF(5, 4, Size.width() - 10, Size.height() - 7), Number, PixelSize,
                      Qt::white, ArtColour::Ink, Qt::AlignRight | Qt::AlignBottom);
}

// Spell casters are told by their magic, the necromancer's art and retaliation's lightning.
constexpr TFigStatSet CasterAbilities{
    fsmagicblast,      fsflamelightning, fsmagichealing, fsmagicalenhancement, fsnecromancy,
    fsmagiclevitation, fsmagicimmunity,  fsRetaliation,  fsMagicFreeze,        fsMagicConfusion};

// The palette of the first faction the figure names.
const TFactionPalette& PaletteOf(const IFigure& Figure) {
    return PaletteOfFaction(FromAnsi(Figure.GetField(fiFaction)));
}

bool IsCaster(const IFigure& Figure) {
    // One ability shared with the set is enough.
    return !(Figure.GetAllAbilities() & CasterAbilities).Empty();
}

} // namespace

// The order of the tests decides between kinds that could both fit. The figure's own kind comes
// first, so a mounted caster is shown mounted; then faction, magic and range, so a Mage Spawn with
// a range is a monster and a caster with a range is no archer.
TFigurePortrait::TKind TFigurePortrait::KindOf(const IFigure& Figure) {
    switch (Figure.GetKind()) {
    case fkCastlePiece:
        return TKind::Castle;
    case fkMultiBasePart:
        // The search respects case: only a name containing "Dragon" spelled so gives a dragon, and
        // other multi-base parts are shown as engines.
        return Figure.GetName().find("Dragon") != std::string::npos ? TKind::Dragon : TKind::Engine;
    case fkMounted:
        return TKind::Mounted;
    default:
        break;
    }
    if (PaletteOf(Figure).Faction == faMageSpawn)
        return TKind::Monster;
    if (IsCaster(Figure))
        return TKind::Caster;
    // A field that is empty or not a number counts as range 0, so the figure is not an archer.
    if (StrToIntDef(Figure.GetField(fiRange), 0) > 0)
        return TKind::Archer;
    // A "T" number that none of the above fits is a titan.
    return Figure.GetNumber().starts_with('T') ? TKind::Titan : TKind::Warrior;
}

QImage TFigurePortrait::Draw(const IFigure& Figure, const QSize& Size, bool Numbered) {
    const QString Number = FromAnsi(Figure.GetNumber());
    SeedFrom(Number);
    const TFactionPalette& Palette = PaletteOf(Figure);
    QImage Picture = NewPicture(Size.width(), Size.height(), Palette.Sky);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintBackdrop(Painter, Size, Palette);
    TLook Look = MakeLook(Palette);
    // A figure of two factions wears the second one's colour.
    const QString Factions = FromAnsi(Figure.GetField(fiFaction));
    if (Factions.contains(','))
        Look.Cloth = PaletteOfFaction(Factions.section(',', 1)).Primary;
    if (Palette.Faction == faHero)
        Look.Cape = true;

    // The figure is drawn in a 100 x 100 box standing on the bottom edge, as large as fits.
    const double Scale = std::min(Size.width(), Size.height()) / 100.0 * 0.94;
    Painter.save();
    Painter.translate((Size.width() - 100 * Scale) / 2, Size.height() - 100 * Scale - 1);
    Painter.scale(Scale, Scale);
    switch (KindOf(Figure)) {
    case TKind::Warrior:
        PaintWarrior(Painter, Look);
        break;
    case TKind::Archer:
        PaintArcher(Painter, Look);
        break;
    case TKind::Caster:
        PaintCaster(Painter, Look);
        break;
    case TKind::Mounted:
        PaintMounted(Painter, Look);
        break;
    case TKind::Castle:
        PaintCastle(Painter, Look);
        break;
    case TKind::Dragon:
        PaintDragon(Painter, Look);
        break;
    case TKind::Engine:
        PaintEngine(Painter, Look);
        break;
    case TKind::Monster:
        PaintMonster(Painter, Look);
        break;
    case TKind::Titan:
        PaintTitan(Painter, Look);
        break;
    }
    Painter.restore();
    PaintVignetteAndFrame(Painter, Size);
    if (Numbered)
        PaintNumber(Painter, Size, Number);
    return Picture;
}
