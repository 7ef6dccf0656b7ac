/*
 * Paints small icon pictures in code: faction emblems, expansion tiles, star rows, arrow tiles,
 * numbered coins and round bases with a lit front arc. TIconArt::Draw runs the groups in turn and
 * hands their pictures to the TArtWriter under resource names; the groups share no other state.
 * Apart from one flat picture, the images come from PictureOf, which makes an image, opens a
 * painter on it and calls the lambda it is given. Expansion signs are drawn in a unit square that
 * DrawExpansions scales to the tile, while the other shapes here use pixel coordinates, so
 * changing a picture's size means revisiting those numbers.
 */
#include "IconArt.h"

#include "ArtPaint.h"
#include "FactionEmblem.h"

#include "data/FigureNumber.h"
#include "data/rvconsts.h"
#include "platform/system/AnsiString.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int EmblemSize = 64;
constexpr int TileSize = 25;

// A faction's or an expansion's icon is named after it: "Atlantis Guild" gives
// "Atlantis_Guild_jpg".
QString IconName(std::string_view Word) {
    return FromAnsi(ToResourceName(std::string(Word)) + "_jpg");
}

// Paint runs before this returns, which is why callers can capture loop variables and parameters
// by reference. A fresh painter is made for each picture, so a pen, brush or transform set by one
// Paint does not carry over to the next. Whatever Paint leaves uncovered, such as the corners
// round a coin, keeps the colour given to NewPicture.
QImage PictureOf(int Width, int Height, auto Paint) {
    QImage Picture = NewPicture(Width, Height, ArtColour::Parchment);
    QPainter Painter;
    StartPainter(Painter, Picture);
    Paint(Painter, FullRect(Picture));
    return Picture;
}

QPainterPath StarPath(const QPointF& Centre, double Outer, double Inner) {
    QPolygonF Points;
    for (int I = 0; I < 10; ++I) {
        // Ten points lie 36 degrees apart, even ones on the outer radius and odd ones on the
        // inner. Taking off a quarter turn puts point 0 at the top, because y grows downward.
        const double Angle = Pi / 5 * I - Pi / 2;
        const double Radius = I % 2 == 0 ? Outer : Inner;
        Points.append(Centre + QPointF(Radius * std::cos(Angle), Radius * std::sin(Angle)));
    }
    return Polygon(Points);
}

// Expansion signs, drawn in the unit square.
void FlagSign(QPainter& P) {
    P.setPen(RoundPen(ArtColour::Bone, 0.08));
    P.drawLine(QPointF(0.26, 0.12), QPointF(0.26, 0.90));
    QPainterPath Flag;
    Flag.moveTo(0.26, 0.14);
    Flag.cubicTo(0.45, 0.06, 0.60, 0.26, 0.84, 0.16);
    Flag.lineTo(0.84, 0.50);
    Flag.cubicTo(0.60, 0.60, 0.45, 0.40, 0.26, 0.50);
    Flag.closeSubpath();
    // The cloth comes after the pole so that its outline covers the pole where they meet.
    P.setPen(InkPen(0.04));
    P.setBrush(ArtColour::Gold);
    P.drawPath(Flag);
}

void LanceSign(QPainter& P) {
    P.setPen(RoundPen(ArtColour::Bone, 0.09));
    P.drawLine(QPointF(0.14, 0.86), QPointF(0.70, 0.30));
    P.setPen(InkPen(0.04));
    P.setBrush(ArtColour::Gold);
    P.drawPath(Polygon({{0.90, 0.10}, {0.62, 0.26}, {0.74, 0.38}}));
    P.setBrush(QColor(220, 60, 50));
    P.drawPath(Polygon({{0.56, 0.44}, {0.78, 0.60}, {0.66, 0.66}, {0.46, 0.54}}));
}

