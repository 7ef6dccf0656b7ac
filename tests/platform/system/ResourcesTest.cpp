/*
 * Looks up the resources the program carries by name, kind and density. FindResourceA gives a path
 * or an empty string, LoadResourceBytes gives the bytes or throws, and TryLoadResourceAt gives the
 * bytes with the density they were found at, or nothing. The list from EnumResourceNames is
 * checked against FindResourceA, so that what is listed can also be found.
 */
#include "platform/system/Resources.h"

#include "data/Exceptions.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

TEST(Resources, NamesAreFoundWithoutRegardToCase) {
    for (const std::string Name : {"MASTERXML", "masterxml", "MasterXml"})
        EXPECT_EQ(FindResourceA(Name, RT_RCDATA), ":/RCDATA/MASTERXML") << Name;
    EXPECT_EQ(FindResourceA("rvbg1_jpg", RT_RCDATA), ":/RCDATA/RVBG1_JPG");
    EXPECT_EQ(FindResourceA("90Base_Bmp", RT_BITMAP), ":/BITMAP/90BASE_BMP");
}

TEST(Resources, AMissingResourceIsMissing) {
    EXPECT_TRUE(FindResourceA("NOSUCHPICTURE_JPG", RT_RCDATA).isEmpty());
    EXPECT_TRUE(FindResourceA("", RT_RCDATA).isEmpty());
    // Each kind has its own names.
    EXPECT_TRUE(FindResourceA("MASTERXML", RT_BITMAP).isEmpty());
    EXPECT_TRUE(FindResourceA("RVBG1_JPG", RT_BITMAP).isEmpty());
    // The message repeats the name as the caller wrote it, here in lower case, not in the upper
    // case of the paths.
    EXPECT_THAT(
        [] { LoadResourceBytes("nosuchdata", RT_RCDATA); },
        testing::ThrowsMessage<EResNotFound>(testing::StrEq("Resource nosuchdata not found")));
}

TEST(Resources, TheMasterDataAndTheNameAreCarriedWhole) {
    // Compared byte for byte with the file that MASTER_XML names, so a shortened or converted copy
    // fails.
    QFile Master(QStringLiteral(MASTER_XML));
    ASSERT_TRUE(Master.open(QIODevice::ReadOnly));
    EXPECT_EQ(LoadResourceBytes("masterxml", RT_RCDATA), Master.readAll());
    EXPECT_EQ(LoadResourceBytes("1", RT_STRING), "Tavro Builder Screen Saver");
}

// A picture carried at two densities is listed once.
TEST(Resources, TheListIsSortedByNameAndHoldsEveryKind) {
    const std::vector<TResourceName> Names = EnumResourceNames();
    EXPECT_TRUE(std::is_sorted(Names.begin(), Names.end(),
                               [](const auto& A, const auto& B) { return A.Name < B.Name; }));
    // In a list sorted by name, equal names are neighbours. One name under two kinds is no double,
    // hence both fields are compared.
    EXPECT_EQ(std::adjacent_find(Names.begin(), Names.end(),
                                 [](const auto& A, const auto& B) {
                                     return A.Name == B.Name && A.Kind == B.Kind;
                                 }),
              Names.end());
    for (const TResourceName& Resource : Names)
        EXPECT_FALSE(FindResourceA(Resource.Name, Resource.Kind).isEmpty()) << Resource.Name;
    // Compares exactly, so the names below are in the upper case in which the list holds them.
    const auto Has = [&](TResourceKind Kind, const std::string& Name) {
        return std::any_of(Names.begin(), Names.end(), [&](const TResourceName& Resource) {
            return Resource.Kind == Kind && Resource.Name == Name;
        });
    };
    EXPECT_TRUE(Has(RT_RCDATA, "MASTERXML"));
    EXPECT_TRUE(Has(RT_STRING, "1"));
    EXPECT_TRUE(Has(RT_BITMAP, "90BASE_BMP"));
    EXPECT_TRUE(Has(RT_RCDATA, "RVBG1_JPG"));
}

// The pictures come at two densities; what is carried once serves every density.
TEST(Resources, AreFoundAtTheDensityAskedForOrElseAtOne) {
    const struct {
        const char* Name;
        TResourceKind Kind;
        int Asked;
        // The density reported back: MASTERXML asked for at 2 is found at 1, so a caller can tell
        // that it did not get the finer one.
        int Found;
        const char* Path; // where the bytes come from
    } Cases[] = {
        {"rvbg1_jpg", RT_RCDATA, 2, 2, ":/RCDATA@2x/RVBG1_JPG"},
        {"rvbg1_jpg", RT_RCDATA, 1, 1, ":/RCDATA/RVBG1_JPG"},
        {"90Base_Bmp", RT_BITMAP, 2, 2, ":/BITMAP@2x/90BASE_BMP"},
        {"MASTERXML", RT_RCDATA, 2, 1, ":/RCDATA/MASTERXML"},
        {"1", RT_STRING, 2, 1, ":/STRING/1"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Name << " at " << Case.Asked);
        const std::optional<TResourceAtDensity> Resource =
            TryLoadResourceAt(Case.Name, Case.Kind, Case.Asked);
        ASSERT_TRUE(Resource);
        EXPECT_EQ(Resource->Density, Case.Found);
        QFile File(Case.Path);
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        EXPECT_EQ(Resource->Bytes, File.readAll());
    }
    // Falling back changes the density only: an unknown name, or a known name under another kind,
    // still gives nothing.
    EXPECT_FALSE(TryLoadResourceAt("NOSUCHPICTURE_JPG", RT_RCDATA, 2));
    EXPECT_FALSE(TryLoadResourceAt("RVBG1_JPG", RT_BITMAP, 2));
}

} // namespace
