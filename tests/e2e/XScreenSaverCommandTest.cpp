#include "tests/support/ChildProcess.h"
#include "tests/support/Eventually.h"
#include "tests/support/ToolRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The entry that add puts first in a list that lacks it.
const std::string NewEntry = "  \"Tavro Builder Screen Saver\"  tvrsaver -root  \\n\\";

// ~/.xscreensaver as XScreenSaver's settings program writes it, in part: a setting, the mode and
// selection, and a list of display modes, one of them disabled.
const std::string Written = "# XScreenSaver Preferences File\n"
                            "timeout:\t0:10:00\n"
                            "mode:\t\trandom\n"
                            "selected:\t2\n"
                            "\n"
                            "programs:\t\t\t\t\t\t\t\t      \\\n"
                            "\t\t\t\tdeco --root\t\t\t\t    \\n\\\n"
                            "-\t\t\t\tmaze --root\t\t\t\t    \\n\\\n"
                            "\t\t\t\tattraction --root\t\t\t    \\n\n";

// The line of the list of display modes that comes first.
std::string FirstMode(const std::string& Settings) {
    std::istringstream Lines(Settings);
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.starts_with("programs:")) {
            std::getline(Lines, Line);
            return Line;
        }
    return {};
}

// The value of the setting Name, such as "mode"; none when the settings lack it.
std::optional<std::string> Value(const std::string& Settings, const std::string& Name) {
    std::istringstream Lines(Settings);
    for (std::string Line; std::getline(Lines, Line);)
        if (Line.starts_with(Name + ":")) {
            const std::size_t Start = Line.find_first_not_of(" \t", Name.size() + 1);
            return Start == std::string::npos ? "" : Line.substr(Start);
        }
    return std::nullopt;
}

std::string Read(const std::filesystem::path& File) {
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void Write(const std::filesystem::path& File, const std::string& Text) {
    std::ofstream(File, std::ios::binary) << Text;
}

std::string Octal(std::filesystem::perms Mode) {
    std::ostringstream Text;
    Text << std::oct << static_cast<unsigned>(Mode);
    return Text.str();
}

} // namespace

// tvrsaver-xscreensaver from the source tree, run by dash as the package's /bin/sh runs it, in a
// home folder of the test's own. Run by root, it runs without the capabilities that let root read
// and write any file, so that the modes of files and folders hold for it as for a player.
class XScreenSaverCommand : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FRoot.isValid()); }

    // The folders that a test made unwritable can be removed again.
    void TearDown() override {
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Home()))
            if (Entry.is_directory() && !Entry.is_symlink())
                std::filesystem::permissions(Entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add);
        std::filesystem::permissions(Home(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

    std::filesystem::path Home() const { return FRoot.path().toStdString(); }
    std::filesystem::path Settings() const { return Home() / ".xscreensaver"; }
    std::filesystem::path Memo() const { return Home() / ".local/state/tvrsaver/xscreensaver"; }

    std::unique_ptr<TChildProcess> Start(const std::string& Verb) const {
        std::vector<std::string> Words{"dash", SCRIPT, Verb};
        if (geteuid() == 0)
            Words.insert(Words.begin(), {"setpriv", "--bounding-set=-all"});
        const std::string Program = Words.front();
        Words.erase(Words.begin());
        return std::make_unique<TChildProcess>(
            Program, Words,
            std::vector<std::string>{std::string("PATH=") + std::getenv("PATH"),
                                     "HOME=" + Home().string()},
            TChildOptions{.WorkingFolder = {}, .CollectErrors = true});
    }

    TToolRun Run(const std::string& Verb) const {
        const std::unique_ptr<TChildProcess> Command = Start(Verb);
        const std::optional<int> ExitCode = Command->WaitForExit(10s);
        return {ExitCode.value_or(-1), Command->Output(), Command->Errors()};
    }

    testing::AssertionResult Succeeds(const std::string& Verb) const {
        const TToolRun Command = Run(Verb);
        if (Command.ExitCode == 0)
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << Verb << " exits with " << Command.ExitCode << ": " << Command.Err;
    }

    // Every file in the home folder, by its path there.
    std::vector<std::string> Files() const {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Home()))
            if (!Entry.is_directory())
                Names.push_back(std::filesystem::relative(Entry.path(), Home()).string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // The files other than the settings and what add remembers.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> Names = Files();
        std::erase_if(Names, [&](const std::string& Name) {
            return Home() / Name == Settings() || Home() / Name == Memo();
        });
        return Names;
    }

    // Everything in the home folder: each entry's kind, mode and content or target.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> Entries;
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Home())) {
            const std::filesystem::file_status Status = Entry.symlink_status();
            std::string& Described =
                Entries[std::filesystem::relative(Entry.path(), Home()).string()];
            Described = Octal(Status.permissions()) + ' ';
            if (std::filesystem::is_symlink(Status))
                Described += "link to " + std::filesystem::read_symlink(Entry.path()).string();
            else if (std::filesystem::is_directory(Status))
                Described += "folder";
            else
                Described += Read(Entry.path());
        }
        return Entries;
    }