void SpiralSign(QPainter& P) {
    QPolygonF Spiral;
    for (int I = 0; I <= 60; ++I) {
        // T runs from 0 to 1 over 61 points. The angle reaches 4.2 Pi, a little over two turns,
        // while the radius grows from 0.04 to 0.42, which keeps the line inside the unit square.
        const double T = I / 60.0;
        const double Angle = T * 4.2 * Pi;
        const double Radius = 0.04 + 0.38 * T;
        Spiral.append(QPointF(0.5 + Radius * std::cos(Angle), 0.5 + Radius * std::sin(Angle)));
    }
    P.setBrush(Qt::NoBrush);
    P.setPen(RoundPen(ArtColour::Gold, 0.1));
    P.drawPath(Polyline(Spiral));
}

void DoorSign(QPainter& P) {
    QPainterPath Door;
    Door.moveTo(0.22, 0.90);
    Door.lineTo(0.22, 0.42);
    // Qt counts angles counter-clockwise, so the negative sweep goes from the left side over the
    // top to the right. The box is centred on y 0.42, so the arc starts where the left jamb ended
    // and finishes at (0.78, 0.42).
    Door.arcTo(QRectF(0.22, 0.14, 0.56, 0.56), 180, -180);
    Door.lineTo(0.78, 0.90);
    Door.closeSubpath();
    P.setPen(InkPen(0.05));
    P.setBrush(ArtColour::Gold);
    P.drawPath(Door);
    P.setPen(Qt::NoPen);
    P.setBrush(ArtColour::Ink);
    P.drawEllipse(QPointF(0.5, 0.52), 0.08, 0.08);
    P.drawPath(Polygon({{0.46, 0.56}, {0.42, 0.74}, {0.58, 0.74}, {0.54, 0.56}}));
}

void InfinitySign(QPainter& P) {
    QPainterPath Loop;
    // Four curves start and end at the centre, the right loop first and then the left, making one
    // continuous stroke. The brush is off because a fill would close up the loops.
    Loop.moveTo(0.5, 0.5);
    Loop.cubicTo(0.62, 0.26, 0.92, 0.26, 0.92, 0.5);
    Loop.cubicTo(0.92, 0.74, 0.62, 0.74, 0.5, 0.5);
    Loop.cubicTo(0.38, 0.26, 0.08, 0.26, 0.08, 0.5);
    Loop.cubicTo(0.08, 0.74, 0.38, 0.74, 0.5, 0.5);
    P.setBrush(Qt::NoBrush);
    P.setPen(RoundPen(ArtColour::Gold, 0.11));
    P.drawPath(Loop);
}

void HornsSign(QPainter& P) {
    // Side mirrors the x offsets about 0.5, so one set of numbers shapes both horns.
    for (const int Side : {-1, 1}) {
        QPainterPath Horn;
        Horn.moveTo(0.5 + Side * 0.08, 0.80);
        Horn.cubicTo(0.5 + Side * 0.40, 0.76, 0.5 + Side * 0.46, 0.40, 0.5 + Side * 0.30, 0.10);
        Horn.cubicTo(0.5 + Side * 0.32, 0.40, 0.5 + Side * 0.22, 0.58, 0.5 + Side * 0.06, 0.62);
        Horn.closeSubpath();
        P.setPen(InkPen(0.04));
        P.setBrush(ArtColour::Bone);
        P.drawPath(Horn);
    }
    // Painted last so that the red disc covers the inner roots of both horns, which end at y 0.62.
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(230, 40, 30));
    P.drawEllipse(QPointF(0.5, 0.62), 0.09, 0.09);
}

