/*
 * Holds the pictures the card needs against the resources the program carries. The Add functions
 * build the list of expected names, kinds, formats and sizes, largely from the program's own
 * tables and its embedded figures, so a new colour or faction there brings a new expectation here.
 * The first test walks that list; the others look at the shape of photographs, the transparent
 * corner of circle bitmaps, and the second copy of each picture at twice the pixels.
 */
#include "EmbeddedMaster.h"

#include "data/FigureNumber.h"
#include "data/rvconsts.h"
#include "platform/system/Resources.h"
#include "tests/platform/Rendered.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Bmp accepts a bitmap of whatever depth, Bmp24 only one with 24 bits per pixel.
enum class TFileFormat { Jpeg, Bmp, Bmp24 };

struct TCarried {
    TResourceKind Kind;
    std::string Name;
    TFileFormat Format;
    QSize Least, Most; // the picture's size lies within these, both included
};

std::string Upper(std::string_view Text) {
    std::string Result(Text);
    // The parameter is unsigned because toupper is undefined for a negative char.
    std::transform(Result.begin(), Result.end(), Result.begin(),
                   [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
    return Result;
}

// A faction's or an expansion's icon is named after it: "Atlantis Guild" gives
// "Atlantis_Guild_jpg".
std::string IconName(std::string_view Word) {
    return ToResourceName(std::string(Word)) + "_jpg";
}

// The same size serves as least and most, so these pictures must match it exactly.
void AddJpegs(std::vector<TCarried>& Carried, const std::vector<std::string>& Names, QSize Size) {
    for (const std::string& Name : Names)
        Carried.push_back({RT_RCDATA, Name, TFileFormat::Jpeg, Size, Size});
}

// The list bitmap of an ability is named after its dial slot's picture, with the stat told by
// its symbol: "blackmove_jpg" gives "BLACKBOOT", "redattackcircle_jpg" gives "REDSWORDCIRCLE".
std::string ListBitmapName(std::string_view SlotPicture) {
    // Drops the last four characters, so the name must end in "_jpg" or another ending of that
    // length. For "redattackcircle_jpg" this leaves "REDATTACKCIRCLE"; ATTACK is found at 3 and
    // its six letters give way to SWORD.
    std::string Name = Upper(SlotPicture.substr(0, SlotPicture.size() - 4));
    const std::pair<std::string_view, std::string_view> Symbols[] = {
        {"ATTACK", "SWORD"}, {"DAMAGE", "STAR"}, {"MOVE", "BOOT"}, {"DEFENSE", "SHIELD"}};
    // The first stat found ends the search, so one name gets one symbol; a name without a stat is
    // returned as it is.
    for (const auto& [Stat, Symbol] : Symbols)
        if (const size_t At = Name.find(Stat); At != std::string::npos)
            return Name.replace(At, Stat.size(), Symbol);
    return Name;
}

void AddIcons(std::vector<TCarried>& Carried) {
    // faNone is no faction to show and has no icon. The other icons may have different sizes, up
    // to 64 pixels a side.
    for (int Faction = 0; Faction < FactionCount; ++Faction)
        if (Faction != faNone)
            Carried.push_back({RT_RCDATA, IconName(FactionNames[Faction]), TFileFormat::Jpeg,
                               QSize(1, 1), QSize(64, 64)});
    AddJpegs(Carried,
             {"ATLANTISBP_JPG", "ATLANTISELEMENTAL_JPG", "NECROBP_JPG", "NECROELEMENTAL_JPG"},
             QSize(64, 64));
    // Castles and multi-base figures have icons of their own; special releases show the first
    // expansion's.
    std::vector<std::string> Expansions{"CASTLES_JPG", "MULTI_JPG"};
    // Counts through the enumerators, so the expansions with icons must stay in one unbroken run
    // from exRebels to exSinister.
    for (int Expansion = exRebels; Expansion <= exSinister; ++Expansion)
        Expansions.push_back(IconName(ExpansionNames[Expansion]));
    AddJpegs(Carried, Expansions, QSize(25, 25));
    // Each star takes 7 pixels of width: one is 7 x 7, three are 21 x 7.
    for (int Stars = 1; Stars <= 3; ++Stars)
        AddJpegs(Carried, {"STAR" + std::to_string(Stars) + "_JPG"}, QSize(7 * Stars, 7));
    AddJpegs(
        Carried,
        {"ARROW1_JPG", "ARROW2_JPG", "ARROW3_JPG", "ARROW4_JPG", "ARROWHERO_JPG", "ARROWTILE_JPG"},
        QSize(25, 25));
    AddJpegs(Carried, {"ARROWRANGED_JPG"}, QSize(50, 25));
    AddJpegs(Carried, {"INA_JPG"}, QSize(5, 5));
    AddJpegs(Carried, {"CHEST_JPG"}, QSize(150, 124));
    AddJpegs(Carried, {"RVBG1_JPG"}, QSize(1024, 945));
    // These are bitmaps although they are kept as RT_RCDATA, so the kind alone does not tell the
    // file format.
    for (int Level = 1; Level <= 5; ++Level)
        Carried.push_back({RT_RCDATA, "HERO_LEVEL_" + std::to_string(Level), TFileFormat::Bmp24,
                           QSize(20, 20), QSize(20, 20)});
    for (const int Arc : {90, 180, 270, 360})
        Carried.push_back({RT_BITMAP, std::to_string(Arc) + "BASE_BMP", TFileFormat::Bmp24,
                           QSize(65, 65), QSize(65, 65)});
}

void AddDialPictures(std::vector<TCarried>& Carried) {
    std::vector<std::string> Cells{"BLANK_JPG",  "SKULL_JPG",   "HOLIDAY_JPG", "MOVE_JPG",
                                   "ATTACK_JPG", "DEFENSE_JPG", "DAMAGE_JPG"};
    for (const std::string_view Colour : SquareColours) {
        Cells.push_back(Upper(Colour) + "_JPG");
        // Start marks sit on the damage column, which has no green.
        if (Colour != SquareColours[0])
            Cells.push_back(Upper(Colour) + "START_JPG");
    }
    for (const std::string_view Colour : CircleColours) {
        Cells.push_back(Upper(Colour) + "CIRCLE_JPG");
        Cells.push_back(Upper(Colour) + "CIRCLESTART_JPG");
    }
    // Each ability needs two pictures: the JPEG for its dial slot and a smaller bitmap for the
    // list, under a name derived from the first.
    for (const std::string_view Slot : AbilityImageNames) {
        Cells.push_back(Upper(Slot));
        Carried.push_back(
            {RT_BITMAP, ListBitmapName(Slot), TFileFormat::Bmp, QSize(16, 16), QSize(16, 16)});
    }
    AddJpegs(Carried, Cells, QSize(28, 28));
    // As wide as two dial cells side by side.
    AddJpegs(Carried, {"WIDEBLANK_JPG"}, QSize(56, 28));
}

void AddTreasurePictures(std::vector<TCarried>& Carried) {
    AddJpegs(Carried,
             {"TC_DIFFICULTY_JPG", "TC_MSCOUNT_JPG", "TC_MSPOINTS_JPG", "TC_TRAPTYPE_JPG",
              "TC_ARROW_JPG"},
             QSize(28, 28));
    AddJpegs(Carried, {"TC_GOLD_JPG", "TC_TREASURETYPE_JPG"}, QSize(50, 28));
    AddJpegs(Carried, {"TC_TRAP_JPG"}, QSize(208, 28));
}

// Treasure chests are left out, as no photograph is expected for them. Photographs vary in size,
// hence a range.
void AddPhotographs(std::vector<TCarried>& Carried) {
    for (const IFigurePtr& Figure : EmbeddedFigures())
        if (Figure->GetKind() != fkTreasureChest)
            Carried.push_back({RT_RCDATA, ShownPhotographName(*Figure), TFileFormat::Jpeg,
                               QSize(80, 92), QSize(153, 176)});
}

std::vector<TCarried> EveryNameTheCardAsksFor() {
    std::vector<TCarried> Carried;
    AddIcons(Carried);
    AddDialPictures(Carried);
    AddTreasurePictures(Carried);
    AddPhotographs(Carried);
    return Carried;
}

// The resource drawn at Density, which must be carried at that density.
QByteArray CarriedAt(const std::string& Name, TResourceKind Kind, int Density) {
    const std::optional<TResourceAtDensity> Found = TryLoadResourceAt(Name, Kind, Density);
    // The lookup may fall back to density 1; here that counts as missing, and the exception fails
    // the test that asked.
    if (!Found || Found->Density != Density)
        throw std::runtime_error(Name + " is not carried at density " + std::to_string(Density));
    return Found->Bytes;
}

bool HasFormat(const QByteArray& Bytes, TFileFormat Format) {
    if (Format == TFileFormat::Jpeg)
        return Bytes.startsWith("\xFF\xD8");
    // The length is checked first because bytes 28 and 29 are read below.
    if (!Bytes.startsWith("BM") || Bytes.size() < 30)
        return false;
    // A BMP header keeps its bits per pixel in these two bytes, low byte first: 18 00 in hex gives
    // 24. The casts keep a byte above 7F from turning negative and filling the upper bits.
    const auto BitsPerPixel = static_cast<uint8_t>(Bytes[28]) | static_cast<uint8_t>(Bytes[29])
                                                                    << 8;
    return Format == TFileFormat::Bmp || BitsPerPixel == 24;
}

bool Within(QSize Size, QSize Least, QSize Most) {
    return Size.width() >= Least.width() && Size.height() >= Least.height() &&
           Size.width() <= Most.width() && Size.height() <= Most.height();
}

TEST(CardResources, EveryPictureTheCardAsksForIsCarriedWithItsTypeAndSize) {
    for (const TCarried& Picture : EveryNameTheCardAsksFor()) {
        SCOPED_TRACE(Picture.Name);
        // Stops here with the name in the trace, as loading a missing resource would throw.
        ASSERT_FALSE(FindResourceA(Picture.Name, Picture.Kind).isEmpty());
        const QByteArray Bytes = LoadResourceBytes(Picture.Name, Picture.Kind);
        EXPECT_TRUE(HasFormat(Bytes, Picture.Format));
        // No format is named, so Qt finds it from the content; HasFormat has checked the signature
        // separately.
        const QImage Image = QImage::fromData(Bytes);
        ASSERT_FALSE(Image.isNull());
        EXPECT_TRUE(Within(Image.size(), Picture.Least, Picture.Most))
            << Image.width() << "x" << Image.height();
    }
}

TEST(CardResources, MostPhotographsAreSquare) {
    size_t Square = 0, All = 0;
    for (const IFigurePtr& Figure : EmbeddedFigures()) {
        const std::string Own = OwnPhotographName(*Figure);
        // Counts only figures whose own photograph is carried; the others would load nothing.
        if (Figure->GetKind() == fkTreasureChest || FindResourceA(Own, RT_RCDATA).isEmpty())
            continue;
        ++All;
        Square += QImage::fromData(LoadResourceBytes(Own, RT_RCDATA)).size() == QSize(150, 150);
    }
    // Also fails when no photograph was counted, since 0 is not greater than 0. With five counted,
    // 5 / 2 is 2, so three square ones are enough.
    EXPECT_GT(Square, All / 2);
}

// A circle's list bitmap is drawn with its bottom-left colour as transparent, so that colour must
// not be the circle's own, at either density.
TEST(CardResources, CircleListBitmapsKeepTheirCornerOutOfTheCircle) {
    for (const std::string_view Slot : AbilityImageNames) {
        const std::string Name = ListBitmapName(Slot);
        if (Name.find("CIRCLE") == std::string::npos)
            continue;
        for (const int Density : {1, 2}) {
            SCOPED_TRACE(Density);
            const QImage Image = QImage::fromData(CarriedAt(Name, RT_BITMAP, Density));
            // Rows count from the top, so the last row at x 0 is the bottom-left pixel.
            const QRgb Corner = Image.pixel(0, Image.height() - 1);
            EXPECT_NE(Image.pixel(Image.width() / 2, Image.height() / 2), Corner) << Name;
            // A second point near the top edge, in the middle of the width. Scaling the row by the
            // density keeps it at the same spot: row 2 of 16, or row 4 of 32.
            EXPECT_NE(Image.pixel(Image.width() / 2, 2 * Density), Corner) << Name;
        }
    }
}

// Every picture comes a second time with twice the pixels a side, in the same file format: the
// same picture in finer detail. Halved, it differs from its original less than the original
// differs from itself one pixel over: everything it shows stands where the original has it.
// Only the pictures come twice.
TEST(CardResources, EveryPictureIsCarriedAtTwiceThePixels) {
    for (const TResourceName& Resource : EnumResourceNames()) {
        const QByteArray Bytes = LoadResourceBytes(Resource.Name, Resource.Kind);
        const QImage Original = QImage::fromData(Bytes);
        SCOPED_TRACE(Resource.Name);
        // What does not decode as a picture, such as the master data, must be found at density 1
        // even when 2 is asked for.
        if (Original.isNull()) {
            EXPECT_EQ(TryLoadResourceAt(Resource.Name, Resource.Kind, 2)->Density, 1);
            continue;
        }
        const QByteArray DenseBytes = CarriedAt(Resource.Name, Resource.Kind, 2);
        // The first two bytes tell the formats apart: FF D8 for JPEG, BM for a bitmap.
        EXPECT_EQ(DenseBytes.left(2), Bytes.left(2));
        const QImage Dense = QImage::fromData(DenseBytes);
        // Must hold before the comparison below, which needs the halved picture to have the
        // original's size.
        ASSERT_EQ(Dense.size(), Original.size() * 2);
        // The limit comes from the picture itself, so one full of detail may differ more than a
        // smooth one.
        EXPECT_LE(MeanDifference(Halved(Dense), Original), OnePixelOver(Original));
    }
}

} // namespace
