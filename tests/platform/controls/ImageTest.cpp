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

} // namespace
