/*
 * Paints the treasure pictures entirely in code and hands each to the writer as a JPEG under its
 * resource name. The small headers share one routine that prepares a tile and then calls a sign
 * function to draw on it, while the banner and the chest scene build their own images. Nearly all
 * coordinates are fixed numbers in picture units, so a sign suits just the picture size it is
 * paired with. Shapes are layered back to front, and many draw calls rely on the pen or brush set
 * a few lines earlier, so the order of statements matters throughout.
 */
#include "TreasureArt.h"

#include "ArtPaint.h"
#include "ArtSymbols.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Height of the headers and the banner, and the width of the square headers. The signs place their
// shapes by fixed numbers within 28 units, so changing this alone would not rescale them.
constexpr int CellSize = 28;

// Sign draws after the tile, in coordinates from the picture's top left corner. Painter is
// declared after Picture so that it is destroyed first, as a painter must not outlive the image it
// paints on.
QImage HeaderPicture(int Width, const std::function<void(QPainter&)>& Sign) {
    QImage Picture = NewPicture(Width, CellSize, ArtColour::Leather);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintHeaderTile(Painter, QRectF(0, 0, Width, CellSize));
    Sign(Painter);
    return Picture;
}

// The shackle comes first so that the body, whose top is at 12.5, covers the ends of its legs at
// 13. Qt measures arcs in sixteenths of a degree, hence 180 * 16 for the upper half circle; it
// ends at (9, 11) and (19, 11), where the legs begin.
void Padlock(QPainter& P) {
    P.setPen(QPen(QColor(190, 190, 196), 2.4));
    P.setBrush(Qt::NoBrush);
    P.drawArc(QRectF(9, 5, 10, 12), 0, 180 * 16);
    P.drawLine(QPointF(9, 11), QPointF(9, 13));
    P.drawLine(QPointF(19, 11), QPointF(19, 13));
    P.setPen(InkPen(1));
    P.setBrush(ArtColour::Gold);
    P.drawRoundedRect(QRectF(6.5, 12.5, 15, 11), 2, 2);
    P.setBrush(ArtColour::Ink);
    P.drawEllipse(QPointF(14, 17), 1.6, 1.6);
    P.drawRect(QRectF(13.4, 17, 1.2, 4));
}

// A little mage-spawn horror: an eye on a blob with tentacles.
void SpawnBlob(QPainter& P, const QPointF& Centre, double Radius) {
    // Tentacles start inside the body, half a radius below the centre, and are drawn first so that
    // the body hides their roots. They end 1.5 radii down: 6.75 units for a radius of 4.5. Their
    // thickness scales with Radius, but the ink outline stays at 0.8.
    P.setPen(QPen(QColor(150, 90, 170), Radius * 0.35, Qt::SolidLine, Qt::RoundCap));
    for (const double Dx : {-0.7, 0.0, 0.7})
        P.drawLine(Centre + QPointF(Dx * Radius, Radius * 0.5),
                   Centre + QPointF(Dx * Radius * 1.4, Radius * 1.5));
    P.setPen(InkPen(0.8));
    P.setBrush(QColor(130, 170, 60));
    P.drawEllipse(Centre, Radius, Radius * 0.9);
    P.setBrush(ArtColour::Bone);
    P.drawEllipse(Centre, Radius * 0.5, Radius * 0.45);
    P.setBrush(QColor(200, 30, 30));
    P.drawEllipse(Centre, Radius * 0.2, Radius * 0.25);
}

// The lower blob is drawn last because it overlaps the tentacles of the upper two, which reach
// down to 15.75 while its own top is near 13.
void SpawnCount(QPainter& P) {
    SpawnBlob(P, QPointF(8.5, 9), 4.5);
    SpawnBlob(P, QPointF(19.5, 9), 4.5);
    SpawnBlob(P, QPointF(14, 17), 4.5);
}

void SpawnPoints(QPainter& P) {
    SpawnBlob(P, QPointF(11, 12), 6.5);
    P.setPen(InkPen(0.8));
    P.setBrush(ArtColour::Gold);
    P.drawEllipse(QPointF(20.5, 19.5), 4.5, 4.5);
    P.setPen(InkPen(1));
    P.drawLine(QPointF(20.5, 17), QPointF(20.5, 22));
}

