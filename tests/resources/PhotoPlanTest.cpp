#include "PhotoPlan.h"

#include "data/Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TArtFigure Figure(const QString& Number, const QString& Sculpt = {}) {
    TArtFigure Result;
    Result.Number = Number;
    Result.Sculpt = Sculpt;
    return Result;
}

QStringList PhotoNames(const TPhotoPlan& Plan) {
    QStringList Names;
    for (const TPhoto& Photo : Plan.Photos())
        Names.append(Photo.Name);
    return Names;
}

} // namespace

TEST(PhotoPlanTest, ResourceNameFollowsTheCardsLookup) {
    const struct {
        const char* Number;
        const char* Name;
    } Cases[] = {
        {"R001", "R001_JPG"},   {"003", "R003_JPG"},    {"S4hd", "S4HD_JPG"},
        {" W012 ", "W012_JPG"}, {"A.B-C", "A_B_C_JPG"}, {"C001", "C001_JPG"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TPhotoPlan::ResourceName(Case.Number), Case.Name) << Case.Number;
}

TEST(PhotoPlanTest, ChestsAndLaterMultiBasePartsGetNoPhotograph) {
    const std::vector<TArtFigure> Figures{Figure("D101 Chest"), Figure("V001"), Figure("V002"),
                                          Figure("V003"),       Figure("V004"), Figure("V005"),
                                          Figure("R001")};
    const TPhotoPlan Plan(Figures, {});
    EXPECT_EQ(PhotoNames(Plan), QStringList({"V001_JPG", "V005_JPG", "R001_JPG"}));
    EXPECT_TRUE(Plan.Missing().isEmpty());
}

TEST(PhotoPlanTest, LeftOutFiguresFallBackToTheirSculpt) {
    const std::vector<TArtFigure> Figures{Figure("R001"), Figure("R002", "R001"),
                                          Figure("R003", "R001")};
    const TPhotoPlan Plan(Figures, {"R003"});
    EXPECT_EQ(PhotoNames(Plan), QStringList({"R001_JPG", "R002_JPG"}));
    EXPECT_EQ(Plan.Missing(), QStringList({"R003"}));
}

TEST(PhotoPlanTest, LeftOutFigureWithoutASculptPhotographIsAnError) {
    const std::vector<TArtFigure> Figures{
        Figure("R001"),
        Figure("R002", "R001"),
        Figure("R003"),               // no sculpt at all
        Figure("R004", "R004"),       // its own sculpt
        Figure("R005", "D101 Chest"), // a sculpt without a photograph
        Figure("R006", "R002"),       // a sculpt that is itself left out
    };
    for (const char* Number : {"R003", "R004", "R005"})
        EXPECT_THROW(TPhotoPlan(Figures, {QString(Number)}), Exception) << Number;
    EXPECT_THROW(TPhotoPlan(Figures, {"R002", "R006"}), Exception);
}

TEST(PhotoPlanTest, SizesStayWithinThePhotographFrame) {
    const std::vector<TArtFigure> Figures{Figure("R001"), Figure("C001"), Figure("V001"),
                                          Figure("T001"), Figure("X004"), Figure("S4HD")};
    const TPhotoPlan Plan(Figures, {});
    for (const TPhoto& Photo : Plan.Photos()) {
        EXPECT_TRUE(Photo.Size.width() >= 80 && Photo.Size.width() <= 153)
            << Photo.Name.toStdString();
        EXPECT_TRUE(Photo.Size.height() >= 92 && Photo.Size.height() <= 176)
            << Photo.Name.toStdString();
    }
}
