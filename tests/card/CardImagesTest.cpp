#include "card/CardImages.h"

#include "card/PlayerPhotographs.h"
#include "data/Exceptions.h"
#include "data/FigureDef.h"
#include "data/XmlTree.h"
#include "platform/controls/Image.h"
#include "tests/data/CurrentFolder.h"
#include "tests/data/TempFolder.h"
#include "tests/platform/JpegClaim.h"
#include "tests/platform/JpegScans.h"
#include "tests/platform/QtPrinters.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

IFigurePtr FigureFrom(const std::string& EntryText) {
    const auto Document = ParseXmlText(EntryText);
    return NewFigure(FirstChild(Document->Node()));
}

// A picture of Size, a line of colours across a plain ground.
QImage Pattern(QSize Size) {
    QImage Picture(Size, QImage::Format_RGB32);
    Picture.fill(Qt::darkCyan);
    for (int X = 0; X < Size.width(); ++X)
        Picture.setPixel(X, X % Size.height(), qRgb(X * 37 % 256, X * 11 % 256, 0));
    return Picture;
}

// The bytes of a picture of Size in Format.
std::string PictureOf(QSize Size, const char* Format) {
    const QImage Picture = Pattern(Size);
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    Picture.save(&Buffer, Format);
    return Bytes.toStdString();
}

// The bytes of a JPEG file of a picture of Size.
std::string JpegOf(QSize Size) {
    return PictureOf(Size, "JPG");
}

// A JPEG file whose frame header says Width x Height, over the data of a small picture.
std::string JpegClaiming(int Width, int Height) {
    return Claiming(QByteArray::fromStdString(JpegOf({40, 30})), Width, Height).toStdString();
}

TEST(ResourcePictures, AreDecodedByName) {
    QImage Picture;
    EXPECT_TRUE(LoadResourceGraphic(Picture, "blank_jpg"));
    EXPECT_EQ(Picture.size(), QSize(28, 28));
    EXPECT_TRUE(LoadResourceBitmap(Picture, "Hero_Level_3"));
    EXPECT_EQ(Picture.size(), QSize(20, 20));
    // The arc diagrams are bitmap resources, found all the same.
    EXPECT_TRUE(LoadResourceBitmap(Picture, "90base_bmp"));
    EXPECT_EQ(Picture.size(), QSize(65, 65));
}

// A missing picture, JPEG or bitmap, is no error: the 5 x 5 substitute stands in.
TEST(ResourcePictures, AMissingOneGetsTheSubstitute) {
    QImage Picture;
    EXPECT_FALSE(LoadResourceGraphic(Picture, "nosuchpicture_jpg"));
    EXPECT_EQ(Picture.size(), QSize(5, 5));
    Picture = QImage();
    EXPECT_FALSE(LoadResourceBitmap(Picture, "HERO_LEVEL_9"));
    EXPECT_EQ(Picture.size(), QSize(5, 5));
}

// Each picture is decoded once a process and density: every card shows the same pixels.
TEST(ResourcePictures, AreDecodedOnceAndShared) {
    QImage First;
    QImage Again;
    LoadResourceGraphic(First, "blank_jpg");
    LoadResourceGraphic(Again, "BLANK_JPG");
    EXPECT_EQ(Again.cacheKey(), First.cacheKey());

    UsePictureScale(2);
    LoadResourceGraphic(Again, "blank_jpg");
    EXPECT_NE(Again.cacheKey(), First.cacheKey());
    EXPECT_EQ(Again.devicePixelRatio(), 2);
    UsePictureScale(1);
    LoadResourceGraphic(Again, "blank_jpg");
    EXPECT_EQ(Again.cacheKey(), First.cacheKey());

    ForgetDecodedPictures();
    LoadResourceGraphic(Again, "blank_jpg");
    EXPECT_NE(Again.cacheKey(), First.cacheKey());
    EXPECT_EQ(Again, First);
}