// A sprung trap seen from above: a steel ring of teeth around the pressure plate.
void TrapJaws(QPainter& P) {
    const QPointF Centre(14, 14);
    P.setPen(InkPen(0.6));
    P.setBrush(QColor(200, 200, 206));
    // Ten teeth stand 36 degrees apart. Out points from the centre to the tooth and Side is Out
    // turned by a quarter, so each tooth has a base 5.2 wide at distance 10 and its tip at
    // distance 5. For I = 0 the corners are (24, 16.6), (19, 14) and (24, 11.4).
    for (int I = 0; I < 10; ++I) {
        const double A = std::numbers::pi / 5 * I;
        const QPointF Out(std::cos(A), std::sin(A));
        const QPointF Side(-Out.y(), Out.x());
        P.drawPath(Polygon(
            {Centre + Out * 10 + Side * 2.6, Centre + Out * 5, Centre + Out * 10 - Side * 2.6}));
    }
    // The ring goes over the teeth to hide their bases, without a brush so that it does not fill
    // over them. The wide ink stroke spans radii 8.7 to 12.3 and the steel one 9.5 to 11.5, which
    // leaves a dark edge of 0.8 on both sides.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(ArtColour::Ink, 3.6));
    P.drawEllipse(Centre, 10.5, 10.5);
    P.setPen(QPen(QColor(170, 170, 178), 2));
    P.drawEllipse(Centre, 10.5, 10.5);
    P.setPen(InkPen(0.6));
    P.setBrush(QColor(150, 60, 40));
    P.drawEllipse(Centre, 3, 3);
}

void TargetArrow(QPainter& P) {
    // Largest ring first, since each is a filled disc that would hide a smaller one beneath it.
    // The comparison with 5.5 is exact because the value comes from the same literal.
    for (const double Ring : {8.0, 5.5, 3.0}) {
        P.setPen(InkPen(0.7));
        P.setBrush(Ring == 5.5 ? ArtColour::Bone : QColor(200, 44, 34));
        P.drawEllipse(QPointF(17, 11), Ring, Ring);
    }
    P.setPen(QPen(ArtColour::Bone, 1.6, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(4, 24), QPointF(16, 12));
    P.drawLine(QPointF(4, 24), QPointF(4, 20));
    P.drawLine(QPointF(4, 24), QPointF(8, 24));
}

// Three stacks of 3, 4 and 5 coins stand at x = 10, 24 and 38, so the last reaches x = 44 and
// needs the 50-wide header. Coins are laid from the bottom up, 3.2 apart but 4.8 high, so each
// overlaps the one below.
void GoldSign(QPainter& P) {
    for (const int Stack : {0, 1, 2}) {
        const double X = 10 + Stack * 14;
        for (int I = 0; I < 3 + Stack; ++I) {
            P.setPen(InkPen(0.7));
            P.setBrush(I % 2 == 0 ? ArtColour::Gold : QColor(236, 196, 80));
            P.drawEllipse(QPointF(X, 22 - I * 3.2), 6, 2.4);
        }
    }
}

void TreasureTypeSign(QPainter& P) {
    // A potion, a ring and a scroll: the kinds of item a chest holds.
    QPainterPath Flask;
    // The outline is symmetrical about x = 11: a neck from 9 to 13, then curves bulging to a base
    // from 6 to 16. The two control points, 19 and 3, must move together to keep it even.
    Flask.moveTo(9, 6);
    Flask.lineTo(13, 6);
    Flask.lineTo(13, 11);
    Flask.quadTo(19, 15, 16, 22);
    Flask.lineTo(6, 22);
    Flask.quadTo(3, 15, 9, 11);
    Flask.closeSubpath();
    P.setPen(InkPen(0.8));
    P.setBrush(QColor(70, 170, 200));
    P.drawPath(Flask);
    P.setBrush(QColor(150, 100, 60));
    P.drawRect(QRectF(8.5, 3.5, 5, 3));
    // Without this the ring would be filled with the cork's brown instead of showing the tile
    // through its middle.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(ArtColour::Gold, 2.4));
    P.drawEllipse(QPointF(25, 16), 4.5, 4.5);
    P.setPen(InkPen(0.7));
    P.setBrush(QColor(200, 40, 60));
    P.drawEllipse(QPointF(25, 11), 2, 2);
    P.setBrush(ArtColour::Bone);
    P.drawRoundedRect(QRectF(34, 6, 11, 16), 2, 2);
    // The rolled ends are drawn after the sheet to cover its top and bottom edges. The pen is
    // still the one set for the gem, and it also draws the lines of writing.
    P.setBrush(ArtColour::ParchmentDark);
    P.drawEllipse(QPointF(39.5, 6), 5.5, 1.8);
    P.drawEllipse(QPointF(39.5, 22), 5.5, 1.8);
    for (const double Y : {10.5, 13.5, 16.5})
        P.drawLine(QPointF(36.5, Y), QPointF(42.5, Y));
}

} // namespace

