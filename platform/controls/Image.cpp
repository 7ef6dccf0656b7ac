/*
 * Draws a picture on a form, with one colour cut out of transparent bitmaps. SetPicture and
 * SetTransparent rebuild FShown through UpdateShown; painting only places and scales it, so a new
 * size or placing leaves the pixels alone. Placing counts in logical pixels, as the widget's own
 * width and height do.
 */
#include "platform/controls/Image.h"

#include "platform/system/AnsiString.h"

#include <QPainter>

#include <algorithm>

TImage::TImage(QWidget* Parent) : QWidget(Parent), TControl(static_cast<QWidget&>(*this)) {}

void TImage::SetPicture(const QImage& Picture, const std::string& Name, bool Bitmap) {
    // Set before the early return, because the same picture may come under another name.
    FPictureName = FromAnsi(Name);
    // A card filled again mostly gets the pictures it shows already, from the picture cache.
    if (Picture.cacheKey() == FPicture.cacheKey() && Bitmap == FBitmap)
        return;
    FPicture = Picture;
    FBitmap = Bitmap;
    UpdateShown();
}

void TImage::SetCenter(bool Center) {
    FCenter = Center;
    update();
}

void TImage::SetStretch(bool Stretch) {
    FStretch = Stretch;
    update();
}

void TImage::SetTransparent(bool Transparent) {
    FTransparent = Transparent;
    UpdateShown();
}

QSize LogicalSize(const QImage& Picture) {
    return Picture.deviceIndependentSize().toSize();
}

QImage WithoutBottomLeftColour(const QImage& Bitmap) {
    if (Bitmap.isNull())
        return Bitmap;
    // The conversion gives 32-bit pixels, which the cast to QRgb below relies on.
    QImage Shown = Bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb Key = Shown.pixel(0, Shown.height() - 1);
    for (int Y = 0; Y < Shown.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Shown.scanLine(Y));
        std::replace(Line, Line + Shown.width(), Key, qRgba(0, 0, 0, 0));
    }
    return Shown;
}

// Worked out once per picture, not on every paint.
void TImage::UpdateShown() {
    FShown = FTransparent && FBitmap ? WithoutBottomLeftColour(FPicture) : FPicture;
    update();
}

QRect TImage::PictureRect() const {
    if (FStretch)
        return rect();
    // A picture of 200 by 100 pixels with a device pixel ratio of 2 takes 100 by 50 here; centred
    // in a control 120 wide, it starts at x = 10.
    QRect Place(QPoint(0, 0), LogicalSize(FShown));
    if (FCenter)
        Place.moveTo((width() - Place.width()) / 2, (height() - Place.height()) / 2);
    return Place;
}

void TImage::paintEvent(QPaintEvent* /*Event*/) {
    if (FShown.isNull())
        return;
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Painter.drawImage(PictureRect(), FShown);
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoved(*Event);
}
