#pragma once

#include "FactionPalette.h"

#include <QPainter>
#include <QRectF>

// A faction's emblem: a gold-rimmed medallion in the faction's colour with its own sign.
class TFactionEmblem {
public:
    static void Paint(QPainter& Painter, const QRectF& Rect, const TFactionPalette& Palette);
    // Two factions on one medallion, split on the diagonal, for the two-faction figures.
    static void PaintPair(QPainter& Painter, const QRectF& Rect, const TFactionPalette& First,
                          const TFactionPalette& Second);

private:
    static void PaintField(QPainter& Painter, const QRectF& Rect, const QColor& Colour);
    static void PaintRim(QPainter& Painter, const QRectF& Rect);
    // The faction's sign drawn into the unit square of the painter's current transform.
    static void PaintSign(QPainter& Painter, const TFactionPalette& Palette);
    static void PaintSignIn(QPainter& Painter, const QRectF& Rect, const TFactionPalette& Palette);
};
