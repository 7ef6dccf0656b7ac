#pragma once

#include "platform/controls/Control.h"

#include <QImage>
#include <QWidget>

#include <string>

// The room Picture takes on a form: its pixels over its device pixel ratio, so that a picture of
// twice the pixels a side takes the room of its original.
QSize LogicalSize(const QImage& Picture);

// Bitmap with every pixel of its bottom-left pixel's colour see-through, as transparent bitmaps
// are drawn.
QImage WithoutBottomLeftColour(const QImage& Bitmap);

// A picture on a form, drawn at its own logical size from the top-left corner, centred, or
// stretched over the control, resampled smoothly where its pixels do not meet the screen's one to
// one. Nothing of the control outside the picture is painted. A transparent image leaves out the
// bottom-left colour of a bitmap picture, so that the card shows through around a marker; JPEG
// pictures are always drawn whole.
class TImage : public QWidget, public TControl {
    Q_OBJECT

public:
    explicit TImage(QWidget* Parent = nullptr);

    // Name is kept exactly as given ("redCircle_jpg", "pics/R003.jpg"), for whoever inspects the
    // control; Bitmap says the picture came from a bitmap rather than a JPEG.
    void SetPicture(const QImage& Picture, const std::string& Name, bool Bitmap = false);
    const QImage& Picture() const { return FPicture; }
    QString PictureName() const override { return FPictureName; }

    void SetCenter(bool Center);
    bool Center() const { return FCenter; }
    void SetStretch(bool Stretch);
    bool Stretch() const { return FStretch; }
    void SetTransparent(bool Transparent);
    bool Transparent() const { return FTransparent; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    void UpdateShown();
    QRect PictureRect() const;

    QImage FPicture;
    QImage FShown; // the picture as painted, with its transparent colour left out
    QString FPictureName;
    bool FBitmap = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
};
