/*
 * Checks the saver's settings file: where it lies, what reading gives when it is absent, partly
 * wrong or unreadable, and that written settings read back the same. The fixture sets up a
 * temporary home, the tests put a file there, and TSaverSettings reads it into options and a list
 * of errors. ReadWithOptions then lays command-line arguments over the file's values, unless
 * OptionsInPlaceOfFile made them. Options are mostly compared through SettingTexts, the same key
 * and value texts that the file holds.
 */
#include "host/SaverSettings.h"

#include "data/ConfigDef.h"
#include "data/PlayerFolders.h"
#include "tests/data/CurrentFolder.h"
#include "tests/data/ProgramFolders.h"
#include "tests/data/TempFolder.h"

#include <QFile>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The program's folders are below a home of the test's own.
class SaverSettings : public testing::Test {
protected:
    // Write takes a path relative to Home, while SettingsPath gives the full path of the same
    // file; the two must be changed together.
    void WriteSettings(const std::string& Text) const {
        Home.Write("config/tvrsaver/tvrsaver.conf", Text);
    }
    std::string SettingsPath() const { return Home.PathOf("config/tvrsaver/tvrsaver.conf"); }

    // Errors is cleared first, so after a second Read in one test it holds the messages of that
    // reading alone.
    TSaverOptions Read() {
        Errors.clear();
        return TSaverSettings::Read(Errors);
    }

    // Home must stay declared before Folders, which is built from it; members are destroyed in
    // reverse order, so Folders also goes while Home still exists.
    TTempFolder Home;
    TProgramFolders Folders{Home};
    std::vector<std::string> Errors;
};

TEST_F(SaverSettings, AreInTheProgramsFolders) {
    EXPECT_EQ(TSaverSettings::FilePath().toStdString(), SettingsPath());
    EXPECT_EQ(TSaverSettings::ListsFolder().toStdString(), Home.PathOf("data/tvrsaver"));
}

TEST_F(SaverSettings, WithoutAFileAreTheDefaults) {
    const TSaverOptions Options = Read();
    EXPECT_EQ(SettingTexts(Options), SettingTexts({}));
    EXPECT_THAT(Errors, IsEmpty());
    // Reading must not leave anything behind: not even the config folder is made for a file that
    // is absent.
    EXPECT_FALSE(Home.Exists("config"));
}

TEST_F(SaverSettings, AreReadFromTheFileAndTheCommandLineGoesOverThem) {
    WriteSettings("[General]\nduration=3\nfaction=shyft\ninventory=true\ntips=false\n");
    const TSaverOptions Options = Read();
    EXPECT_EQ(Options.Pace.PageInterval, std::chrono::seconds(3));
    EXPECT_EQ(Options.Figures.Faction, faShyft);
    EXPECT_TRUE(Options.Figures.Inventory);
    EXPECT_THAT(Errors, IsEmpty());

    // The file's duration of 3 stays because no argument names it, while shyft gives way to
    // orc-raiders and the file's tips=false to the switch -tips.
    const TSaverOptions Over =
        TSaverSettings::ReadWithOptions({"/s", "-faction", "orc-raiders", "-tips"}, Errors);
    EXPECT_EQ(Over.Pace.PageInterval, std::chrono::seconds(3));
    EXPECT_EQ(Over.Figures.Faction, faOrcRaiders);
    EXPECT_TRUE(Over.Tips);
}