void TowerSign(QPainter& P) {
    QPolygonF Tower{{0.24, 0.92}, {0.28, 0.30}, {0.20, 0.30}};
    // Each pass adds one merlon 0.09 wide and the 0.07 gap after it, with X at 0.20, 0.36, 0.52
    // and 0.68. The points must stay in order round the outline: up the left side, along the top,
    // down the right.
    for (int I = 0; I < 4; ++I) {
        const double X = 0.20 + I * 0.16;
        Tower << QPointF(X, 0.12) << QPointF(X + 0.09, 0.12) << QPointF(X + 0.09, 0.20)
              << QPointF(X + 0.16, 0.20);
    }
    Tower << QPointF(0.80, 0.30) << QPointF(0.72, 0.30) << QPointF(0.76, 0.92);
    P.setPen(InkPen(0.04));
    P.setBrush(ArtColour::Gold);
    P.drawPath(Polygon(Tower));
    P.setBrush(ArtColour::Ink);
    P.drawRoundedRect(QRectF(0.42, 0.62, 0.16, 0.30), 0.08, 0.08);
    P.drawRect(QRectF(0.46, 0.38, 0.08, 0.12));
}

void BasesSign(QPainter& P) {
    P.setPen(InkPen(0.04));
    const std::array<QColor, 4> Colours{ArtColour::Gold, ArtColour::Bone, ArtColour::Bone,
                                        ArtColour::Gold};
    for (int I = 0; I < 4; ++I) {
        P.setBrush(Colours[I]);
        // I % 2 picks the column and I / 2 the row, so I = 2 lands at (0.14, 0.52). A step of 0.38
        // with squares of 0.34 leaves a gap of 0.04, and the colour order gives a chequered
        // pattern.
        P.drawRect(QRectF(0.14 + (I % 2) * 0.38, 0.14 + (I / 2) * 0.38, 0.34, 0.34));
    }
}

struct TExpansionIcon {
    std::string_view Word; // the picture is named after it
    QColor Tile;
    // Called with the painter already moved and scaled, so pen widths as well as points are
    // fractions of the sign's side.
    void (*Sign)(QPainter&);
};

// Castles and multi-base figures have icons of their own besides the expansions'.
const std::array<TExpansionIcon, 8> ExpansionIcons{{
    {ExpansionNames[exRebels], QColor(150, 40, 34), FlagSign},
    {ExpansionNames[exLancers], QColor(40, 70, 140), LanceSign},
    {ExpansionNames[exWhirlwind], QColor(30, 110, 110), SpiralSign},
    {ExpansionNames[exDungeons], QColor(70, 66, 62), DoorSign},
    {ExpansionNames[exUnlimited], QColor(90, 50, 120), InfinitySign},
    {ExpansionNames[exSinister], QColor(28, 20, 22), HornsSign},
    {"Castles", QColor(110, 96, 70), TowerSign},
    {"Multi", QColor(46, 100, 52), BasesSign},
}};

// The arrow sign of the range pictures, pointing right and up, in unit coordinates.
void PaintArrowSign(QPainter& P, const QPointF& From, const QPointF& To, double Size) {
    // From and To must differ: the direction comes from dividing by their distance. Size sets the
    // head, the feathers and the line widths, but not the length of the shaft.
    const QPointF Along = To - From;
    const double Length = std::hypot(Along.x(), Along.y());
    const QPointF Unit = Along / Length;
    const QPointF Normal(-Unit.y(), Unit.x());
    P.setPen(InkPen(Size * 0.22));
    // The shaft stops one Size short of the tip, while the head reaches back 1.6 Size, so the
    // blunt end is hidden under the head. For the ranged picture, with the tip at x 42 and Size
    // 3.2, the shaft ends at 38.8 and the head begins at 36.88.
    P.drawLine(From, To - Unit * Size);
    const QPainterPath Head = Polygon({To, To - Unit * Size * 1.6 + Normal * Size * 0.7,
                                       To - Unit * Size * 1.6 - Normal * Size * 0.7});
    P.setPen(InkPen(Size * 0.12));
    P.setBrush(QColor(190, 40, 30));
    P.drawPath(Head);
    P.setPen(RoundPen(QColor(190, 40, 30), Size * 0.22));
    // Two pairs of feathers, half a Size apart, slant back and outward from the shaft. The rear
    // pair reaches half a Size behind From, so callers need to leave room there.
    for (const double Back : {0.0, Size * 0.5})
        for (const int Side : {-1, 1})
            P.drawLine(From + Unit * Back,
                       From + Unit * (Back - Size * 0.5) + Normal * Side * Size * 0.5);
}

