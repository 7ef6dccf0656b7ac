#include "AppIconArt.h"

#include "ArtPaint.h"
#include "DialArt.h"

#include "data/Exceptions.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Smaller icons keep only the shapes: the card, its photograph's sky and ground, and the dial
// as a gold disc with its red cell.
constexpr int DetailFrom = 32;
// The dial's ticks and the value in its cell.
constexpr int FineDetailFrom = 64;

// The ink line: one pixel up to 32 pixels a side, then growing with the icon.
double InkWidth(int Size) {
    return std::max(1.0, Size / 32.0);
}

// The box of the given fractions of the icon, on whole pixels so that small icons keep sharp
// edges.
QRectF SnappedBox(int Size, double Left, double Top, double Right, double Bottom) {
    return QRectF(QPointF(std::round(Size * Left), std::round(Size * Top)),
                  QPointF(std::round(Size * Right), std::round(Size * Bottom)));
}

// Where an outline Width wide runs so that it stays inside Rect.
QRectF Inset(const QRectF& Rect, double Width) {
    return Rect.adjusted(Width / 2, Width / 2, -Width / 2, -Width / 2);
}

QColor DialRed() {
    return TDialArt::ColourNamed("RED").Fill;
}

} // namespace

QImage TAppIconArt::Draw(int Size) {
    QImage Icon(Size, Size, QImage::Format_ARGB32_Premultiplied);
    Icon.fill(Qt::transparent);
    QPainter Painter;
    StartPainter(Painter, Icon);
    PaintCard(Painter, SnappedBox(Size, 0.06, 0.02, 0.70, 0.86), Size);
    const double Centre = std::round(Size * 0.69);
    PaintDial(Painter, QPointF(Centre, Centre), std::round(Size * 0.31), Size);
    return Icon;
}

void TAppIconArt::Save(const QString& Folder) {
    for (const int Size : Sizes) {
        const QString Apps = QDir(Folder).filePath(QString("hicolor/%1x%1/apps").arg(Size));
        const QString Path = QDir(Apps).filePath("tvrsaver.png");
        if (!QDir().mkpath(Apps) || !Draw(Size).save(Path, "PNG"))
            throw EFCreateError(Path.toStdString());
    }
}

void TAppIconArt::PaintCard(QPainter& Painter, const QRectF& Card, int Size) {
    const double Ink = InkWidth(Size);
    QLinearGradient Ground(Card.topLeft(), Card.bottomRight());
    Ground.setColorAt(0, Shade(ArtColour::Parchment, 1.04));
    Ground.setColorAt(1, ArtColour::ParchmentDark);
    const double Corner = Size / 24.0;
    Painter.setPen(QPen(ArtColour::Ink, Ink));
    Painter.setBrush(Ground);
    Painter.drawRoundedRect(Inset(Card, Ink), Corner, Corner);
    if (Size >= DetailFrom) {
        Painter.setPen(QPen(ArtColour::Gold, Ink));
        Painter.setBrush(Qt::NoBrush);
        Painter.drawRoundedRect(Inset(Card.adjusted(Ink * 2, Ink * 2, -Ink * 2, -Ink * 2), Ink),
                                Corner / 2, Corner / 2);
    }
    const double Margin = std::round(Size * 0.08);
    const QRectF Window(Card.left() + Margin, Card.top() + Margin, Card.width() - 2 * Margin,
                        std::round(Card.height() * 0.42));
    PaintPhotograph(Painter, Window, Size);
    if (Size >= DetailFrom)
        PaintTextLines(Painter, Window, Size);
}

void TAppIconArt::PaintPhotograph(QPainter& Painter, const QRectF& Window, int Size) {
    const double Horizon = Window.top() + std::round(Window.height() * 0.6);
    QLinearGradient Sky(Window.topLeft(), QPointF(Window.left(), Horizon));
    Sky.setColorAt(0, QColor(96, 150, 206));
    Sky.setColorAt(1, QColor(190, 220, 240));
    Painter.fillRect(QRectF(Window.topLeft(), QPointF(Window.right(), Horizon)), Sky);
    Painter.fillRect(QRectF(QPointF(Window.left(), Horizon), Window.bottomRight()),
                     QColor(92, 128, 70));
    if (Size >= DetailFrom)
        PaintMiniature(Painter, Window, Size);
    Painter.setPen(QPen(ArtColour::Ink, InkWidth(Size) / 2));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Inset(Window, InkWidth(Size) / 2));
}