void TTreasureArt::Draw(TArtWriter& Writer) const {
    Writer.AddJpeg("TC_DIFFICULTY_JPG", HeaderPicture(CellSize, Padlock));
    Writer.AddJpeg("TC_MSCOUNT_JPG", HeaderPicture(CellSize, SpawnCount));
    Writer.AddJpeg("TC_MSPOINTS_JPG", HeaderPicture(CellSize, SpawnPoints));
    Writer.AddJpeg("TC_TRAPTYPE_JPG", HeaderPicture(CellSize, TrapJaws));
    Writer.AddJpeg("TC_ARROW_JPG", HeaderPicture(CellSize, TargetArrow));
    // These two signs are laid out for a width of 50; the square ones above fit within CellSize.
    Writer.AddJpeg("TC_GOLD_JPG", HeaderPicture(50, GoldSign));
    Writer.AddJpeg("TC_TREASURETYPE_JPG", HeaderPicture(50, TreasureTypeSign));
    Writer.AddJpeg("TC_TRAP_JPG", Banner());
    Writer.AddJpeg("CHEST_JPG", Chest());
}

QImage TTreasureArt::Banner() {
    constexpr int Width = 208;
    const QColor Danger(150, 24, 20);
    QImage Picture = NewPicture(Width, CellSize, Danger);
    QPainter Painter;
    StartPainter(Painter, Picture);
    const QRectF Rect(0, 0, Width, CellSize);
    Painter.fillRect(Rect, Danger);
    // Hazard stripes at both ends frame the word.
    for (const double Start : {0.0, Width - 40.0}) {
        Painter.save();
        // Each stripe leans 28 units to the right over the banner's height, so the clip keeps it
        // within its 40-wide block. In the left block the stripe for I = 3 starts at 36 and would
        // otherwise reach 70 at the top, crossing the skull at 48 to 64. The save and restore
        // around it drop the clip again, or the skulls and the word would be cut off.
        Painter.setClipRect(QRectF(Start, 0, 40, CellSize));
        Painter.fillRect(QRectF(Start, 0, 40, CellSize), QColor(240, 200, 40));
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(ArtColour::Ink);
        for (int I = -1; I < 5; ++I) {
            const double X = Start + I * 12;
            Painter.drawPath(Polygon(
                {{X, CellSize}, {X + 6, CellSize}, {X + 6 + CellSize, 0}, {X + CellSize, 0}}));
        }
        Painter.restore();
    }
    PaintSkull(Painter, QRectF(48, 4, 16, 19), ArtColour::Bone, ArtColour::Ink);
    PaintSkull(Painter, QRectF(Width - 64, 4, 16, 19), ArtColour::Bone, ArtColour::Ink);
    PaintOutlinedText(Painter, Rect, QStringLiteral("TRAP!"), 17, ArtColour::Bone, ArtColour::Ink,
                      Qt::AlignCenter);
    PaintBevel(Painter, Rect, Danger, 2);
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.setBrush(Qt::NoBrush);
    // The half-unit inset puts the whole width of the one-unit line inside the picture.
    Painter.drawRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5));
    return Picture;
}

