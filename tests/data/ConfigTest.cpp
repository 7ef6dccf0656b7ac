/*
 * Tests the preferences behind Config(): one shared object, read from config.xml at its first use
 * and kept until ReleaseConfig() drops it. Each test therefore writes its file before it first
 * calls Config(), and releases the object when a changed file is to be read. The cases follow a
 * value from the file through lookup by section and key, a window's bounds on their way to the
 * screen and back, and the errors of files that cannot be used.
 */
#include "data/Config.h"

#include "CurrentFolder.h"
#include "TempFolder.h"
#include "TestWindow.h"
#include "VisibleText.h"
#include "data/BoundsControl.h"
#include "data/Exceptions.h"
#include "data/PlayerFolders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Each test runs in a folder of its own, where it may put a "config.xml", and starts without
// preferences.
class ConfigTest : public testing::Test {
protected:
    // The object is shared by the whole process, so without this the next test would see these
    // preferences instead of its own file. TearDown runs before the members are destroyed, while
    // the test's folder is still current.
    void TearDown() override {
        ReleaseConfig([](const std::string&) {});
    }

    void WriteConfig(const std::string& Text) const { FFolder.Write("config.xml", Text); }

    // FCurrent is initialized from FFolder, so the order of the two members matters.
    TTempFolder FFolder;
    TCurrentFolder FCurrent{FFolder.Folder()};
};

TEST_F(ConfigTest, WithoutAFileTheDefaultListsApplyAndThePreferencesAreOutOfDate) {
    const IConfigPtr Preferences = Config();
    EXPECT_EQ(Preferences->GetDefaultInventory(), "myinventory.xml");
    EXPECT_EQ(Preferences->GetLastArmy(), "myarmy.xml");
    EXPECT_EQ(Preferences->GetLastTrade(), "");
    EXPECT_TRUE(Preferences->GetModified());
    // A second call gives the same object, so a change made through one pointer is seen by all
    // callers.
    EXPECT_EQ(Config(), Preferences);
}

struct VersionCase {
    // The name becomes part of the test's name, where GoogleTest takes letters, digits and
    // underscores.
    const char* Name;
    const char* Document;
    bool Modified;
};

void PrintTo(const VersionCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.Document);
}

class ConfigVersion : public ConfigTest, public testing::WithParamInterface<VersionCase> {};

// GetModified() is true when the version is missing or differs from "1.6". The comparison is one
// of text: "1.60" is the same number but counts as out of date. The root's name does not matter.
TEST_P(ConfigVersion, OnlyTheCurrentVersionIsUpToDate) {
    WriteConfig(GetParam().Document);
    EXPECT_EQ(Config()->GetModified(), GetParam().Modified);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ConfigVersion,
    testing::Values(
        VersionCase{"Current", "<config version=\"1.6\"/>", false},
        VersionCase{"CurrentUnderAnyRoot",
                    "<settings version=\"1.6\"><lastarmy>a.xml</lastarmy></settings>", false},
        VersionCase{"CurrentInAChildElement", "<config><version>1.6</version></config>", false},
        VersionCase{"Older", "<config version=\"1.5\"/>", true},
        VersionCase{"EqualOnlyAsANumber", "<config version=\"1.60\"/>", true},
        VersionCase{"Missing", "<config/>", true}),
    [](const testing::TestParamInfo<VersionCase>& Info) { return Info.param.Name; });

TEST_F(ConfigTest, AFileReplacesTheDefaults) {
    WriteConfig("<config version=\"1.6\"><lastarmy>Orcs &amp; Elves.xml</lastarmy>"
                "<lasttrade>swap.xml</lasttrade></config>");
    const IConfigPtr Preferences = Config();
    // The defaults apply only when there is no file to read; once there is one, a list it leaves
    // out is empty rather than "myinventory.xml".
    EXPECT_EQ(Preferences->GetDefaultInventory(), "");
    EXPECT_EQ(Preferences->GetLastArmy(), "Orcs & Elves.xml");
    EXPECT_EQ(Preferences->GetLastTrade(), "swap.xml");
}