// A hero's trap: a crown at the target.
void PaintHeroTarget(QPainter& P) {
    // These are pixels in the upper right of the 25-pixel tile. Arrow paints the crown first, and
    // the single arrow then ends on it at (18, 8).
    P.setPen(QPen(ArtColour::Ink, 0.6));
    P.setBrush(ArtColour::Gold);
    P.drawPath(Polygon({{14, 10}, {13, 3}, {16.5, 6}, {19, 2}, {21.5, 6}, {23, 3}, {23, 10}}));
}

// A tile trap: the square it strikes.
void PaintTileTarget(QPainter& P) {
    P.setPen(QPen(ArtColour::Ink, 1));
    P.setBrush(QColor(150, 130, 100));
    P.drawRect(QRectF(14, 2, 9, 9));
}

// Ranged: one arrow flying at a target far down the line.
void PaintRangedShot(QPainter& P, const QRectF& Rect) {
    // Rings go from large to small because each one is filled and would cover any smaller ring
    // painted before it.
    for (const int Ring : {5, 3, 1}) {
        P.setPen(QPen(ArtColour::Ink, 0.7));
        P.setBrush(Ring == 3 ? ArtColour::Bone : QColor(190, 40, 30));
        P.drawEllipse(QPointF(Rect.width() - 6, 12.5), Ring + 0.5, Ring + 0.5);
    }
    P.setPen(QPen(ArtColour::Ink, 1, Qt::DotLine));
    // The dotted trail ends at x 16, just behind the arrow's feathers, which reach back to 16.4.
    P.drawLine(QPointF(4, 12.5), QPointF(16, 12.5));
    PaintArrowSign(P, QPointF(18, 12.5), QPointF(Rect.width() - 8, 12.5), 3.2);
}

// One arrow per target, side by side, so that the count reads at a glance.
void PaintTargetArrows(QPainter& P, int Count) {
    const QPointF Tip(20, 6);
    // Three or four arrows are set closer and drawn smaller to fit the tile. At a spacing of 6.0,
    // the last of four would start at y 26.3, below the 25-pixel edge.
    const double Spacing = Count > 2 ? 4.2 : 6.0;
    for (int I = 0; I < Count; ++I) {
        // Centres the row on zero: two arrows get -3 and 3, four get -6.3, -2.1, 2.1 and 6.3.
        // Dividing by 2.0 rather than 2 keeps the halves that even counts need.
        const double Offset = (I - (Count - 1) / 2.0) * Spacing;
        // 0.7 is about one over the square root of two, so Offset is measured along the falling
        // diagonal, roughly square to the arrows' flight.
        const QPointF Shift(Offset * 0.7, Offset * 0.7);
        PaintArrowSign(P, QPointF(5, 20) + Shift, Tip + QPointF(-1, 1) * 2 + Shift,
                       Count > 2 ? 2.2 : 2.8);
    }
}

} // namespace

void TIconArt::Draw(TArtWriter& Writer) const {
    DrawFactions(Writer);
    DrawExpansions(Writer);
    DrawStars(Writer);
    DrawArrows(Writer);
    DrawHeroMarkers(Writer);
    DrawArcs(Writer);
    // A single flat colour needs no painter, so this skips PictureOf.
    Writer.AddJpeg("INA_JPG", NewPicture(5, 5, QColor(128, 128, 128)));
}