QImage TTreasureArt::Chest() {
    constexpr int Width = 150;
    constexpr int Height = 124;
    QImage Picture = NewPicture(Width, Height, Qt::black);
    QPainter Painter;
    StartPainter(Painter, Picture);
    // A dungeon: dark stone wall over a flagstone floor, lit from the chest.
    QLinearGradient Wall(0, 0, 0, Height);
    Wall.setColorAt(0, QColor(40, 36, 40));
    // Two stops this close make a nearly sharp edge, about 77 units down, where the wall meets the
    // floor.
    Wall.setColorAt(0.62, QColor(78, 70, 66));
    Wall.setColorAt(0.63, QColor(96, 84, 70));
    Wall.setColorAt(1, QColor(56, 48, 40));
    Painter.fillRect(0, 0, Width, Height, Wall);
    Painter.setPen(QPen(QColor(30, 26, 28), 1));
    for (int Row = 0; Row < 5; ++Row) {
        const double Y = 8 + Row * 13;
        Painter.drawLine(QPointF(0, Y), QPointF(Width, Y));
        // Odd rows start 14 units in, half a stone, so that the upright joints are staggered. Each
        // joint runs up from its row's line by the row height of 13; the first row's begin above
        // the picture and are cut off.
        for (int X = (Row % 2) * 14; X < Width; X += 28)
            Painter.drawLine(QPointF(X, Y - 13), QPointF(X, Y));
    }
    // The glow fades to full transparency at 70 units, so filling the whole picture tints just
    // that circle. It is painted before the chest and therefore lights the stone behind it, not
    // the wood.
    QRadialGradient Glow(QPointF(75, 66), 70);
    Glow.setColorAt(0, QColor(255, 210, 110, 150));
    Glow.setColorAt(1, QColor(255, 210, 110, 0));
    Painter.fillRect(0, 0, Width, Height, Glow);
    PaintChest(Painter, QRectF(30, 46, 90, 60), 0.55);
    PaintCoins(Painter, QPointF(24, 112), 5, 5);
    PaintCoins(Painter, QPointF(112, 114), 3, 5);
    Painter.setPen(QPen(ArtColour::GoldDark, 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(1, 1, Width - 2, Height - 2));
    return Picture;
}

// Rect covers lid and body: the top 42 percent is for the lid, the rest for the body. The lid's
// lower edge stays on the body's top whatever LidOpen is; the value changes how far it rises. With
// Rect at 46, 60 high and LidOpen 0.55, the body starts at 71.2 and the lid at about 51.3. At
// LidOpen 1 the lid would stand 6 units above Rect. Coins, gems, bands and lock have fixed sizes,
// so they suit a chest about 90 wide.
void TTreasureArt::PaintChest(QPainter& Painter, const QRectF& Rect, double LidOpen) {
    const QColor Wood(120, 72, 36);
    const QColor Iron(70, 70, 76);
    const double LidHeight = Rect.height() * 0.42;
    const QRectF Body(Rect.left(), Rect.top() + LidHeight, Rect.width(), Rect.height() - LidHeight);
    // Open lid behind the treasure, tilted back.
    const QRectF Lid(Rect.left(), Rect.top() + LidHeight * (1 - LidOpen) - 6, Rect.width(),
                     LidHeight * LidOpen + 6);
    Painter.setPen(QPen(ArtColour::Ink, 1.5));
    Painter.setBrush(Shade(Wood, 0.7));
    Painter.drawRoundedRect(Lid, 8, 8);
    // The hoard heaped in the opening.
    QRadialGradient Hoard(QPointF(Body.center().x(), Body.top()), Rect.width() * 0.5);
    Hoard.setColorAt(0, QColor(255, 240, 160));
    Hoard.setColorAt(1, ArtColour::Gold);
    Painter.setBrush(Hoard);
    // The heap is centred near the body's top edge, and the body painted later hides its lower
    // part, so the gold seems to lie inside.
    Painter.drawEllipse(QPointF(Body.center().x(), Body.top() + 2), Rect.width() * 0.46, 10);
    Painter.setPen(QPen(ArtColour::GoldDark, 0.8));
    for (int I = 0; I < 7; ++I)
        Painter.drawEllipse(QPointF(Body.left() + 12 + I * 11, Body.top() - 2 + (I % 3) * 2), 4,
                            1.8);
    Painter.setBrush(QColor(40, 170, 90));
    Painter.drawEllipse(QPointF(Body.left() + 30, Body.top() - 4), 3, 3);
    Painter.setBrush(QColor(200, 30, 60));
    Painter.drawEllipse(QPointF(Body.left() + 60, Body.top() - 3), 3, 3);
    // Body with planks and iron bands.
    QLinearGradient Planks(Body.topLeft(), Body.bottomLeft());
    Planks.setColorAt(0, Shade(Wood, 1.2));
    Planks.setColorAt(1, Shade(Wood, 0.75));
    Painter.setPen(QPen(ArtColour::Ink, 1.5));
    Painter.setBrush(Planks);
    Painter.drawRect(Body);
    Painter.setPen(QPen(Shade(Wood, 0.55), 1));
    // Two joints divide the body into three planks of equal height.
    for (int I = 1; I < 3; ++I)
        Painter.drawLine(QPointF(Body.left(), Body.top() + I * Body.height() / 3),
                         QPointF(Body.right(), Body.top() + I * Body.height() / 3));
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.setBrush(Iron);
    for (const double X : {0.12, 0.82})
        Painter.drawRect(QRectF(Body.left() + Body.width() * X, Body.top(), 8, Body.height()));
    Painter.setBrush(ArtColour::Gold);
    Painter.drawRoundedRect(QRectF(Body.center().x() - 7, Body.top() + 4, 14, 16), 3, 3);
    Painter.setBrush(ArtColour::Ink);
    Painter.drawEllipse(QPointF(Body.center().x(), Body.top() + 10), 2, 2);
}

// Base is the centre of the lowest coin; each further one lies 2.5 to the right and 2.6 higher,
// over the one before. With Radius 5 a coin is 4 high, so neighbours overlap. A Count of zero
// draws nothing.
void TTreasureArt::PaintCoins(QPainter& Painter, const QPointF& Base, int Count, double Radius) {
    for (int I = 0; I < Count; ++I) {
        Painter.setPen(QPen(ArtColour::GoldDark, 0.8));
        Painter.setBrush(I % 2 == 0 ? ArtColour::Gold : QColor(240, 204, 90));
        Painter.drawEllipse(Base + QPointF(I * 2.5, -I * 2.6), Radius, Radius * 0.4);
    }
}