private:
    QTemporaryDir FRoot;
};

namespace {

// Settings before add, the list's first line after it, and the settings after remove.
struct TRoundTrip {
    const char* Name;
    std::optional<std::string> Before; // no settings file without it
    std::string Added;
    std::optional<std::string> Removed; // no settings file without it
};

void PrintTo(const TRoundTrip& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class XScreenSaverRoundTrip : public XScreenSaverCommand,
                              public testing::WithParamInterface<TRoundTrip> {};

} // namespace

// add selects the saver as the only mode, a second add changes nothing, and remove gives back the
// mode and selection that the first one replaced: for a mode after an entry of ours that has gone,
// one less. The entry keeps the options a player chose for it, and a file that add made goes again.
TEST_P(XScreenSaverRoundTrip, RemoveGivesBackWhatAddReplaced) {
    const TRoundTrip& Case = GetParam();
    if (Case.Before)
        Write(Settings(), *Case.Before);

    ASSERT_TRUE(Succeeds("add"));
    const std::string Added = Read(Settings());
    EXPECT_EQ(FirstMode(Added), Case.Added);
    EXPECT_EQ(Value(Added, "mode"), "one");
    EXPECT_EQ(Value(Added, "selected"), "0");

    ASSERT_TRUE(Succeeds("add"));
    EXPECT_EQ(Read(Settings()), Added);

    ASSERT_TRUE(Succeeds("remove"));
    if (Case.Removed) {
        EXPECT_EQ(Read(Settings()), *Case.Removed);
        EXPECT_EQ(Files(), std::vector<std::string>{".xscreensaver"});
    } else {
        EXPECT_EQ(Files(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, XScreenSaverRoundTrip,
    testing::Values(
        TRoundTrip{"WrittenByXScreenSaver", Written, NewEntry, Written},
        TRoundTrip{
            "EntryWithOptionsBeforeTheSelectedMode",
            "mode:\t\tone\n"
            "selected:\t2\n"
            "programs:\t\\\n"
            "\t\t\t\tdeco --root\t\t\t\t    \\n\\\n"
            "  \"Tavro Builder Screen Saver\" \ttvrsaver -root -duration 30 -tips\t    \\n\\\n"
            "\t\t\t\tattraction --root\t\t\t    \\n\n",
            "  \"Tavro Builder Screen Saver\" \ttvrsaver -root -duration 30 -tips  \\n\\",
            "mode:\t\tone\n"
            "selected:\t1\n"
            "programs:\t\\\n"
            "\t\t\t\tdeco --root\t\t\t\t    \\n\\\n"
            "\t\t\t\tattraction --root\t\t\t    \\n\n"},
        TRoundTrip{"NoSettingsFile", std::nullopt, NewEntry, std::nullopt},
        // Without a mode or selection of its own, the file leaves them to XScreenSaver again.
        TRoundTrip{"ListAlone", "programs: deco -root\n", NewEntry,
                   "programs:\t\\\n  deco -root\n"}),
    [](const testing::TestParamInfo<TRoundTrip>& Info) { return Info.param.Name; });

// A mode that the player picked after add stands: remove only takes the entry out from before it.
TEST_F(XScreenSaverCommand, RemoveKeepsAModeThePlayerPickedSinceAdd) {
    const std::string List = "programs:\t\\\n  deco -root  \\n\\\n  maze -root  \\n\n";
    Write(Settings(), "mode:\t\tone\nselected:\t0\n" + List);
    ASSERT_TRUE(Succeeds("add"));
    std::string Added = Read(Settings());
    Added.replace(Added.find("selected:\t0"), 11, "selected:\t2");
    Write(Settings(), Added);

    ASSERT_TRUE(Succeeds("remove"));
    EXPECT_EQ(Read(Settings()), "mode:\t\tone\nselected:\t1\n" + List);
}

// A file that add made and the player changed since stays, without the entry, and leaves the mode
// to XScreenSaver again.
TEST_F(XScreenSaverCommand, RemoveKeepsAFileItMadeOnceThePlayerChangedIt) {
    ASSERT_TRUE(Succeeds("add"));
    Write(Settings(), "timeout:\t0:30:00\n" + Read(Settings()));

    ASSERT_TRUE(Succeeds("remove"));
    const std::string Removed = Read(Settings());
    EXPECT_TRUE(Removed.starts_with("timeout:\t0:30:00\n")) << Removed;
    EXPECT_EQ(Removed.find("Tavro Builder Screen Saver"), std::string::npos) << Removed;
    EXPECT_EQ(Value(Removed, "mode"), std::nullopt);
    EXPECT_EQ(Value(Removed, "selected"), std::nullopt);
}

namespace {

// What the home folder holds when the command is run, and what its message says, "~" standing for
// the home folder.
struct TFailure {
    const char* Name;
    const char* Verb;
    std::function<void(const std::filesystem::path& Home)> Prepare;
    const char* Message;
};

void PrintTo(const TFailure& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class XScreenSaverFailure : public XScreenSaverCommand,
                            public testing::WithParamInterface<TFailure> {};

void SettingsFolder(const std::filesystem::path& Home) {
    std::filesystem::create_directory(Home / ".xscreensaver");
}

void UnreadableSettings(const std::filesystem::path& Home) {
    Write(Home / ".xscreensaver", Written);
    std::filesystem::permissions(Home / ".xscreensaver", std::filesystem::perms::none);
}

void UnwritableHome(const std::filesystem::path& Home) {
    std::filesystem::permissions(Home, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_exec);
}

void SettingsInUnwritableHome(const std::filesystem::path& Home) {
    Write(Home / ".xscreensaver", Written);
    UnwritableHome(Home);
}

void UnwritableStateFolder(const std::filesystem::path& Home) {
    Write(Home / ".xscreensaver", Written);
    std::filesystem::create_directories(Home / ".local/state/tvrsaver");
    std::filesystem::permissions(Home / ".local/state/tvrsaver",
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_exec);
}

} // namespace

// A run that cannot do its work says why and exits non-zero, and the home folder is as it was.
TEST_P(XScreenSaverFailure, SaysWhatIsWrongAndChangesNothing) {
    GetParam().Prepare(Home());
    const std::map<std::string, std::string> Before = Snapshot();

    const TToolRun Command = Run(GetParam().Verb);
    EXPECT_GT(Command.ExitCode, 0);
    std::string Message = GetParam().Message;
    Message.replace(Message.find('~'), 1, Home().string());
    EXPECT_NE(Command.Err.find(Message), std::string::npos) << Command.Err;
    EXPECT_EQ(Snapshot(), Before);
}

INSTANTIATE_TEST_SUITE_P(
    Homes, XScreenSaverFailure,
    testing::Values(
        TFailure{"AddToAFolder", "add", SettingsFolder, "~/.xscreensaver is a folder"},
        TFailure{"RemoveFromAFolder", "remove", SettingsFolder, "~/.xscreensaver is a folder"},
        TFailure{"AddToAnUnreadableFile", "add", UnreadableSettings, "cannot read ~/.xscreensaver"},
        TFailure{"RemoveFromAnUnreadableFile", "remove", UnreadableSettings,
                 "cannot read ~/.xscreensaver"},
        TFailure{"AddInAnUnwritableHome", "add", SettingsInUnwritableHome, "cannot write in ~;"},
        TFailure{"RemoveInAnUnwritableHome", "remove", SettingsInUnwritableHome,
                 "cannot write in ~;"},
        TFailure{"MakeTheFileInAnUnwritableHome", "add", UnwritableHome, "cannot write in ~;"},
        TFailure{"AddWithAnUnwritableStateFolder", "add", UnwritableStateFolder,
                 "cannot write ~/.local/state/tvrsaver/xscreensaver;"}),
    [](const testing::TestParamInfo<TFailure>& Info) { return Info.param.Name; });

namespace {

// The settings in the home folder, or in a file elsewhere that ~/.xscreensaver links to.
struct TSettingsFile {
    const char* Name;
    const char* Link; // none: a plain file
    std::filesystem::perms Mode;
};

void PrintTo(const TSettingsFile& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class XScreenSaverFile : public XScreenSaverCommand,
                         public testing::WithParamInterface<TSettingsFile> {};

} // namespace

// The file rewritten is the one the settings are in, a link stays one, and the mode stays.
TEST_P(XScreenSaverFile, KeepsTheLinkAndTheMode) {
    const TSettingsFile& Case = GetParam();
    const std::filesystem::path File = Case.Link ? Home() / Case.Link : Settings();
    std::filesystem::create_directories(File.parent_path());
    Write(File, Written);
    std::filesystem::permissions(File, Case.Mode);
    if (Case.Link)
        std::filesystem::create_symlink(Case.Link, Settings());

    for (const std::string Verb : {"add", "remove"}) {
        ASSERT_TRUE(Succeeds(Verb));
        if (Case.Link) {
            ASSERT_TRUE(std::filesystem::is_symlink(Settings())) << Verb;
            EXPECT_EQ(std::filesystem::read_symlink(Settings()), Case.Link) << Verb;
        }
        EXPECT_EQ(Octal(std::filesystem::status(File).permissions()), Octal(Case.Mode)) << Verb;
        EXPECT_EQ(FirstMode(Read(File)) == NewEntry, Verb == "add");
    }
    EXPECT_EQ(Read(File), Written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, XScreenSaverFile,
    testing::Values(
        TSettingsFile{"PlainFile", nullptr,
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                          std::filesystem::perms::group_read | std::filesystem::perms::others_read},
        TSettingsFile{"LinkToAFileElsewhere", "dotfiles/xscreensaver",
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                          std::filesystem::perms::group_read}),
    [](const testing::TestParamInfo<TSettingsFile>& Info) { return Info.param.Name; });

namespace {

struct TInterrupt {
    const char* Name;
    int Signal;
};

void PrintTo(const TInterrupt& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class XScreenSaverInterrupt : public XScreenSaverCommand,
                              public testing::WithParamInterface<TInterrupt> {};

// Settings with a list long enough to keep the command at work for a while.
std::string LongSettings() {
    std::ostringstream Text;
    Text << "mode:\t\tone\nselected:\t3\nprograms:\t\\\n";
    for (int Mode = 0; Mode < 400000; ++Mode)
        Text << "  \"Mode " << Mode << "\"  mode-" << Mode << " -root  \\n\\\n";
    Text << "  last -root  \\n\n";
    return Text.str();
}

} // namespace

// Interrupted at work, add leaves no file of its own behind, and the settings whole: the old ones
// or the new.
TEST_P(XScreenSaverInterrupt, LeavesNoTemporaryFile) {
    const std::string Before = LongSettings();
    Write(Settings(), Before);
    ASSERT_TRUE(Succeeds("add"));
    const std::string After = Read(Settings());
    std::filesystem::remove_all(Home() / ".local");
    Write(Settings(), Before);

    const std::unique_ptr<TChildProcess> Command = Start("add");
    const auto Deadline = std::chrono::steady_clock::now() + 10s;
    std::vector<std::string> Writing;
    while ((Writing = Temporaries()).empty() && Command->Running() &&
           std::chrono::steady_clock::now() < Deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_FALSE(Writing.empty()) << "add wrote no file beside the settings";
    Command->Signal(GetParam().Signal);
    ASSERT_TRUE(Eventually([&] { return !Command->Running(); }));

    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    const std::string Now = Read(Settings());
    EXPECT_TRUE(Now == Before || Now == After)
        << "the settings are cut at " << Now.size() << " bytes of " << Before.size() << " or "
        << After.size();
}

INSTANTIATE_TEST_SUITE_P(Signals, XScreenSaverInterrupt,
                         testing::Values(TInterrupt{"Hangup", SIGHUP},
                                         TInterrupt{"Interrupt", SIGINT},
                                         TInterrupt{"Terminate", SIGTERM}),
                         [](const testing::TestParamInfo<TInterrupt>& Info) {
                             return Info.param.Name;
                         });
