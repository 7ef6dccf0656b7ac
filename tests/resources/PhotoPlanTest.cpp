#include "PhotoPlan.h"

#include "MasterFigures.h"

#include "data/Exceptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Figure entries of the numbers given, each with the sculpt after its "/", if any: "R002/R001".
std::vector<IFigurePtr> Figures(const std::vector<std::string>& NumbersAndSculpts) {
    std::string Text = "<master>";
    for (const std::string& Item : NumbersAndSculpts) {
        const size_t Slash = Item.find('/');
        Text += "<fig num=\"" + Item.substr(0, Slash) + "\"";
        if (Slash != std::string::npos)
            Text += " sculpt=\"" + Item.substr(Slash + 1) + "\"";
        Text += "/>";
    }
    return TMasterFigures::Parse(Text + "</master>");
}

QStringList PhotoNames(const TPhotoPlan& Plan) {
    QStringList Names;
    for (const TPhoto& Photo : Plan.Photos())
        Names.append(Photo.Name);
    return Names;
}

} // namespace

// The names the card asks for, in the capitals the collection files them under.
TEST(PhotoPlanTest, PhotoNameIsTheCardsPictureNameInCapitals) {
    const struct {
        const char* Number;
        TFigureKind Kind;
        QString Name;
    } Cases[] = {
        {"R001", fkOrdinary, "R001_JPG"},
        {"003", fkOrdinary, "R003_JPG"},
        {"S4hd", fkOrdinary, "S4HD_JPG"},
        {" W012 ", fkMounted, "W012_JPG"},
        {"D101 Chest", fkTreasureChest, "CHEST_JPG"},
        {"V005 Lite", fkMultiBasePart, "V005_LITE_JPG"},
        {"C001", fkCastlePiece, "C001_JPG"},
        // Windows-1252 bytes: 0x9A is a small s with caron, whose capital is 0x8A.
        {"S\x9a"
         "01",
         fkOrdinary,
         QString::fromUtf8("S\u0160"
                           "01_JPG")},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TPhotoPlan::PhotoName(Case.Number, Case.Kind), Case.Name) << Case.Number;
}

TEST(PhotoPlanTest, ChestsAndLaterMultiBasePartsGetNoPhotograph) {
    const TPhotoPlan Plan(
        Figures({"D101 Chest", "V001", "V002", "V003", "V004", "V005", "R001", "V101", "V102"}),
        {});
    EXPECT_EQ(PhotoNames(Plan), QStringList({"V001_JPG", "V005_JPG", "R001_JPG", "V101_JPG"}));
    EXPECT_TRUE(Plan.Missing().empty());
}

TEST(PhotoPlanTest, LeftOutFiguresFallBackToTheirSculpt) {
    const TPhotoPlan Plan(Figures({"R001", "R002/R001", "R003/R001"}), {"R003"});
    EXPECT_EQ(PhotoNames(Plan), QStringList({"R001_JPG", "R002_JPG"}));
    EXPECT_EQ(Plan.Missing(), std::vector<std::string>{"R003"});
}

TEST(PhotoPlanTest, LeftOutFigureWithoutASculptPhotographIsAnError) {
    const auto All = Figures({
        "R001", "R002/R001",
        "R003",            // no sculpt at all
        "R004/R004",       // its own sculpt
        "R005/D101 Chest", // a sculpt without a photograph
        "R006/R002",       // a sculpt that is itself left out
    });
    for (const char* Number : {"R003", "R004", "R005"})
        EXPECT_THROW(TPhotoPlan(All, {Number}), Exception) << Number;
    EXPECT_THROW(TPhotoPlan(All, {"R002", "R006"}), Exception);
}

// The plan takes the number and the sculpt the program reads: a child element's, not the
// attribute beside it.
TEST(PhotoPlanTest, ChildElementsNameAndFallBack) {
    const auto All = TMasterFigures::Parse(R"(<master>
        <fig num="R001"/>
        <fig num="R009"><num>R002</num></fig>
        <fig num="R003" sculpt="R007"><sculpt>R001</sculpt></fig>
        </master>)");
    const TPhotoPlan Plan(All, {"R003"});
    EXPECT_EQ(PhotoNames(Plan), QStringList({"R001_JPG", "R002_JPG"}));
    EXPECT_EQ(Plan.Missing(), std::vector<std::string>{"R003"});
}

// A sculpt's photograph that a figure left out shows in place of its own names no figure; every
// other photograph carries its figure's number.
TEST(PhotoPlanTest, OnlyAPhotographShownForOneFigureIsNumbered) {
    const TPhotoPlan Plan(Figures({"L016", "L017", "L018/L016", "R001", "R002/R001"}), {"L018"});
    std::vector<std::pair<QString, bool>> Numbered;
    for (const TPhoto& Photo : Plan.Photos())
        Numbered.emplace_back(Photo.Name, Photo.Numbered);
    EXPECT_EQ(
        Numbered,
        (std::vector<std::pair<QString, bool>>{
            {"L016_JPG", false}, {"L017_JPG", true}, {"R001_JPG", true}, {"R002_JPG", true}}));
}

TEST(PhotoPlanTest, SizesStayWithinThePhotographFrame) {
    const TPhotoPlan Plan(Figures({"R001", "C001", "V001", "T001", "X004", "S4HD"}), {});
    ASSERT_EQ(Plan.Photos().size(), 6u);
    for (const TPhoto& Photo : Plan.Photos()) {
        EXPECT_TRUE(Photo.Size.width() >= 80 && Photo.Size.width() <= 153)
            << Photo.Name.toStdString();
        EXPECT_TRUE(Photo.Size.height() >= 92 && Photo.Size.height() <= 176)
            << Photo.Name.toStdString();
    }
}
