#include "tests/platform/Rendered.h"

#include "platform/controls/Image.h"

#include <gtest/gtest.h>

namespace {

// A 6 x 6 image on a white form, given a 2 x 2 red picture.
class Image : public testing::Test {
protected:
    Image() {
        Form.resize(6, 6);
        Form.setAutoFillBackground(true);
        Form.setPalette(QPalette(Qt::white));
        Picture.resize(6, 6);
        Picture.SetPicture(Plain({2, 2}, Qt::red), "redSquare_jpg");
    }

    QColor PixelAt(int X, int Y) { return Rendered(Form).pixelColor(X, Y); }

    QWidget Form;
    TImage& Picture = *new TImage(&Form);
};

TEST_F(Image, KeepsThePictureAndItsNameAsGiven) {
    EXPECT_EQ(Picture.PictureName(), "redSquare_jpg");
    EXPECT_EQ(Picture.Picture().size(), QSize(2, 2));
    EXPECT_EQ(TImage(&Form).PictureName(), "");
}

TEST_F(Image, DrawsThePictureFromTheTopLeftCornerAtItsOwnSize) {
    EXPECT_EQ(PixelAt(0, 0), Qt::red);
    EXPECT_EQ(PixelAt(1, 1), Qt::red);
    EXPECT_EQ(PixelAt(2, 2), Qt::white);
}

TEST_F(Image, CentresThePicture) {
    Picture.SetCenter(true);
    EXPECT_EQ(PixelAt(1, 1), Qt::white);
    EXPECT_EQ(PixelAt(2, 2), Qt::red);
    EXPECT_EQ(PixelAt(3, 3), Qt::red);
    EXPECT_EQ(PixelAt(4, 4), Qt::white);
}

TEST_F(Image, StretchesThePictureOverItself) {
    Picture.SetStretch(true);
    EXPECT_EQ(PixelAt(0, 0), Qt::red);
    EXPECT_EQ(PixelAt(5, 5), Qt::red);
}

// A marker bitmap shows the card around it where its bottom-left colour is; a JPEG picture is
// always drawn whole.
TEST_F(Image, ATransparentImageLeavesOutABitmapsBottomLeftColour) {
    QImage Marker = Plain({2, 2}, Qt::magenta);
    Marker.setPixelColor(1, 0, Qt::blue);
    Picture.SetTransparent(true);
    Picture.SetPicture(Marker, "HERO_LEVEL_1", true);
    EXPECT_EQ(PixelAt(0, 1), Qt::white);
    EXPECT_EQ(PixelAt(1, 0), Qt::blue);

    Picture.SetPicture(Marker, "marker_jpg");
    EXPECT_EQ(PixelAt(0, 1), Qt::magenta);

    Picture.SetPicture(Marker, "HERO_LEVEL_1", true);
    Picture.SetTransparent(false);
    EXPECT_EQ(PixelAt(0, 1), Qt::magenta);
}

// A picture of twice the pixels a side (device pixel ratio 2) takes the room of its original and
// is placed alike. Drawn at twice the pixels, it shows its own; at one and a half, they are
// blended rather than dropped.
TEST_F(Image, APictureOfTwiceThePixelsTakesTheRoomOfItsOriginal) {
    QImage Dense = Plain({4, 4}, Qt::red);
    Dense.setPixelColor(3, 3, Qt::blue);
    Dense.setDevicePixelRatio(2);
    Picture.SetCenter(true);
    Picture.SetPicture(Dense, "redSquare_jpg");
    EXPECT_EQ(LogicalSize(Picture.Picture()), QSize(2, 2));
    EXPECT_EQ(PixelAt(1, 1), Qt::white);
    EXPECT_EQ(PixelAt(2, 2), Qt::red);
    EXPECT_EQ(PixelAt(4, 4), Qt::white);

    const QImage Double = Rendered(Form, Qt::white, 2);
    EXPECT_EQ(Double.pixelColor(3, 3), Qt::white);
    EXPECT_EQ(Double.pixelColor(4, 4), Qt::red);
    EXPECT_EQ(Double.pixelColor(7, 7), Qt::blue);
    EXPECT_EQ(Double.pixelColor(8, 8), Qt::white);

    const QColor Blend = Rendered(Form, Qt::white, 1.5).pixelColor(5, 5);
    EXPECT_GT(Blend.red(), 0);
    EXPECT_GT(Blend.blue(), 0);
}

// The bottom-left colour of a bitmap of twice the pixels is left out all the same.
TEST_F(Image, ATransparentImageLeavesOutTheBottomLeftColourOfADenseBitmap) {
    QImage Marker = Plain({4, 4}, Qt::magenta);
    Marker.setPixelColor(2, 0, Qt::blue);
    Marker.setDevicePixelRatio(2);
    Picture.SetTransparent(true);
    Picture.SetPicture(Marker, "HERO_LEVEL_1", true);
    const QImage Double = Rendered(Form, Qt::white, 2);
    EXPECT_EQ(Double.pixelColor(0, 3), Qt::white);
    EXPECT_EQ(Double.pixelColor(3, 0), Qt::white);
    EXPECT_EQ(Double.pixelColor(2, 0), Qt::blue);
}

} // namespace
