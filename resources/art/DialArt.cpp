#include "DialArt.h"

#include "ArtPaint.h"

#include "data/Exceptions.h"
#include "data/rvconsts.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <string_view>

namespace {

constexpr int CellSize = 28;
constexpr int ListSize = 16;

// The art of each colour word of the dial: strong, unmistakable hues, light enough that a black
// number stays readable on all but black.
const std::array<TDialArt::TDialColour, 7> DialColours{{
    {"GREEN", QColor(52, 168, 64), false},
    {"RED", QColor(228, 52, 40), false},
    {"BLUE", QColor(78, 140, 248), false},
    {"ORANGE", QColor(250, 146, 28), false},
    {"YELLOW", QColor(246, 218, 52), false},
    {"BLACK", QColor(24, 22, 22), true},
    {"GREY", QColor(156, 156, 156), false},
}};

QString Upper(std::string_view Text) {
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size())).toUpper();
}

// One stat's slot on the dial: its word in the slot picture names, its symbol word in the list
// bitmap names, and the symbol drawn.
struct TStatSlot {
    const char* StatWord;
    const char* SymbolWord;
    TSymbol Symbol;
};

const std::array<TStatSlot, 4> StatSlots{{
    {"ATTACK", "SWORD", TSymbol::Sword},
    {"DAMAGE", "STAR", TSymbol::Burst},
    {"MOVE", "BOOT", TSymbol::Boot},
    {"DEFENSE", "SHIELD", TSymbol::Shield},
}};

// The slot picture of an ability ("REDATTACKCIRCLE_JPG") told apart into its colour, its stat and
// whether it is a circle.
struct TAbilitySlot {
    const TDialArt::TDialColour* Colour;
    const TStatSlot* Stat;
    bool Circle;
};

TAbilitySlot SlotOfPicture(const QString& Picture) {
    for (const TStatSlot& Stat : StatSlots) {
        const qsizetype At = Picture.indexOf(Stat.StatWord);
        if (At > 0)
            return {&TDialArt::ColourNamed(Picture.left(At).toStdString()), &Stat,
                    Picture.contains("CIRCLE")};
    }
    throw Exception("No dial slot for " + Picture.toStdString());
}

// Corner brackets: the start mark, kept to the corners so that the number in the middle stays
// clear and the square's own edge stays whole.
void PaintStartMarks(QPainter& Painter, const QRectF& Rect) {
    const QRectF Inner = Rect.adjusted(2, 2, -2, -2);
    const double Arm = Rect.width() * 0.2;
    const std::array<QPointF, 4> Corners{Inner.topLeft(), Inner.topRight(), Inner.bottomRight(),
                                         Inner.bottomLeft()};
    for (const auto& [Colour, Width] :
         {std::pair(ArtColour::Ink, 3.4), std::pair(QColor(Qt::white), 1.6)}) {
        Painter.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        Painter.setBrush(Qt::NoBrush);
        for (int I = 0; I < 4; ++I) {
            const QPointF Corner = Corners[I];
            const double Dx = (I == 1 || I == 2) ? -Arm : Arm;
            const double Dy = (I >= 2) ? -Arm : Arm;
            Painter.drawPolyline(
                QPolygonF{Corner + QPointF(Dx, 0), Corner, Corner + QPointF(0, Dy)});
        }
    }
}

void PaintSquare(QPainter& Painter, const QRectF& Rect, const QColor& Fill) {
    Painter.fillRect(Rect, Fill);
    PaintBevel(Painter, Rect.adjusted(1, 1, -1, -1), Fill, Rect.width() / 10);
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Rect.adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaintDisc(QPainter& Painter, const QRectF& Rect, const QColor& Fill) {
    QRadialGradient Light(Rect.center() - QPointF(Rect.width() / 5, Rect.height() / 5),
                          Rect.width() * 0.8);
    Light.setColorAt(0, Mix(Fill, Qt::white, 0.35));
    Light.setColorAt(0.5, Fill);
    Light.setColorAt(1, Shade(Fill, 0.7));
    Painter.setPen(QPen(ArtColour::Ink, 1));
    Painter.setBrush(Light);
    Painter.drawEllipse(Rect);
}

QColor SymbolInk(const TDialArt::TDialColour& Colour) {
    return Colour.Dark || Colour.Fill.lightness() < 110 ? ArtColour::Bone : ArtColour::Ink;
}

} // namespace

const TDialArt::TDialColour& TDialArt::ColourNamed(std::string_view Word) {
    for (const auto& Colour : DialColours)
        if (Upper(Word) == Colour.Word)
            return Colour;
    throw Exception("No dial colour for " + std::string(Word));
}

void TDialArt::Draw(TArtWriter& Writer) const {
    DrawCells(Writer);
    DrawAbilityPictures(Writer);
}

void TDialArt::DrawCells(TArtWriter& Writer) const {
    Writer.AddJpeg("BLANK_JPG", Blank(CellSize, CellSize));
    Writer.AddJpeg("WIDEBLANK_JPG", Blank(2 * CellSize, CellSize));
    Writer.AddJpeg("SKULL_JPG", Skull());
    Writer.AddJpeg("HOLIDAY_JPG", Holiday());
    for (const std::string_view Word : SquareColours) {
        const TDialColour& Colour = ColourNamed(Word);
        Writer.AddJpeg(QString(Colour.Word) + "_JPG", Cell(Colour, false, false));
        // Only damage abilities mark the start, and damage has no green.
        if (Word != SquareColours.front())
            Writer.AddJpeg(QString(Colour.Word) + "START_JPG", Cell(Colour, false, true));
    }
    for (const std::string_view Word : CircleColours) {
        const TDialColour& Colour = ColourNamed(Word);
        Writer.AddJpeg(QString(Colour.Word) + "CIRCLE_JPG", Cell(Colour, true, false));
        Writer.AddJpeg(QString(Colour.Word) + "CIRCLESTART_JPG", Cell(Colour, true, true));
    }
}