TEST_F(ConfigTest, AValueReadsFromAnAttributeWhenItsElementIsMissing) {
    // TOP is given both ways, and the element's 9 goes before the attribute's 1. A missing key and
    // a missing section both read as empty, without an error.
    WriteConfig("<config lastarmy=\"root.xml\"><card LEFT=\"7\" TOP=\"1\"><TOP>9</TOP></card>"
                "</config>");
    const IConfigPtr Preferences = Config();
    EXPECT_EQ(Preferences->GetLastArmy(), "root.xml");
    EXPECT_EQ(Preferences->GetValue("card", "LEFT"), "7");
    EXPECT_EQ(Preferences->GetValue("card", "TOP"), "9");
    EXPECT_EQ(Preferences->GetValue("card", "WIDTH"), "");
    EXPECT_EQ(Preferences->GetValue("deck", "LEFT"), "");
}

TEST_F(ConfigTest, SectionAndKeyNamesAreSanitizedAndChangesAreNeverWritten) {
    WriteConfig("<config version=\"1.6\"/>");
    Config()->SetValue("figure stats", "pn.width", "250");
    Config()->SetLastArmy("new.xml");
    // Both spellings reach the same entry, since "figure stats" and "figure_stats" become the same
    // name.
    EXPECT_EQ(Config()->GetValue("figure stats", "pn.width"), "250");
    EXPECT_EQ(Config()->GetValue("figure_stats", "pn_width"), "250");
    Config()->Save();

    // The callback would receive an error text, so any call of it fails the test. The release also
    // forces the next Config() to read the file again, which shows that neither Save() nor the
    // release wrote the changes.
    ReleaseConfig([](const std::string& Text) { FAIL() << Text; });
    EXPECT_EQ(Config()->GetValue("figure stats", "pn.width"), "");
    EXPECT_EQ(Config()->GetLastArmy(), "");
    EXPECT_EQ(FFolder.Read("config.xml"), "<config version=\"1.6\"/>");
}

TEST_F(ConfigTest, NoFileIsCreated) {
    Config()->SetDefaultInventory("mine.xml");
    Config()->Save();
    ReleaseConfig([](const std::string& Text) { FAIL() << Text; });
    EXPECT_EQ(FFolder.Entries(), std::vector<std::string>{});
}

TEST(SanitizeKey, KeepsOnlyAsciiLettersAndDigits) {
    EXPECT_EQ(TConfig::SanitizeKey("formFigureStats"), "formFigureStats");
    EXPECT_EQ(TConfig::SanitizeKey("a b.c-9_Z"), "a_b_c_9_Z");
    // Each byte that is not an ASCII letter or digit becomes one underscore, so the five bytes
    // here give five characters and the length stays the same.
    EXPECT_EQ(TConfig::SanitizeKey("\xE9t\xE9<>"), "_t___");
    EXPECT_EQ(TConfig::SanitizeKey(""), "");
}

struct BoundsCase {
    const char* Name;
    const char* Stored;    // the card's attributes in config.xml
    std::vector<int> Want; // left, top, width, height
};

void PrintTo(const BoundsCase& Case, std::ostream* Out) {
    *Out << VisibleText(Case.Stored);
}

class LoadBounds : public ConfigTest, public testing::WithParamInterface<BoundsCase> {};

// The window starts at 10, 20 with 300 x 200.
TEST_P(LoadBounds, KeepsTheWindowOnTheScreen) {
    // The stored attributes go into an element named as the window below, because a window's name
    // is the section its bounds are read from.
    WriteConfig(std::string("<config><card ") + GetParam().Stored + "/></config>");
    TWindow Window("card", 10, 20, 300, 200);
    Config()->LoadBounds(Window);
    EXPECT_EQ(Window.Bounds(), GetParam().Want);
}

