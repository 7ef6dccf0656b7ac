/*
 * Turns a symbol into an outline and the outline into paint. SymbolPath picks the builder, whose
 * points lie between 0 and 1 with Y growing downwards; PaintSymbol maps that path onto the
 * caller's rectangle and strokes it afterwards, so the rim is not stretched with the shape.
 * PaintSkull scales its points itself, because it layers several shapes in two colours. Both leave
 * the painter with the pen and brush they set last.
 */
#include "ArtSymbols.h"

#include "ArtPaint.h"

#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

QPainterPath BootPath() {
    QPainterPath Path;
    Path.moveTo(0.28, 0.06);
    Path.lineTo(0.62, 0.06);
    Path.lineTo(0.62, 0.52);
    Path.cubicTo(0.72, 0.56, 0.94, 0.60, 0.95, 0.76);
    Path.lineTo(0.95, 0.90);
    Path.lineTo(0.16, 0.90);
    Path.lineTo(0.16, 0.72);
    Path.cubicTo(0.24, 0.66, 0.28, 0.58, 0.28, 0.50);
    Path.closeSubpath();
    // Cuff and heel read best as cut-outs on so few pixels.
    QPainterPath Cuff;
    Cuff.addRect(0.28, 0.18, 0.34, 0.05);
    QPainterPath Sole;
    Sole.addRect(0.16, 0.80, 0.79, 0.04);
    // Both strips span the full width of the boot where they lie, so the result is three separate
    // pieces with the background showing between them.
    return Path.subtracted(Cuff).subtracted(Sole);
}

QPainterPath SwordPath() {
    QPainterPath Path = Polygon(
        {{0.50, 0.02}, {0.57, 0.14}, {0.57, 0.64}, {0.50, 0.64}, {0.43, 0.64}, {0.43, 0.14}});
    Path.addRect(0.24, 0.64, 0.52, 0.08);
    Path.addRect(0.455, 0.72, 0.09, 0.16);
    Path.addEllipse(QPointF(0.50, 0.92), 0.07, 0.06);
    QTransform Turn;
    // The calls act on points in reverse order: the centre moves to the origin, the shape turns 40
    // degrees clockwise, then it moves back. The upright blade thus leans right.
    Turn.translate(0.5, 0.5);
    Turn.rotate(40);
    Turn.translate(-0.5, -0.5);
    // Merges blade, guard, grip and pommel into one outline. Otherwise the rim would be stroked
    // along the inner seams, and the overlap of grip and pommel would drop out under odd-even
    // filling.
    return Turn.map(Path.simplified());
}

QPainterPath ShieldPath() {
    QPainterPath Path;
    Path.moveTo(0.14, 0.08);
    Path.quadTo(0.50, 0.16, 0.86, 0.08);
    Path.lineTo(0.86, 0.46);
    Path.quadTo(0.82, 0.80, 0.50, 0.96);
    Path.quadTo(0.18, 0.80, 0.14, 0.46);
    Path.closeSubpath();
    // A cross cut into the face, so that the shape is a shield and not a badge.
    QPainterPath Cross;
    Cross.addRect(0.46, 0.22, 0.08, 0.56);
    Cross.addRect(0.28, 0.38, 0.44, 0.08);
    // The bars overlap, and with odd-even filling their crossing would count as outside the cross
    // and stay behind as an island; simplified joins them first.
    return Path.subtracted(Cross.simplified());
}

QPainterPath BurstPath() {
    constexpr int Points = 9;
    QPolygonF Corners;
    for (int I = 0; I < Points * 2; ++I) {
        // Corners are 20 degrees apart, starting straight up.
        const double Angle = std::numbers::pi * I / Points - std::numbers::pi / 2;
        // Uneven rays make an explosion rather than a star.
        const double Radius = I % 2 == 0 ? (I % 4 == 0 ? 0.49 : 0.40) : 0.19;
        // Even corners are tips and odd ones valleys at 0.19. Tips alternate between 0.49 and
        // 0.40; as there are nine, the last and the first are both long.
        Corners.append(QPointF(0.5 + Radius * std::cos(Angle), 0.52 + Radius * std::sin(Angle)));
    }
    return Polygon(Corners);
}

} // namespace

QPainterPath SymbolPath(TSymbol Symbol) {
    switch (Symbol) {
    case TSymbol::Boot:
        return BootPath();
    case TSymbol::Sword:
        return SwordPath();
    case TSymbol::Shield:
        return ShieldPath();
    case TSymbol::Burst:
        return BurstPath();
    }
    // Reached only by a value outside the enumeration; the empty path then paints nothing.
    return {};
}

void PaintSymbol(QPainter& Painter, TSymbol Symbol, const QRectF& Rect, const QColor& Fill,
                 const QColor& Rim) {
    QTransform Fit;
    // Scaling applies to a point before the shift: in a 28 x 28 Rect at (10, 20), the point (0.5,
    // 0.5) lands on (24, 34).
    Fit.translate(Rect.left(), Rect.top());
    Fit.scale(Rect.width(), Rect.height());
    const QPainterPath Path = Fit.map(SymbolPath(Symbol));
    // Half the rim lies outside the shape: with a width of 28 the pen is 2, so 1 extends beyond
    // the outline.
    Painter.setPen(RoundPen(Rim, Rect.width() / 14));
    Painter.setBrush(Fill);
    Painter.drawPath(Path);
}

void PaintSkull(QPainter& Painter, const QRectF& Rect, const QColor& Bone, const QColor& Ink) {
    const double W = Rect.width();
    const double H = Rect.height();
    auto At = [&](double X, double Y) { return QPointF(Rect.left() + X * W, Rect.top() + Y * H); };
    QPainterPath Head;
    Head.addEllipse(QRectF(At(0.14, 0.06), At(0.86, 0.70)));
    Head.addRoundedRect(QRectF(At(0.30, 0.55), At(0.70, 0.92)), W * 0.08, H * 0.08);
    Painter.setPen(QPen(Ink, W / 16));
    Painter.setBrush(Bone);
    // Cranium and jaw overlap between 0.55 and 0.70 of the height; united, they show no line where
    // they join.
    Painter.drawPath(Head.simplified());
    Painter.setPen(Qt::NoPen);
    Painter.setBrush(Ink);
    Painter.drawEllipse(QRectF(At(0.24, 0.32), At(0.46, 0.54)));
    Painter.drawEllipse(QRectF(At(0.54, 0.32), At(0.76, 0.54)));
    Painter.drawPath(Polygon({At(0.50, 0.56), At(0.44, 0.68), At(0.56, 0.68)}));
    Painter.setPen(QPen(Ink, W / 24));
    for (const double X : {0.40, 0.50, 0.60})
        Painter.drawLine(At(X, 0.76), At(X, 0.90));
}