// A mode given the window's settings in place of the file's reads nothing of the file: what the
// options leave out (a switch off, no faction) is at its default, not at the file's value.
TEST_F(SaverSettings, OptionsInPlaceOfTheFileLeaveItUnread) {
    // The file's values differ from what Chosen holds, and speed=fast would be reported if it were
    // read, so equal texts and empty Errors together show that the file was passed by.
    WriteSettings("[General]\nduration=3\nfaction=shyft\ninventory=true\ntips=true\n"
                  "speed=fast\n");
    TSaverOptions Chosen;
    Chosen.Pace.Speed = 2;
    std::vector<std::string> Arguments = TSaverSettings::OptionsInPlaceOfFile(Chosen);
    // The mode goes in front, as on a real command line; the options made for it must work from
    // behind it too.
    Arguments.insert(Arguments.begin(), "/s");
    const TSaverOptions Options = TSaverSettings::ReadWithOptions(Arguments, Errors);
    EXPECT_EQ(SettingTexts(Options), SettingTexts(Chosen));
    EXPECT_THAT(Errors, IsEmpty());
}

// A key or value the file should not hold is named; the rest stands.
TEST_F(SaverSettings, NameWhatTheyCannotTakeAndKeepTheRest) {
    // Holds two values out of range or not a number, a misspelt key and a key of another group,
    // around one good setting, speed=2.
    WriteSettings("[General]\nduration=0\nspeed=2\nspeeed=3\nscale=\"by the screen\"\n"
                  "[Window]\nwidth=5\n");
    const TSaverOptions Options = Read();
    EXPECT_EQ(Options.Pace.Speed, 2);
    // The refused 0 leaves the default of 10 seconds.
    EXPECT_EQ(Options.Pace.PageInterval, std::chrono::seconds(10));
    const std::string Name = SettingsPath();
    // The order of the messages is left open here. A key under [General] is named alone, while one
    // of another group carries the group's name, as in Window/width.
    EXPECT_THAT(Errors, testing::UnorderedElementsAre(
                            Name + ": duration takes a number from 1 to 120, not \"0\"",
                            Name + ": \"speeed\" is no setting",
                            Name + ": scale takes a number from 0.25 to 4, not \"by the screen\"",
                            Name + ": \"Window/width\" is no setting"));
}

// A file that cannot be read gives the defaults, is named, and is left as it is.
struct TBadFile {
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture; they get both the home
    // and the full path and use the one they need.
    void (*Make)(const TTempFolder& Home, const std::string& Path);
    const char* Error; // after the file's name, or the whole text after "Cannot open file "
};

