/*
 * Checks what ReadJpegFrame learns from a file's markers: the picture's size, the number of scans
 * and whether the end marker is reached. A table of small files, most of them built from one noise
 * picture and then cut or altered, is compared field by field with the expected frame. Two further
 * tests cut whole files at every length and compare the program's own JPEG resources with the size
 * Qt decodes.
 */
#include "platform/system/JpegFrame.h"

#include "platform/system/Resources.h"
#include "tests/platform/JpegClaim.h"
#include "tests/platform/JpegScans.h"
#include "tests/platform/QtPrinters.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

// A JPEG file of 40 x 30 pixels of noise, so that its scan holds stuffed 0xFF bytes.
QByteArray NoiseJpeg(bool Progressive = false) {
    QImage Picture(40, 30, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same picture, on every run.
    QRandomGenerator Random(11);
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Picture.setPixel(X, Y, Random.generate());
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "JPG");
    Writer.setProgressiveScanWrite(Progressive);
    Writer.write(Picture);
    return Bytes;
}

struct TFrameCase {
    const char* Name;
    // A function rather than the bytes themselves, so that a file is built when its test runs and
    // not when the cases are registered.
    QByteArray (*Bytes)();
    // Without a value, the bytes must be refused altogether; an empty frame instead means a JPEG
    // that was begun but whose size was not reached.
    std::optional<TJpegFrame> Want;
};

void PrintTo(const TFrameCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class JpegFrame : public testing::TestWithParam<TFrameCase> {};

TEST_P(JpegFrame, IsReadFromTheMarkers) {
    const std::optional<TJpegFrame> Have = ReadJpegFrame(GetParam().Bytes());
    const std::optional<TJpegFrame>& Want = GetParam().Want;
    ASSERT_EQ(Have.has_value(), Want.has_value());
    // Both are empty here, as the assertion above has made sure, so there is no frame to compare.
    if (!Want)
        return;
    EXPECT_EQ(Have->Size, Want->Size);
    EXPECT_EQ(Have->Complete, Want->Complete);
    EXPECT_EQ(Have->Scans, Want->Scans);
}

// The repeated last scan brings 10 + 990 = 1000 scans. The cut at 12 bytes falls inside the first
// segment, before the frame header, so the size stays unset. Of the two short byte strings at the
// end, the first gives a segment length of 1, though the length counts its own two bytes; the
// second gives 5, which leaves three bytes: the precision and the height, but no width.
INSTANTIATE_TEST_SUITE_P(
    Files, JpegFrame,
    testing::Values(
        TFrameCase{"Baseline", [] { return NoiseJpeg(); }, TJpegFrame{{40, 30}, true, 1}},
        TFrameCase{"Progressive", [] { return NoiseJpeg(true); }, TJpegFrame{{40, 30}, true, 10}},
        TFrameCase{"ProgressiveWithItsLastScanRepeated",
                   [] { return WithLastScanRepeated(NoiseJpeg(true), 990); },
                   TJpegFrame{{40, 30}, true, 1000}},
        // The decoder skips stray bytes and extra 0xFF between segments; so does the walk.
        TFrameCase{"StrayAndFillBytesBetweenSegments",
                   [] { return NoiseJpeg().insert(2, "\x12\x34\xFF\xFF"); },
                   TJpegFrame{{40, 30}, true, 1}},
        TFrameCase{"RestartMarkerInTheScan",
                   [] {
                       QByteArray Bytes = NoiseJpeg();
                       // The end marker takes the last two bytes, so the restart marker lands at
                       // the end of the scan data, where it must neither end the walk nor count as
                       // another scan.
                       return Bytes.insert(Bytes.size() - 2, "\xFF\xD0");
                   },
                   TJpegFrame{{40, 30}, true, 1}},
        TFrameCase{"ClaimsThirtyThousandPixelsSquare",
                   [] { return Claiming(NoiseJpeg(), 30000, 30000); },
                   TJpegFrame{{30000, 30000}, true, 1}},
        TFrameCase{"CutBeforeItsEndMarker", [] { return NoiseJpeg().chopped(2); },
                   TJpegFrame{{40, 30}, false, 1}},
        TFrameCase{"CutInItsFirstSegment", [] { return NoiseJpeg().left(12); }, TJpegFrame{}},
        TFrameCase{"StartAndEndOnly", [] { return QByteArray("\xFF\xD8\xFF\xD9"); },
                   TJpegFrame{{}, true}},
        TFrameCase{"Empty", [] { return QByteArray(); }, std::nullopt},
        TFrameCase{"Text", [] { return QByteArray("no picture at all"); }, std::nullopt},
        TFrameCase{"Png",
                   [] {
                       QByteArray Bytes;
                       QBuffer Buffer(&Bytes);
                       Buffer.open(QIODevice::WriteOnly);
                       QImage(4, 4, QImage::Format_RGB32).save(&Buffer, "PNG");
                       return Bytes;
                   },
                   std::nullopt},
        TFrameCase{"SegmentShorterThanItsLength",
                   [] { return QByteArray("\xFF\xD8\xFF\xE0\x00\x01", 6); }, std::nullopt},
        TFrameCase{"FrameHeaderWithoutItsSize",
                   [] { return QByteArray("\xFF\xD8\xFF\xC0\x00\x05\x08\x00\x10", 9); },
                   std::nullopt}),
    [](const testing::TestParamInfo<TFrameCase>& Info) { return std::string(Info.param.Name); });

// Wherever a file is cut, the walk never takes it for complete.
TEST(JpegFrameCutShort, IsNeverComplete) {
    // The longest cut lacks just the last byte, so it ends in the 0xFF of the end marker, which
    // must not be enough.
    for (const QByteArray& Whole : {NoiseJpeg(), NoiseJpeg(true)})
        for (qsizetype Length = 0; Length < Whole.size(); ++Length) {
            const std::optional<TJpegFrame> Frame = ReadJpegFrame(Whole.left(Length));
            EXPECT_FALSE(Frame && Frame->Complete) << Length << " of " << Whole.size() << " bytes";
        }
}

// Every JPEG picture the program carries, as the decoder sees it.
TEST(JpegFrameOfResources, IsCompleteWithTheDecodedSize) {
    int Pictures = 0;
    for (const TResourceName& Resource : EnumResourceNames()) {
        if (Resource.Kind != RT_RCDATA || !Resource.Name.ends_with("_JPG"))
            continue;
        const QByteArray Bytes = LoadResourceBytes(Resource.Name, Resource.Kind);
        const std::optional<TJpegFrame> Frame = ReadJpegFrame(Bytes);
        ASSERT_TRUE(Frame) << Resource.Name;
        EXPECT_TRUE(Frame->Complete) << Resource.Name;
        EXPECT_EQ(Frame->Size, QImage::fromData(Bytes, "JPG").size()) << Resource.Name;
        ++Pictures;
    }
    // Without this, the test would pass with nothing checked if no resource matched the filter.
    EXPECT_GT(Pictures, 0);
}

} // namespace