// A miniature on its base: a warrior in red with a raised spear.
void TAppIconArt::PaintMiniature(QPainter& Painter, const QRectF& Window, int Size) {
    auto At = [&](double X, double Y) {
        return QPointF(Window.left() + X * Window.width(), Window.top() + Y * Window.height());
    };
    Painter.setPen(QPen(ArtColour::Ink, InkWidth(Size) / 2));
    Painter.setBrush(QColor(60, 60, 64));
    Painter.drawEllipse(At(0.5, 0.9), Window.width() * 0.2, Window.height() * 0.06);
    Painter.setBrush(DialRed());
    Painter.drawPath(Polygon({At(0.42, 0.38), At(0.58, 0.38), At(0.62, 0.86), At(0.38, 0.86)}));
    Painter.setBrush(QColor(236, 196, 160));
    Painter.drawEllipse(At(0.5, 0.28), Window.width() * 0.07, Window.width() * 0.07);
    Painter.setPen(RoundPen(ArtColour::Ink, InkWidth(Size) / 1.5));
    Painter.drawLine(At(0.68, 0.86), At(0.68, 0.1));
}

// The name and values under the photograph Below, as lines of ink.
void TAppIconArt::PaintTextLines(QPainter& Painter, const QRectF& Below, int Size) {
    const double Ink = InkWidth(Size);
    Painter.setPen(QPen(Shade(ArtColour::Ink, 1.6), Ink, Qt::SolidLine, Qt::RoundCap));
    for (int Line = 0; Line < 3; ++Line) {
        const double Y = Below.bottom() + Ink * 3 + Line * Ink * 3.5;
        const double Length = Below.width() * (Line == 0 ? 0.9 : 0.55 - Line * 0.1);
        Painter.drawLine(QPointF(Below.left(), Y), QPointF(Below.left() + Length, Y));
    }
}

// The dial with the red cell in its slot; on a small icon a plain gold disc around the cell.
void TAppIconArt::PaintDial(QPainter& Painter, const QPointF& Centre, double Radius, int Size) {
    const double Ink = InkWidth(Size);
    const bool Detailed = Size >= DetailFrom;
    if (Detailed) {
        PaintRing(Painter, Centre, Radius, Size);
    } else {
        Painter.setPen(QPen(ArtColour::Ink, Ink));
        Painter.setBrush(ArtColour::Gold);
        Painter.drawEllipse(Centre, Radius - Ink / 2, Radius - Ink / 2);
    }
    const double Cell = std::round(Radius * (Detailed ? 0.62 : 0.8));
    const QRectF Slot(Centre - QPointF(Cell / 2, Cell / 2), QSizeF(Cell, Cell));
    Painter.setPen(Detailed ? QPen(ArtColour::Ink, Ink / 2) : QPen(Qt::NoPen));
    Painter.setBrush(DialRed());
    Painter.drawRoundedRect(Slot, Cell / 8, Cell / 8);
    if (Size >= FineDetailFrom)
        PaintOutlinedText(Painter, Slot, QStringLiteral("8"), static_cast<int>(Cell * 0.9),
                          Qt::white, ArtColour::Ink, Qt::AlignCenter);
}

// A ring of dark leather with a gold rim, ticked on a large icon, around a parchment face.
void TAppIconArt::PaintRing(QPainter& Painter, const QPointF& Centre, double Radius, int Size) {
    const double Ink = InkWidth(Size);
    QRadialGradient Leather(Centre - QPointF(Radius / 3, Radius / 3), Radius * 1.3);
    Leather.setColorAt(0, Shade(ArtColour::Leather, 1.4));
    Leather.setColorAt(1, Shade(ArtColour::Leather, 0.6));
    Painter.setPen(QPen(ArtColour::Ink, Ink));
    Painter.setBrush(Leather);
    Painter.drawEllipse(Centre, Radius - Ink / 2, Radius - Ink / 2);
    const double Rim = Size / 32.0;
    Painter.setPen(QPen(ArtColour::Gold, Rim));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawEllipse(Centre, Radius - Ink - Rim / 2, Radius - Ink - Rim / 2);
    if (Size >= FineDetailFrom) {
        Painter.setPen(RoundPen(ArtColour::Gold, Ink));
        for (int Tick = 0; Tick < 12; ++Tick) {
            const double Angle = std::numbers::pi / 6 * Tick;
            const QPointF Along(std::cos(Angle), std::sin(Angle));
            Painter.drawLine(Centre + Along * Radius * 0.66, Centre + Along * Radius * 0.76);
        }
    }
    Painter.setPen(QPen(ArtColour::Ink, Ink / 2));
    Painter.setBrush(ArtColour::Parchment);
    Painter.drawEllipse(Centre, Radius * 0.56, Radius * 0.56);
}
