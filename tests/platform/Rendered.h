#pragma once

#include "QtPrinters.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdlib>

// What Widget paints, its children included, over Background, at Scale pixels a side to each of
// its own (as a picture of that device pixel ratio).
inline QImage Rendered(QWidget& Widget, const QColor& Background = Qt::white, double Scale = 1) {
    QImage Target((QSizeF(Widget.size()) * Scale).toSize(), QImage::Format_RGB32);
    Target.setDevicePixelRatio(Scale);
    Target.fill(Background);
    Widget.render(&Target, QPoint(), QRegion(), QWidget::DrawChildren);
    return Target;
}

// A picture of Size in one colour.
inline QImage Plain(const QSize& Size, const QColor& Colour) {
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Colour);
    return Picture;
}

// Picture at half its pixels a side, each pixel the mean of the four it stands for.
inline QImage Halved(const QImage& Picture) {
    const QImage Source = Picture.convertToFormat(QImage::Format_RGB32);
    QImage Half(Source.size() / 2, QImage::Format_RGB32);
    for (int Y = 0; Y < Half.height(); ++Y)
        for (int X = 0; X < Half.width(); ++X) {
            int Sums[3] = {};
            for (const QPoint Corner : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb Pixel = Source.pixel(2 * X + Corner.x(), 2 * Y + Corner.y());
                Sums[0] += qRed(Pixel);
                Sums[1] += qGreen(Pixel);
                Sums[2] += qBlue(Pixel);
            }
            Half.setPixel(X, Y, qRgb((Sums[0] + 2) / 4, (Sums[1] + 2) / 4, (Sums[2] + 2) / 4));
        }
    return Half;
}

// How far apart two pictures of as many pixels are: the mean difference of their colour
// channels, from 0 to 255.
inline double MeanDifference(const QImage& A, const QImage& B) {
    double Sum = 0;
    for (int Y = 0; Y < A.height(); ++Y)
        for (int X = 0; X < A.width(); ++X) {
            const QRgb P = A.pixel(X, Y);
            const QRgb Q = B.pixel(X, Y);
            Sum += std::abs(qRed(P) - qRed(Q)) + std::abs(qGreen(P) - qGreen(Q)) +
                   std::abs(qBlue(P) - qBlue(Q));
        }
    return Sum / (3.0 * A.width() * A.height());
}

// How far Picture is from itself one pixel over, right and down: what a copy of it out of place
// by a pixel differs by, and the more the sharper its edges and the finer its lines.
inline double OnePixelOver(const QImage& Picture) {
    const QRect Rest(0, 0, Picture.width() - 1, Picture.height() - 1);
    return MeanDifference(Picture.copy(Rest), Picture.copy(Rest.translated(1, 1)));
}
