#include "platform/system/JpegDecode.h"

#include "tests/platform/JpegScans.h"
#include "tests/platform/QtPrinters.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// A picture with every colour channel running its own way, so that a channel taken for another
// shows.
QImage Colours() {
    QImage Picture(48, 32, QImage::Format_RGB32);
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Picture.setPixel(X, Y, qRgb(X * 5, Y * 8, 255 - X * 3));
    return Picture;
}

QByteArray JpegOf(const QImage& Picture) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter(&Buffer, "JPG").write(Picture);
    return Bytes;
}

// Picture as a CMYK JPEG file with inverted inks, as Adobe's programs write them, which Qt's
// writer does not make.
QByteArray CmykJpegOf(const QImage& Picture) {
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_compress(&Info);
    unsigned char* Out = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Out, &Size);
    Info.image_width = Picture.width();
    Info.image_height = Picture.height();
    Info.input_components = 4;
    Info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&Info);
    jpeg_start_compress(&Info, TRUE);
    std::vector<JSAMPLE> Row(4 * Picture.width());
    for (int Y = 0; Y < Picture.height(); ++Y) {
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb Pixel = Picture.pixel(X, Y);
            const int White = std::max({qRed(Pixel), qGreen(Pixel), qBlue(Pixel)});
            const auto Share = [White](int Channel) {
                return JSAMPLE(White ? Channel * 255 / White : 0);
            };
            Row[4 * X] = Share(qRed(Pixel));
            Row[4 * X + 1] = Share(qGreen(Pixel));
            Row[4 * X + 2] = Share(qBlue(Pixel));
            Row[4 * X + 3] = JSAMPLE(White);
        }
        JSAMPROW Rows[] = {Row.data()};
        jpeg_write_scanlines(&Info, Rows, 1);
    }
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);
    const QByteArray Bytes(reinterpret_cast<const char*>(Out), static_cast<qsizetype>(Size));
    std::free(Out);
    return Bytes;
}

// Bytes with an Exif segment after the start-of-image marker, whose one entry gives the
// picture's orientation: a little-endian TIFF header and a directory of one short value.
QByteArray WithExifOrientation(QByteArray Bytes, char Orientation) {
    const QByteArray Tiff = QByteArray("II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 18) +
                            Orientation + QByteArray(7, '\0');
    const QByteArray Payload = QByteArray("Exif\0\0", 6) + Tiff;
    const char Length[] = {0, char(Payload.size() + 2)};
    return Bytes.insert(2, QByteArray("\xFF\xE1", 2) + QByteArray(Length, 2) + Payload);
}

struct TDecodeCase {
    const char* Name;
    QByteArray (*Bytes)();
};

void PrintTo(const TDecodeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class JpegDecode : public testing::TestWithParam<TDecodeCase> {};

// The same pixels as Qt's JPEG reader gives, which decodes with the same library, for every kind
// of file a player's photograph may be.
TEST_P(JpegDecode, GivesThePixelsQtsReaderGives) {
    const QByteArray Bytes = GetParam().Bytes();
    const QImage Decoded = DecodeJpeg(Bytes, 100, {});
    ASSERT_FALSE(Decoded.isNull());
    EXPECT_EQ(Decoded, QImage::fromData(Bytes, "JPG").convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegDecode,
    testing::Values(
        TDecodeCase{"Baseline", [] { return JpegOf(Colours()); }},
        TDecodeCase{"Progressive", [] { return ProgressiveJpeg(Colours()); }},
        TDecodeCase{"Grey",
                    [] { return JpegOf(Colours().convertToFormat(QImage::Format_Grayscale8)); }},
        TDecodeCase{"Cmyk", [] { return CmykJpegOf(Colours()); }},
        // Exif's orientation 7, mirrored and turned a quarter, which the reader leaves alone.
        TDecodeCase{"WithAnExifOrientation",
                    [] { return WithExifOrientation(JpegOf(Colours()), 7); }},
        // The decoder fills what is missing, as Qt's reader does.
        TDecodeCase{"CutShort", [] { return JpegOf(Colours()).chopped(40); }}),
    [](const testing::TestParamInfo<TDecodeCase>& Info) { return std::string(Info.param.Name); });

TEST(JpegDecodeRefuses, MoreScansThanAllowed) {
    const QByteArray TenScans = ProgressiveJpeg(Colours());
    EXPECT_FALSE(DecodeJpeg(TenScans, 10, {}).isNull());
    EXPECT_TRUE(DecodeJpeg(WithLastScanRepeated(TenScans, 1), 10, {}).isNull());
}

TEST(JpegDecodeRefuses, WhatIsNoJpegPicture) {
    for (const QByteArray& Bytes :
         {QByteArray(), QByteArray("no picture"), JpegOf(Colours()).left(100)})
        EXPECT_TRUE(DecodeJpeg(Bytes, 100, {}).isNull()) << Bytes.size();
}

// A decode asked to stop gives up at its first look, with nothing to show.
TEST(JpegDecodeStopped, GivesNoPicture) {
    std::stop_source Stop;
    Stop.request_stop();
    EXPECT_TRUE(DecodeJpeg(JpegOf(Colours()), 100, Stop.get_token()).isNull());
}

} // namespace
