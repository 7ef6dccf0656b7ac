#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>

// The program's desktop icon: a figure card with its combat dial before it, in the art set's
// parchment, ink and gold. Drawn for each size the icon theme asks for rather than scaled from
// one: the smaller the icon, the fewer its details, so that it still reads at 16 pixels.
class TAppIconArt {
public:
    // The sizes of the hicolor theme's folders, in pixels a side.
    static constexpr std::array<int, 8> Sizes{16, 22, 24, 32, 48, 64, 128, 256};

    static QImage Draw(int Size);
    // Writes Folder/hicolor/NxN/apps/tvrsaver.png for every size; raises EFCreateError.
    static void Save(const QString& Folder);

private:
    // Size is the icon's; the painter paints in its pixels.
    static void PaintCard(QPainter& Painter, const QRectF& Card, int Size);
    static void PaintPhotograph(QPainter& Painter, const QRectF& Window, int Size);
    static void PaintMiniature(QPainter& Painter, const QRectF& Window, int Size);
    static void PaintTextLines(QPainter& Painter, const QRectF& Below, int Size);
    static void PaintDial(QPainter& Painter, const QPointF& Centre, double Radius, int Size);
    static void PaintRing(QPainter& Painter, const QPointF& Centre, double Radius, int Size);
};
