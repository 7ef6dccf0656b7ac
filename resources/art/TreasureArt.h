#pragma once

#include "ArtWriter.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

// The treasure chest photograph and the headers and banner of the treasure and trap tables.
class TTreasureArt {
public:
    void Draw(TArtWriter& Writer) const;

private:
    static QImage Chest();
    static QImage Banner();
    static void PaintChest(QPainter& Painter, const QRectF& Rect, double LidOpen);
    static void PaintCoins(QPainter& Painter, const QPointF& Base, int Count, double Radius);
};
