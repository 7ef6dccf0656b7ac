#pragma once

#include "QtPrinters.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// What Widget paints, its children included, over Background.
inline QImage Rendered(QWidget& Widget, const QColor& Background = Qt::white) {
    QImage Target(Widget.size(), QImage::Format_RGB32);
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