// Cards of both densities drawn in turn, on monitors of two scales: the pictures of either stay
// decoded while the other's are taken. A part of the background takes more than the pictures of
// the card's own size may keep alone.
TEST(ResourcePictures, StayDecodedForCardsOfBothDensitiesInTurn) {
    const QSize Part(506, 400);
    TImage Dense;
    TImage Plain;
    TImage Again;
    UsePictureScale(2);
    LoadImageResourcePart(Dense, "RVBG1_JPG", Part);
    UsePictureScale(1);
    LoadImageResourcePart(Plain, "RVBG1_JPG", Part);
    UsePictureScale(2);
    LoadImageResourcePart(Again, "RVBG1_JPG", Part);
    EXPECT_EQ(Again.Picture().cacheKey(), Dense.Picture().cacheKey());
    UsePictureScale(1);
    LoadImageResourcePart(Again, "RVBG1_JPG", Part);
    EXPECT_EQ(Again.Picture().cacheKey(), Plain.Picture().cacheKey());
}

// A control that never shows more than a part of a large picture keeps only that part, with the
// pixels of the whole picture, at either density.
TEST(ResourcePictures, APartIsTheWholePicturesCorner) {
    for (const int Density : {1, 2}) {
        UsePictureScale(Density);
        QImage Whole;
        LoadResourceGraphic(Whole, "RVBG1_JPG");
        TImage Image;
        EXPECT_TRUE(LoadImageResourcePart(Image, "RVBG1_JPG", {506, 2000}));
        const QSize Kept(506, LogicalSize(Whole).height());
        EXPECT_EQ(Image.size(), Kept) << Density;
        EXPECT_EQ(Image.Picture(), Whole.copy(QRect(QPoint(0, 0), Kept * Density))) << Density;
        EXPECT_EQ(Image.Picture().devicePixelRatio(), Density);
    }
    UsePictureScale(1);
    TImage Missing;
    EXPECT_FALSE(LoadImageResourcePart(Missing, "nosuchpicture_jpg", {506, 2000}));
    EXPECT_EQ(Missing.size(), QSize(5, 5));
}

// An image control on a form, shown or hidden as the case needs.
class ImageControl : public testing::Test {
protected:
    QWidget Form;
    TImage& Image = *new TImage(&Form);
};

TEST_F(ImageControl, TakesAPicturesSizeAndIsShown) {
    const struct {
        const char* Name;
        bool AsBitmap;
        QSize Size;
    } Cases[] = {{"blank_jpg", false, {28, 28}},
                 {"WideBlank_Jpg", false, {56, 28}},
                 {"HERO_LEVEL_1", true, {20, 20}}};
    for (const auto& Case : Cases) {
        Image.hide();
        EXPECT_TRUE(LoadImageResource(Image, Case.Name, Case.AsBitmap)) << Case.Name;
        EXPECT_EQ(Image.size(), Case.Size) << Case.Name;
        EXPECT_FALSE(Image.isHidden()) << Case.Name;
        EXPECT_EQ(Image.PictureName(), Case.Name);
    }
}

TEST_F(ImageControl, IsHiddenWithTheSubstituteWhenThePictureIsMissing) {
    for (const bool AsBitmap : {false, true}) {
        Image.show();
        EXPECT_FALSE(LoadImageResource(Image, "nosuchpicture_jpg", AsBitmap));
        EXPECT_EQ(Image.size(), QSize(5, 5));
        EXPECT_TRUE(Image.isHidden());
    }
}

TEST_F(ImageControl, ShowInFrontRaisesOnlyWhenShowing) {
    auto& Other = *new TImage(&Form);
    ShowInFront(Image, true);
    EXPECT_FALSE(Image.isHidden());
    EXPECT_EQ(Form.children().last(), &Image);
    ShowInFront(Other, false);
    EXPECT_TRUE(Other.isHidden());
    EXPECT_EQ(Form.children().last(), &Image);
}

// A figure's photograph, looked for in a pics folder below a current directory of the test's own.
class FigurePicture : public ImageControl {
protected:
    // Loads the figure's photograph as a tool does, waiting for a file's to be decoded.
    void Load(const std::string& Entry) {
        const IFigurePtr Figure = FigureFrom(Entry);
        if (LoadFigurePicture(Image, *Figure, Photographs).isEmpty())
            return;
        Photographs.Wait();
        LoadFigurePicture(Image, *Figure, Photographs);
    }

    TTempFolder Folder;
    TCurrentFolder Current{Folder.Folder()};
    TPlayerPhotographs Photographs;
};

TEST_F(FigurePicture, ComesFromTheResourceOfItsNumber) {
    Load(R"(<fig num="R003"/>)");
    EXPECT_EQ(Image.PictureName(), "R003_jpg");
    EXPECT_FALSE(Image.isHidden());
    EXPECT_EQ(Image.size(), LogicalSize(Image.Picture()));
}