// The screen is 1024 x 768. A window 300 x 200 can go no further than 1024 - 300 = 724 and 768 -
// 200 = 568, also for the largest int, where adding the width first would overflow. One larger
// than the screen is cut to it and moved to 0. An unreadable value leaves the window's own; "$10"
// is hexadecimal, 16.
INSTANTIATE_TEST_SUITE_P(
    StoredBounds, LoadBounds,
    testing::Values(
        BoundsCase{"NoneStored", "", {10, 20, 300, 200}},
        BoundsCase{"AllStored",
                   "LEFT=\"100\" TOP=\"50\" WIDTH=\"400\" HEIGHT=\"300\"",
                   {100, 50, 400, 300}},
        BoundsCase{"HexAndUnreadableValues",
                   "LEFT=\"x\" TOP=\"$10\" WIDTH=\"\" HEIGHT=\" 90\"",
                   {10, 16, 300, 90}},
        BoundsCase{"WiderThanTheScreen", "LEFT=\"200\" WIDTH=\"2000\"", {0, 20, 1024, 200}},
        BoundsCase{"AboveAndLeftOfTheScreen", "LEFT=\"-40\" TOP=\"-1\"", {0, 0, 300, 200}},
        BoundsCase{"PastTheBottomRightCorner", "LEFT=\"900\" TOP=\"700\"", {724, 568, 300, 200}},
        BoundsCase{
            "LargestIntegers", "LEFT=\"2147483647\" TOP=\"2147483647\"", {724, 568, 300, 200}},
        BoundsCase{"TallerThanTheScreen", "HEIGHT=\"5000\" TOP=\"3\"", {10, 0, 300, 768}}),
    [](const testing::TestParamInfo<BoundsCase>& Info) { return Info.param.Name; });

TEST_F(ConfigTest, SavedBoundsLoadBack) {
    const TWindow Saved("formFigureStats", 40, 30, 500, 400);
    Config()->SaveBounds(Saved);
    EXPECT_EQ(Config()->GetValue("formFigureStats", "WIDTH"), "500");

    // The second window starts with other bounds under the same name, so equal bounds can only
    // have come from the preferences.
    TWindow Loaded("formFigureStats", 0, 0, 10, 10);
    Config()->LoadBounds(Loaded);
    EXPECT_EQ(Loaded.Bounds(), Saved.Bounds());
}

TEST_F(ConfigTest, AWindowWithoutANameCannotSaveItsBounds) {
    const TWindow Unnamed("", 1, 2, 3, 4);
    // The name is needed as the section to save under, so an empty one raises an error instead of
    // storing the bounds where no window would find them.
    EXPECT_THAT([&] { Config()->SaveBounds(Unnamed); },
                ThrowsMessage<Exception>(StrEq("unnamed form!")));
}

// The file is read once: the first caller learns why it could not be, and the process goes on
// with the default preferences, even once the file has been mended.
TEST_F(ConfigTest, AnUnreadableFileReachesTheFirstCallerAlone) {
    WriteConfig("<config><lastarmy></config>");
    EXPECT_THROW(Config(), EXmlError);
    // The mended file is not looked at, since the failed read has already settled the preferences;
    // only a release would have it read again.
    WriteConfig("<config version=\"1.6\"><lastarmy>mended.xml</lastarmy></config>");
    const IConfigPtr Preferences = Config();
    EXPECT_EQ(Preferences->GetLastArmy(), "myarmy.xml");
    EXPECT_EQ(Preferences->GetDefaultInventory(), "myinventory.xml");
    EXPECT_TRUE(Preferences->GetModified());
}

// The player's settings folder goes before the current directory; a message names the file read.
TEST_F(ConfigTest, ComeFromTheFirstSettingsFolderThatHoldsThem) {
    // The folder has to exist without a config.xml, so that the search passes it by and goes on to
    // the current directory.
    FFolder.Write("mine/.keep", "");
    SetPlayerFolders({.Settings = {FFolder.PathOf("mine"), ""}, .Lists = ""});
    WriteConfig("<config><lastarmy>here.xml</lastarmy></config>");
    EXPECT_EQ(Config()->GetLastArmy(), "here.xml");
    ReleaseConfig([](const std::string&) {});

    FFolder.Write("mine/config.xml", "<config><lastarmy>mine.xml</lastarmy></config>");
    EXPECT_EQ(Config()->GetLastArmy(), "mine.xml");
    ReleaseConfig([](const std::string&) {});

    // An empty file still counts as found: its error is reported, and the good file in the current
    // directory is not used instead.
    FFolder.Write("mine/config.xml", "");
    EXPECT_THAT([] { Config(); },
                ThrowsMessage<Exception>(StrEq(FFolder.PathOf("mine/config.xml") +
                                               ": Invalid XML: the file holds no element")));
    // The player's folders are shared by the whole process too, and TearDown does not reset them.
    SetPlayerFolders({});
}

