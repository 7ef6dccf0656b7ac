/*
 * Shows a picture on a widget. Setters that affect the pixels rebuild a prepared copy in
 * UpdateShown, while those that affect only the placing just ask for a repaint. Painting draws the
 * prepared copy into the rectangle that PictureRect works out at that moment, so a resized control
 * needs no new copy.
 */
#include "platform/Image.h"

#include "platform/AnsiString.h"

#include <QPainter>

TImage::TImage(QWidget* Parent) : QWidget(Parent), TControl(static_cast<QWidget&>(*this)) {}

void TImage::SetPicture(const QImage& Picture, const std::string& Name, bool Bitmap) {
    FPicture = Picture;
    FPictureName = FromAnsi(Name);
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

// Worked out once per picture, not on every paint.
void TImage::UpdateShown() {
    FShown = FPicture;
    if (FTransparent && FBitmap && !FPicture.isNull()) {
        FShown = FPicture.convertToFormat(QImage::Format_ARGB32);
        // Read before the loop, which clears this very pixel too; the null check above keeps
        // height() - 1 from becoming -1.
        const QRgb Key = FShown.pixel(0, FShown.height() - 1);
        for (int Y = 0; Y < FShown.height(); ++Y)
            for (int X = 0; X < FShown.width(); ++X)
                if (FShown.pixel(X, Y) == Key)
                    FShown.setPixel(X, Y, qRgba(0, 0, 0, 0));
    }
    update();
}

QRect TImage::PictureRect() const {
    if (FStretch)
        return rect();
    QRect Place(QPoint(0, 0), FShown.size());
    if (FCenter)
        Place.moveTo((width() - Place.width()) / 2, (height() - Place.height()) / 2);
    return Place;
}

void TImage::paintEvent(QPaintEvent* /*Event*/) {
    if (FShown.isNull())
        return;
    QPainter Painter(this);
    Painter.drawImage(PictureRect(), FShown);
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoved(*Event);
}