void TIconArt::DrawFactions(TArtWriter& Writer) {
    // The palette list decides which faction icons exist, and each palette's Faction value picks
    // the name, so the order of the list does not matter.
    for (const TFactionPalette& Palette : FactionPalettes()) {
        Writer.AddJpeg(IconName(FactionNames[Palette.Faction]),
                       PictureOf(EmblemSize, EmblemSize, [&](QPainter& P, QRectF R) {
                           TFactionEmblem::Paint(P, R, Palette);
                       }));
    }
    // Two-faction emblems have fixed resource names that IconName would not produce, so they are
    // spelled out here.
    const struct {
        const char* Name;
        TFaction First;
        TFaction Second;
    } Pairs[] = {
        {"ATLANTISBP_JPG", faAtlantisGuild, faBlackPowderRebels},
        {"ATLANTISELEMENTAL_JPG", faAtlantisGuild, faElementalLeague},
        {"NECROBP_JPG", faNecropolisSect, faBlackPowderRebels},
        {"NECROELEMENTAL_JPG", faNecropolisSect, faElementalLeague},
    };
    for (const auto& Pair : Pairs)
        Writer.AddJpeg(Pair.Name, PictureOf(EmblemSize, EmblemSize, [&](QPainter& P, QRectF R) {
                           TFactionEmblem::PaintPair(P, R, PaletteOfFaction(Pair.First),
                                                     PaletteOfFaction(Pair.Second));
                       }));
}

void TIconArt::DrawExpansions(TArtWriter& Writer) {
    for (const TExpansionIcon& Icon : ExpansionIcons)
        Writer.AddJpeg(IconName(Icon.Word),
                       PictureOf(TileSize, TileSize, [&](QPainter& P, QRectF R) {
                           P.fillRect(R, Icon.Tile);
                           PaintBevel(P, R, Icon.Tile, 2);
                           P.setPen(QPen(ArtColour::Ink, 1));
                           P.setBrush(Qt::NoBrush);
                           // The half-pixel inset keeps the one-pixel frame wholly inside the
                           // tile.
                           P.drawRect(R.adjusted(0.5, 0.5, -0.5, -0.5));
                           // Maps the unit square onto pixels 3 to 22, so a sign's middle at 0.5
                           // falls on 12.5. This has to follow the fill, bevel and frame, which
                           // are given in pixels.
                           P.translate(3, 3);
                           P.scale(TileSize - 6, TileSize - 6);
                           Icon.Sign(P);
                       }));
}

void TIconArt::DrawStars(TArtWriter& Writer) {
    for (int Count = 1; Count <= 3; ++Count)
        Writer.AddJpeg(QString("STAR%1_JPG").arg(Count),
                       PictureOf(7 * Count, 7, [&](QPainter& P, QRectF) {
                           P.setPen(QPen(ArtColour::GoldDark, 0.6));
                           P.setBrush(ArtColour::Gold);
                           for (int I = 0; I < Count; ++I)
                               P.drawPath(StarPath(QPointF(3.5 + 7 * I, 3.8), 3.4, 1.4));
                       }));
}

void TIconArt::DrawArrows(TArtWriter& Writer) {
    for (int Count = 1; Count <= 4; ++Count)
        Writer.AddJpeg(QString("ARROW%1_JPG").arg(Count), Arrow(TArrowKind::Targets, Count));
    Writer.AddJpeg("ARROWHERO_JPG", Arrow(TArrowKind::HeroTrap, 1));
    Writer.AddJpeg("ARROWTILE_JPG", Arrow(TArrowKind::TileTrap, 1));
    Writer.AddJpeg("ARROWRANGED_JPG", Arrow(TArrowKind::Ranged, 1));
}