// Without this a failing case would be printed as the raw bytes of the struct.
void PrintTo(const TBadFile& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// SaverSettings already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SaverSettingsBadFile : public SaverSettings, public testing::WithParamInterface<TBadFile> {};

TEST_P(SaverSettingsBadFile, GivesTheDefaultsAndIsNamed) {
    // Puts the settings folder in place first, because mkfifo and symlink do not make missing
    // parent folders.
    Home.Write("config/tvrsaver/.keep", "");
    GetParam().Make(Home, SettingsPath());
    struct stat Before {};
    // lstat looks at the path itself: for the link case it describes the link and not /dev/zero.
    lstat(SettingsPath().c_str(), &Before);
    const TSaverOptions Options = Read();
    EXPECT_EQ(SettingTexts(Options), SettingTexts({}));
    // The word open is a marker for the message Cannot open file with the path at its end; other
    // texts follow the path and a colon.
    const std::string Error = GetParam().Error;
    EXPECT_THAT(Errors, ElementsAre(Error == "open" ? "Cannot open file " + SettingsPath()
                                                    : SettingsPath() + ": " + Error));
    struct stat After {};
    lstat(SettingsPath().c_str(), &After);
    EXPECT_EQ(After.st_mtim.tv_nsec, Before.st_mtim.tv_nsec);
    EXPECT_EQ(After.st_size, Before.st_size);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaverSettingsBadFile,
    testing::Values(TBadFile{"Malformed",
                             [](const TTempFolder& Home, const std::string&) {
                                 // The bracket of the group is not closed, so the duration=5 below
                                 // it must not be taken either.
                                 Home.Write("config/tvrsaver/tvrsaver.conf",
                                            "[General\nduration=5\n");
                             },
                             "the file is no settings file of the INI format"},
                    TBadFile{"Folder",
                             [](const TTempFolder& Home, const std::string&) {
                                 // Writing a file below tvrsaver.conf turns that path into a
                                 // folder.
                                 Home.Write("config/tvrsaver/tvrsaver.conf/inside", "");
                             },
                             "open"},
                    TBadFile{"Pipe",
                             [](const TTempFolder&, const std::string& Path) {
                                 // A plain open of a pipe for reading blocks until a writer comes,
                                 // so a reader that did not check the kind of file would hang
                                 // here.
                                 mkfifo(Path.c_str(), 0600);
                             },
                             "open"},
                    TBadFile{"LinkToADevice",
                             [](const TTempFolder&, const std::string& Path) {
                                 // Reading /dev/zero never reaches an end, so the file must be
                                 // refused before its content is read whole.
                                 symlink("/dev/zero", Path.c_str());
                             },
                             "open"},
                    TBadFile{"OverTheLimit",
                             [](const TTempFolder& Home, const std::string&) {
                                 // The header line takes 10 bytes, list= takes 5, the value 65536
                                 // and the last line break 1, which makes the 65552 bytes of the
                                 // message.
                                 Home.Write("config/tvrsaver/tvrsaver.conf",
                                            "[General]\nlist=" + std::string(64 << 10, 'x') + "\n");
                             },
                             "the file is 65552 bytes long; settings take at most 65536 bytes"}),
    [](const testing::TestParamInfo<TBadFile>& Info) { return std::string(Info.param.Name); });

// What the settings window writes, a saver reads back as it was.
TEST_F(SaverSettings, WrittenReadBackAsTheyWere) {
    TSaverOptions Chosen;
    Chosen.Pace.PageInterval = std::chrono::milliseconds(2500);
    Chosen.Pace.Scale = 1.5;
    // The comma, the double quotes and the spaces show that a file name comes back whole, neither
    // split nor cut at a character that an INI file may treat specially.
    Chosen.Figures.ListFile = Home.PathOf("data/tvrsaver/Armies/my, \"best\" army.xml");
    Chosen.Figures.Expansion = exSpecial;
    Chosen.Tips = true;
    TSaverSettings::Write(Chosen);
    EXPECT_EQ(SettingTexts(Read()), SettingTexts(Chosen));
    EXPECT_THAT(Errors, IsEmpty());

    // Writing defaults over the earlier file must also remove scale, list and expansion, which
    // SettingTexts leaves out at their defaults; if they stayed, the next Read would bring the old
    // choices back.
    TSaverSettings::Write({});
    EXPECT_EQ(SettingTexts(Read()), SettingTexts({}));
    // The settings file stands alone in its folder, with no temporary or lock file left beside it
    // after two writes.
    EXPECT_EQ(Home.Entries("config/tvrsaver"), std::vector<std::string>{"tvrsaver.conf"});
}

TEST_F(SaverSettings, AFileThatCannotBeWrittenIsNamed) {
    // A folder in the file's place makes the write fail; the error must reach the caller, and the
    // folder must keep its content.
    Home.Write("config/tvrsaver/tvrsaver.conf/inside", "");
    EXPECT_THROW(TSaverSettings::Write({}), EFCreateError);
    EXPECT_TRUE(Home.Exists("config/tvrsaver/tvrsaver.conf/inside"));
}

// The saver's settings folder holds the player's config.xml and pics before the current
// directory does; the lists are in its data folder.
TEST_F(SaverSettings, TheProgramsFoldersComeFirst) {
    TSaverSettings::UseProgramFolders();
    // The order of the vector is the order of the search, and the empty text stands for the
    // current directory.
    EXPECT_EQ(PlayerFolders().Settings,
              (std::vector<std::string>{Home.PathOf("config/tvrsaver"), ""}));
    // Lists ends in a slash, unlike the settings folder above and what ListsFolder returns.
    EXPECT_EQ(PlayerFolders().Lists, Home.PathOf("data/tvrsaver") + "/");
}

} // namespace
