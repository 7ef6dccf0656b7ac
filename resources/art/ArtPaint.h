#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The painting vocabulary every picture shares: one parchment, one ink, one gold, the same
// bevels and lettering, so that the pictures read as one set.

namespace ArtColour {
inline const QColor Ink(46, 32, 20);
inline const QColor Parchment(238, 226, 194);
inline const QColor ParchmentDark(196, 170, 122);
inline const QColor Gold(214, 170, 58);
inline const QColor GoldDark(132, 94, 24);
inline const QColor Leather(92, 56, 34);
inline const QColor Bone(240, 234, 214);
} // namespace ArtColour

// Seeds the process's generator from a text, so a picture depends on its name only.
void SeedFrom(const QString& Text);
// A number drawn from Low to High, both included.
int RandomIn(int Low, int High);
// A fraction drawn from 0 to 1.
double RandomUnit();

// Every picture is painted in units, the pixels of the card at its own size. The drawing density
// is how many pixels a side a unit takes: 1 for the card at its own size, 2 for a card drawn
// larger. 1 until set.
void SetDrawingDensity(int Density);
int DrawingDensity();

// A fresh picture Width x Height units in size, at the drawing density, filled with one colour.
QImage NewPicture(int Width, int Height, const QColor& Fill);
// A painter on Picture with smooth edges, painting in units.
void StartPainter(QPainter& Painter, QImage& Picture);
// The whole of Picture, in units.
QRectF FullRect(const QImage& Picture);

// A pen with round ends and corners, for outlines and strokes.
QPen RoundPen(const QColor& Colour, double Width);
// RoundPen in ink.
QPen InkPen(double Width);

// The open path through Points, in order.
QPainterPath Polyline(const QPolygonF& Points);
// The same path closed back to its first point.
QPainterPath Polygon(const QPolygonF& Points);

QColor Shade(const QColor& Colour, double Factor);
QColor Mix(const QColor& A, const QColor& B, double AmountOfB);

// A plain parchment tile with a thin ink border: the ground of blank dial cells and tiles.
void PaintParchmentTile(QPainter& Painter, const QRectF& Rect);
// Raised edges: light on the top and left, dark on the bottom and right.
void PaintBevel(QPainter& Painter, const QRectF& Rect, const QColor& Base, double Width);
// A leather tile with a gold edge, the ground of the table headers.
void PaintHeaderTile(QPainter& Painter, const QRectF& Rect);

QFont ArtFont(int PixelSize, bool Bold);
// Text with a dark rim, readable on any background.
void PaintOutlinedText(QPainter& Painter, const QRectF& Rect, const QString& Text, int PixelSize,
                       const QColor& Fill, const QColor& Rim, Qt::Alignment Alignment);