// The file replaces the resource and leaves the control's size and visibility alone.
TEST_F(FigurePicture, AFileInThePicsFolderComesFirst) {
    Folder.Write("pics/R003.jpg", JpegOf({40, 30}));
    Image.setGeometry(24, 72, 153, 153);
    Image.hide();
    Load(R"(<fig num="R003"/>)");
    EXPECT_EQ(Image.PictureName(), "pics/R003.jpg");
    EXPECT_EQ(Image.Picture().size(), QSize(40, 30));
    EXPECT_EQ(Image.geometry(), QRect(24, 72, 153, 153));
    EXPECT_TRUE(Image.isHidden());
}

// The file is decoded on a thread of its own. Meanwhile the carried photograph stands in, in the
// bounds the file's will take, and the file is named as awaited; once its decode is done, the
// next load shows it.
TEST_F(FigurePicture, WhileAFileIsDecodedTheCarriedPhotographStandsIn) {
    Folder.Write("pics/R003.jpg", JpegOf({40, 30}));
    Image.setGeometry(24, 72, 153, 153);
    const IFigurePtr Figure = FigureFrom(R"(<fig num="R003"/>)");
    QEventLoop Loop;
    QString Decoded;
    QObject::connect(&Photographs, &TPlayerPhotographs::Decoded, &Loop, [&](const QString& File) {
        Decoded = File;
        Loop.quit();
    });
    EXPECT_EQ(LoadFigurePicture(Image, *Figure, Photographs), "pics/R003.jpg");
    EXPECT_EQ(Image.PictureName(), "R003_jpg");
    EXPECT_EQ(Image.geometry(), QRect(24, 72, 153, 153));
    QTimer::singleShot(10000, &Loop, &QEventLoop::quit);
    Loop.exec();
    EXPECT_EQ(Decoded, "pics/R003.jpg");
    EXPECT_EQ(LoadFigurePicture(Image, *Figure, Photographs), "");
    EXPECT_EQ(Image.PictureName(), "pics/R003.jpg");
    EXPECT_EQ(Image.Picture().size(), QSize(40, 30));
    EXPECT_EQ(Image.geometry(), QRect(24, 72, 153, 153));
}

TEST_F(FigurePicture, TheFilesNameMayBeSpeltInAnyCase) {
    Folder.Write("Pics/l018.JPG", JpegOf({40, 30}));
    Load(R"(<fig num="L018" sculpt="L016"/>)");
    EXPECT_EQ(Image.PictureName(), "Pics/l018.JPG");
}

TEST_F(FigurePicture, OfTwoFilesWithTheNameTheFirstInCodeOrderServes) {
    Folder.Write("pics/r003.jpg", JpegOf({41, 30}));
    Folder.Write("pics/R003.JPG", JpegOf({40, 30}));
    Load(R"(<fig num="R003"/>)");
    EXPECT_EQ(Image.PictureName(), "pics/R003.JPG");
}

TEST_F(FigurePicture, AFileThatIsNoJpegIsAnErrorNamingIt) {
    Folder.Write("pics/R003.jpg", "no picture at all");
    EXPECT_THAT([&] { Load(R"(<fig num="R003"/>)"); },
                ThrowsMessage<EInvalidGraphic>(HasSubstr("pics/R003.jpg")));
}

// Only a complete JPEG picture of at most 4096 x 4096 pixels is decoded; the frame's size is read
// from its header, so a larger one is refused before any memory is set aside for it.
TEST_F(FigurePicture, APhotographOfUpTo4096PixelsASideIsTaken) {
    Folder.Write("pics/R003.jpg", JpegClaiming(4096, 4096));
    Load(R"(<fig num="R003"/>)");
    EXPECT_EQ(Image.Picture().size(), QSize(4096, 4096));
    for (const QSize Claimed : {QSize(4097, 30), QSize(40, 4097)}) {
        Folder.Write("pics/R003.jpg", JpegClaiming(Claimed.width(), Claimed.height()));
        EXPECT_THAT([&] { Load(R"(<fig num="R003"/>)"); },
                    ThrowsMessage<EInvalidGraphic>(HasSubstr("Oversized JPG picture")));
    }
}

