#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

// The four dial symbols: a boot for move, a sword for attack, a shield for defense and a burst
// for damage. Drawn from paths in a unit square, so one shape serves 12 to 28 pixels.
enum class TSymbol { Boot, Sword, Shield, Burst };

QPainterPath SymbolPath(TSymbol Symbol);
// The symbol fitted into Rect, filled and rimmed.
void PaintSymbol(QPainter& Painter, TSymbol Symbol, const QRectF& Rect, const QColor& Fill,
                 const QColor& Rim);

// A skull: the death cell, the quotation picture and the Necropolis emblem.
void PaintSkull(QPainter& Painter, const QRectF& Rect, const QColor& Bone, const QColor& Ink);