void TDialArt::DrawAbilityPictures(TArtWriter& Writer) const {
    for (const TStatSlot& Stat : StatSlots)
        Writer.AddJpeg(QString(Stat.StatWord) + "_JPG", Header(Stat.Symbol));
    for (const std::string_view Name : AbilityImageNames) {
        const QString Picture = Upper(Name);
        const TAbilitySlot Slot = SlotOfPicture(Picture);
        Writer.AddJpeg(Picture, Legend(Slot.Stat->Symbol, *Slot.Colour, Slot.Circle));
        // The abilities list names its bitmaps by the stat's symbol instead of the stat.
        const QString Bitmap =
            QString(Picture).chopped(4).replace(Slot.Stat->StatWord, Slot.Stat->SymbolWord);
        Writer.Add(Bitmap, TResourceType::BITMAP, TPictureFormat::Bmp,
                   ListBitmap(Slot.Stat->Symbol, *Slot.Colour, Slot.Circle));
    }
}

QImage TDialArt::Blank(int Width, int Height) {
    QImage Picture = NewPicture(Width, Height, ArtColour::Parchment);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintParchmentTile(Painter, FullRect(Picture));
    return Picture;
}

QImage TDialArt::Cell(const TDialColour& Colour, bool Circle, bool Start) {
    QImage Picture = Blank(CellSize, CellSize);
    QPainter Painter;
    StartPainter(Painter, Picture);
    const QRectF Rect = FullRect(Picture);
    if (Circle)
        PaintDisc(Painter, Rect.adjusted(1, 1, -1, -1), Colour.Fill);
    else
        PaintSquare(Painter, Rect, Colour.Fill);
    if (Start)
        PaintStartMarks(Painter, Rect);
    return Picture;
}

QImage TDialArt::Skull() {
    const QColor Blood(112, 22, 18);
    QImage Picture = NewPicture(CellSize, CellSize, Blood);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintSquare(Painter, FullRect(Picture), Blood);
    PaintSkull(Painter, QRectF(5, 4, 18, 20), ArtColour::Bone, ArtColour::Ink);
    return Picture;
}

QImage TDialArt::Holiday() {
    QImage Picture = Blank(CellSize, CellSize);
    QPainter Painter;
    StartPainter(Painter, Picture);
    const QColor Holly(30, 120, 50);
    Painter.setPen(QPen(Holly, 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRectF(1.5, 1.5, CellSize - 3, CellSize - 3));
    // Holly leaves and berries in the corners, away from the number.
    const std::array<QPointF, 4> Corners{QPointF(5, 5), QPointF(23, 5), QPointF(23, 23),
                                         QPointF(5, 23)};
    for (const QPointF& Corner : Corners) {
        Painter.setPen(QPen(Shade(Holly, 0.6), 0.6));
        Painter.setBrush(Holly);
        Painter.drawEllipse(Corner + QPointF(-2.5, 0), 3, 1.6);
        Painter.drawEllipse(Corner + QPointF(2.5, 0), 3, 1.6);
        Painter.setPen(Qt::NoPen);
        Painter.setBrush(QColor(214, 30, 36));
        Painter.drawEllipse(Corner, 1.6, 1.6);
    }
    return Picture;
}

QImage TDialArt::Legend(TSymbol Symbol, const TDialColour& Colour, bool Circle) {
    QImage Picture = Cell(Colour, Circle, false);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintSymbol(Painter, Symbol, QRectF(6, 6, 16, 16), SymbolInk(Colour),
                Colour.Dark ? ArtColour::Bone : ArtColour::Ink);
    return Picture;
}

QImage TDialArt::Header(TSymbol Symbol) {
    QImage Picture = NewPicture(CellSize, CellSize, ArtColour::Leather);
    QPainter Painter;
    StartPainter(Painter, Picture);
    PaintHeaderTile(Painter, FullRect(Picture));
    PaintSymbol(Painter, Symbol, QRectF(4, 4, 20, 20), ArtColour::Gold, ArtColour::Ink);
    return Picture;
}

QImage TDialArt::ListBitmap(TSymbol Symbol, const TDialColour& Colour, bool Circle) {
    // Circle bitmaps are drawn with their bottom-left colour as the transparent one: a colour no
    // ability uses, and hard disc edges so that no blended pixel shows a fringe.
    const QColor Transparent(255, 0, 255);
    QImage Picture = NewPicture(ListSize, ListSize, Circle ? Transparent : Colour.Fill);
    QPainter Painter;
    StartPainter(Painter, Picture);
    if (Circle) {
        Painter.setRenderHint(QPainter::Antialiasing, false);
        Painter.setPen(QPen(ArtColour::Ink, 1));
        Painter.setBrush(Colour.Fill);
        // Aliased at one pixel a unit, a rect of whole pixels fills the square's pixels; with
        // finer pixels the disc is drawn where those pixels are, half a unit in.
        const double Inset = DrawingDensity() == 1 ? 0 : 0.5;
        Painter.drawEllipse(QRectF(Inset, Inset, ListSize - 1, ListSize - 1));
        Painter.setRenderHint(QPainter::Antialiasing, true);
    } else {
        Painter.setPen(QPen(ArtColour::Ink, 1));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRect(QRectF(0.5, 0.5, ListSize - 1, ListSize - 1));
    }
    PaintSymbol(Painter, Symbol, QRectF(3, 3, 10, 10), SymbolInk(Colour),
                Colour.Dark ? ArtColour::Bone : ArtColour::Ink);
    return Picture;
}