// A progressive photograph takes as many scans as an encoder writes, and more, up to 256.
TEST_F(FigurePicture, AProgressivePhotographOfUpTo256ScansIsTaken) {
    const QByteArray TenScans = ProgressiveJpeg(Pattern({40, 30}));
    for (const int Scans : {10, 256}) {
        Folder.Write("pics/R003.jpg", WithLastScanRepeated(TenScans, Scans - 10).toStdString());
        Load(R"(<fig num="R003"/>)");
        EXPECT_EQ(Image.PictureName(), "pics/R003.jpg") << Scans;
        EXPECT_EQ(Image.Picture().size(), QSize(40, 30)) << Scans;
    }
    Folder.Write("pics/R003.jpg", WithLastScanRepeated(TenScans, 247).toStdString());
    EXPECT_THROW(Load(R"(<fig num="R003"/>)"), EInvalidGraphic);
}

// A pics file that is no picture, each way a player's folder may hold one.
struct TBadFile {
    const char* Name;
    // Puts the bad pics/R003.jpg into Folder.
    void (*Make)(const TTempFolder& Folder);
    const char* Message;
};

void PrintTo(const TBadFile& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class BadPicsFile : public FigurePicture, public testing::WithParamInterface<TBadFile> {};

// The error names the file, and the figure's own photograph stands in meanwhile.
TEST_P(BadPicsFile, IsReportedAndTheBuiltInPhotographShown) {
    GetParam().Make(Folder);
    LoadImageResource(Image, "blank_jpg");
    Image.hide();
    EXPECT_THAT([&] { Load(R"(<fig num="R003"/>)"); },
                ThrowsMessage<Exception>(testing::StrEq(GetParam().Message)));
    EXPECT_EQ(Image.PictureName(), "R003_jpg");
    EXPECT_EQ(Image.size(), LogicalSize(Image.Picture()));
    EXPECT_FALSE(Image.isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPicsFile,
    testing::Values(
        TBadFile{"Empty", [](const TTempFolder& Folder) { Folder.Write("pics/R003.jpg", ""); },
                 "Invalid JPG picture in pics/R003.jpg"},
        TBadFile{"Png",
                 [](const TTempFolder& Folder) {
                     Folder.Write("pics/R003.jpg", PictureOf({40, 30}, "PNG"));
                 },
                 "Invalid JPG picture in pics/R003.jpg"},
        // The decoder would fill the missing rows with grey and call it a picture.
        TBadFile{"CutShort",
                 [](const TTempFolder& Folder) {
                     const std::string Whole = JpegOf({150, 150});
                     Folder.Write("pics/R003.jpg", Whole.substr(0, Whole.size() / 2));
                 },
                 "Incomplete JPG picture in pics/R003.jpg"},
        // Each scan costs the decoder a pass over the whole frame, however few its bytes.
        TBadFile{"MoreScansThanAnEncoderWrites",
                 [](const TTempFolder& Folder) {
                     const QByteArray TenScans = ProgressiveJpeg(Pattern({40, 30}));
                     Folder.Write("pics/R003.jpg",
                                  WithLastScanRepeated(TenScans, 247).toStdString());
                 },
                 "Invalid JPG picture in pics/R003.jpg: 257 scans, at most 256"},
        TBadFile{"ClaimsThirtyThousandPixelsSquare",
                 [](const TTempFolder& Folder) {
                     Folder.Write("pics/R003.jpg", JpegClaiming(30000, 30000));
                 },
                 "Oversized JPG picture in pics/R003.jpg: 30000 x 30000 pixels, at most 4096 x "
                 "4096"},
        TBadFile{"Folder",
                 [](const TTempFolder& Folder) {
                     std::filesystem::create_directories(Folder.PathOf("pics/R003.jpg"));
                 },
                 "Cannot open file pics/R003.jpg"},
        // Reading a pipe would wait for a writer for ever.
        TBadFile{"Pipe",
                 [](const TTempFolder& Folder) {
                     std::filesystem::create_directories(Folder.PathOf("pics"));
                     ASSERT_EQ(::mkfifo(Folder.PathOf("pics/R003.jpg").c_str(), 0644), 0);
                 },
                 "Cannot open file pics/R003.jpg"},
        // Opens as a plain file and fails on the first read, also for root (whom chmod 000
        // does not stop).
        TBadFile{"Unreadable",
                 [](const TTempFolder& Folder) {
                     std::filesystem::create_directories(Folder.PathOf("pics"));
                     std::filesystem::create_symlink("/proc/self/mem",
                                                     Folder.PathOf("pics/R003.jpg"));
                 },
                 "Cannot open file pics/R003.jpg"},
        TBadFile{"LinkToADevice",
                 [](const TTempFolder& Folder) {
                     std::filesystem::create_directories(Folder.PathOf("pics"));
                     std::filesystem::create_symlink("/dev/zero", Folder.PathOf("pics/R003.jpg"));
                 },
                 "Cannot open file pics/R003.jpg"},
        // Refused by its size before a byte of it is read; sparse, so it costs no disk.
        TBadFile{"Huge",
                 [](const TTempFolder& Folder) {
                     Folder.Write("pics/R003.jpg", "");
                     std::filesystem::resize_file(Folder.PathOf("pics/R003.jpg"), (16 << 20) + 1);
                 },
                 "pics/R003.jpg: the file is 16777217 bytes long; a photograph takes at most "
                 "16777216 bytes"},
        TBadFile{"LinkToNothing",
                 [](const TTempFolder& Folder) {
                     std::filesystem::create_directories(Folder.PathOf("pics"));
                     std::filesystem::create_symlink(Folder.PathOf("gone.jpg"),
                                                     Folder.PathOf("pics/R003.jpg"));
                 },
                 "Cannot open file pics/R003.jpg"}),
    [](const testing::TestParamInfo<TBadFile>& Info) { return std::string(Info.param.Name); });

// L018 has no photograph of its own; it shares the sculpt of L016.
TEST_F(FigurePicture, FallsBackToTheSculptsPhotograph) {
    Load(R"(<fig num="L018" sculpt="L016"/>)");
    EXPECT_EQ(Image.PictureName(), "L016_jpg");
    EXPECT_FALSE(Image.isHidden());
}

TEST_F(FigurePicture, IsHiddenWhenNeitherPhotographExists) {
    Image.show();
    Load(R"(<fig num="Q998" sculpt="Q999"/>)");
    EXPECT_TRUE(Image.isHidden());
    Image.show();
    Load(R"(<fig num="Q998"/>)");
    EXPECT_TRUE(Image.isHidden());
}

// For a card drawn larger the carried pictures come with twice the pixels a side, the
// substitute too, each taking the room of its original; a player's photograph comes as it is.
class DensePicture : public FigurePicture {
protected:
    DensePicture() { UsePictureScale(2); }
    ~DensePicture() override { UsePictureScale(1); }
};

TEST_F(DensePicture, ComesAtTwiceThePixelsInTheRoomOfTheOriginal) {
    const struct {
        const char* Name;
        bool AsBitmap;
        QSize Size;
        bool Found;
    } Cases[] = {{"blank_jpg", false, {28, 28}, true},
                 {"HERO_LEVEL_1", true, {20, 20}, true},
                 {"90base_bmp", true, {65, 65}, true},
                 {"nosuchpicture_jpg", false, {5, 5}, false},
                 {"nosuchpicture_jpg", true, {5, 5}, false}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(LoadImageResource(Image, Case.Name, Case.AsBitmap), Case.Found);
        EXPECT_EQ(Image.size(), Case.Size);
        EXPECT_EQ(Image.Picture().devicePixelRatio(), 2);
        EXPECT_EQ(Image.Picture().size(), Case.Size * 2);
    }
    Load(R"(<fig num="L018" sculpt="L016"/>)");
    EXPECT_EQ(Image.PictureName(), "L016_jpg");
    EXPECT_EQ(Image.Picture().devicePixelRatio(), 2);
    EXPECT_EQ(Image.Picture().size(), Image.size() * 2);
}

TEST_F(DensePicture, FromThePicsFolderIsTheFilesOwn) {
    Folder.Write("pics/R003.jpg", JpegOf({40, 30}));
    Image.setGeometry(24, 72, 153, 153);
    Load(R"(<fig num="R003"/>)");
    EXPECT_EQ(Image.Picture().devicePixelRatio(), 1);
    EXPECT_EQ(Image.Picture().size(), QSize(40, 30));
    EXPECT_EQ(Image.geometry(), QRect(24, 72, 153, 153));
}

} // namespace