// Preferences nobody used are not read at the end, where their error could not be shown.
TEST_F(ConfigTest, TheExitStepReadsNoFile) {
    // The file is malformed on purpose: had the release read it, there would be an error to show.
    WriteConfig("<config>");
    std::optional<std::string> Shown;
    ReleaseConfig([&](const std::string& Text) { Shown = Text; });
    EXPECT_EQ(Shown, std::nullopt);
}

// An element nested Depth levels deep, closed or cut off after the last start tag.
std::string Nested(int Depth, bool Closed) {
    std::string Text;
    for (int Level = 0; Level < Depth; ++Level)
        Text += "<a>";
    for (int Level = 0; Closed && Level < Depth; ++Level)
        Text += "</a>";
    return Text;
}

struct BadFileCase {
    const char* Name;
    // A function rather than a string, so that the 50 MB document is built when its test runs and
    // not while the cases are listed.
    std::string (*Bytes)();
    const char* Error; // after "config.xml: "
};

void PrintTo(const BadFileCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ConfigBadFile : public ConfigTest, public testing::WithParamInterface<BadFileCase> {};

// A file that holds no preferences is reported by its name when the preferences are first used,
// and not again by the exit step; the file is never written over, so the user can mend it.
TEST_P(ConfigBadFile, IsReportedOnceByNameAndKeptAsItIs) {
    const std::string Bytes = GetParam().Bytes();
    WriteConfig(Bytes);
    const std::string Error = std::string("config.xml: ") + GetParam().Error;
    EXPECT_THAT([] { Config(); }, ThrowsMessage<Exception>(testing::StartsWith(Error)));
    std::optional<std::string> Shown;
    ReleaseConfig([&](const std::string& Text) { Shown = Text; });
    EXPECT_EQ(Shown, std::nullopt);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the file's text, which may be 50
    // MB long.
    EXPECT_TRUE(FFolder.Read("config.xml") == Bytes);
}

// In the malformed file the two start tags take 8 + 10 characters, so the wrong end tag's name
// begins at column 21. The largest has 50 x 1048576 + 8 + 9 = 52428817 bytes and is refused for
// its size, before its content matters.
INSTANTIATE_TEST_SUITE_P(
    Files, ConfigBadFile,
    testing::Values(
        BadFileCase{"Empty", [] { return std::string(); },
                    "Invalid XML: the file holds no element"},
        BadFileCase{"NoElement", [] { return std::string("\r\n  <!-- config -->\r\n"); },
                    "Invalid XML: the file holds no element"},
        BadFileCase{"Malformed", [] { return std::string("<config><lastarmy></config>"); },
                    "Invalid XML at line 1, column 21: "},
        BadFileCase{"NestedDeepAndCutOff", [] { return "<config>" + Nested(100000, false); },
                    "Invalid XML at line 1, column "},
        BadFileCase{"FiftyMegabytes",
                    [] { return "<config>" + std::string(50 << 20, 'x') + "</config>"; },
                    "the file is 52428817 bytes long; preferences take at most 1048576 bytes"}),
    [](const testing::TestParamInfo<BadFileCase>& Info) { return std::string(Info.param.Name); });

// Nesting as deep as a preferences file may hold is read without harm.
TEST_F(ConfigTest, ADeeplyNestedFileIsRead) {
    // The 100000 levels take 700000 bytes, so the file stays below the limit of 1048576 and really
    // is parsed. The value beside the nesting must still be found.
    WriteConfig("<config><lastarmy>deep.xml</lastarmy>" + Nested(100000, true) + "</config>");
    EXPECT_EQ(Config()->GetLastArmy(), "deep.xml");
    EXPECT_EQ(Config()->GetValue("a", "a"), "");
}

TEST_F(ConfigTest, TheExitStepReleasesThePreferences) {
    Config()->SetLastTrade("t.xml");
    bool Shown = false;
    // Releasing changed preferences has nothing to report, and the next Config() starts from the
    // defaults again.
    ReleaseConfig([&](const std::string&) { Shown = true; });
    EXPECT_FALSE(Shown);
    EXPECT_EQ(Config()->GetLastTrade(), "");
}

} // namespace