QImage TIconArt::Arrow(TArrowKind Kind, int Count) {
    // The ranged picture is two tiles wide, to give the shot some distance.
    const int Width = Kind == TArrowKind::Ranged ? 2 * TileSize : TileSize;
    return PictureOf(Width, TileSize, [&](QPainter& P, QRectF R) {
        PaintParchmentTile(P, R);
        switch (Kind) {
        case TArrowKind::Targets:
            break;
        case TArrowKind::HeroTrap:
            PaintHeroTarget(P);
            break;
        case TArrowKind::TileTrap:
            PaintTileTarget(P);
            break;
        case TArrowKind::Ranged:
            PaintRangedShot(P, R);
            // Ranged draws its own arrow, so it leaves before the shared one below; this ends only
            // the lambda, and PictureOf still returns the picture. The trap kinds break instead,
            // so their arrow is painted over the target.
            return;
        }
        PaintTargetArrows(P, Count);
    });
}

void TIconArt::DrawHeroMarkers(TArtWriter& Writer) {
    for (int Level = 1; Level <= 5; ++Level) {
        const QImage Marker = PictureOf(20, 20, [&](QPainter& P, QRectF R) {
            // The light centre sits up and left of the coin's middle, which makes the coin look
            // lit from that side.
            QRadialGradient Coin(QPointF(7, 7), 14);
            Coin.setColorAt(0, QColor(255, 236, 150));
            Coin.setColorAt(1, ArtColour::GoldDark);
            P.setPen(QPen(ArtColour::Ink, 1));
            P.setBrush(Coin);
            P.drawEllipse(R.adjusted(1, 1, -1, -1));
            PaintOutlinedText(P, R.adjusted(0, 1, 0, 0), QString::number(Level), 13, Qt::white,
                              ArtColour::Ink, Qt::AlignCenter);
        });
        // Unlike the JPEG icons, the markers are stored as BMP data under RCDATA rather than
        // through AddJpeg.
        Writer.Add(QString("HERO_LEVEL_%1").arg(Level), TResourceType::RCDATA, TPictureFormat::Bmp,
                   Marker);
    }
}

void TIconArt::DrawArcs(TArtWriter& Writer) {
    for (const int Degrees : {90, 180, 270, 360})
        Writer.Add(QString("%1BASE_BMP").arg(Degrees), TResourceType::BITMAP, TPictureFormat::Bmp,
                   Arc(Degrees));
}

QImage TIconArt::Arc(int Degrees) {
    return PictureOf(65, 65, [&](QPainter& P, QRectF R) {
        const QRectF Base = R.adjusted(3, 3, -3, -3);
        QRadialGradient Stone(Base.center() - QPointF(10, 10), 40);
        Stone.setColorAt(0, QColor(120, 118, 114));
        Stone.setColorAt(1, QColor(58, 56, 54));
        P.setPen(QPen(ArtColour::Ink, 1.5));
        P.setBrush(Stone);
        P.drawEllipse(Base);
        // The front arc: a sector centred on the figure's front, which is up.
        const QRectF Sector = Base.adjusted(4, 4, -4, -4);
        // The glow's radius is half the sector's width, so the darker colour is reached exactly at
        // the rim.
        QRadialGradient Glow(Sector.center(), Sector.width() / 2);
        Glow.setColorAt(0, QColor(255, 214, 120));
        Glow.setColorAt(1, QColor(214, 60, 36));
        P.setPen(QPen(ArtColour::Ink, 1));
        P.setBrush(Glow);
        // A full circle is drawn as an ellipse because a pie also outlines its radii, which would
        // leave a line from the centre to the rim.
        if (Degrees >= 360)
            P.drawEllipse(Sector);
        else
            P.drawPie(Sector, (90 - Degrees / 2) * 16, Degrees * 16);
        // The hub goes on after the sector to cover the point where its straight edges meet.
        P.setBrush(ArtColour::Bone);
        P.drawEllipse(Sector.center(), 4, 4);
        P.setBrush(ArtColour::Gold);
        // The front marker is centred on x 32.5, the middle of the 65-pixel picture, and comes
        // last because it overlaps both the stone's rim and the sector.
        P.drawPath(Polygon({{32.5, 1}, {28, 9}, {37, 9}}));
    });
}
