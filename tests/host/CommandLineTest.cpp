#include "host/CommandLine.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct TCommandLineCase {
    std::vector<std::string> Arguments;
    TSaverMode Mode;
    unsigned long Handle;
};

std::ostream& operator<<(std::ostream& Out, const TCommandLineCase& Case) {
    Out << "{";
    for (const std::string& Argument : Case.Arguments)
        Out << " '" << Argument << "'";
    return Out << " }";
}

class CommandLine : public testing::TestWithParam<TCommandLineCase> {};

TEST_P(CommandLine, GivesModeAndHandle) {
    const TCommandLine Have = ReadCommandLine(GetParam().Arguments);
    EXPECT_EQ(Have.Mode, GetParam().Mode);
    EXPECT_EQ(Have.Handle, GetParam().Handle);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    testing::Values(
        // No argument, or an empty one, opens the settings.
        TCommandLineCase{{}, smSettings, 0}, TCommandLineCase{{""}, smSettings, 0},
        TCommandLineCase{{"", "1234"}, smSettings, 0},
        // The prefixes: "/" then "-", once each, never the last character.
        TCommandLineCase{{"/s"}, smSaver, 0}, TCommandLineCase{{"/S"}, smSaver, 0},
        TCommandLineCase{{"-s"}, smSaver, 0}, TCommandLineCase{{"/-s"}, smSaver, 0},
        TCommandLineCase{{"s"}, smSaver, 0}, TCommandLineCase{{"//s"}, smSettings, 0},
        TCommandLineCase{{"-/s"}, smSettings, 0}, TCommandLineCase{{"/"}, smSettings, 0},
        TCommandLineCase{{"-"}, smSettings, 0},
        // The letters.
        TCommandLineCase{{"/c"}, smSettings, 0}, TCommandLineCase{{"/c:1234"}, smSettings, 1234},
        TCommandLineCase{{"/x"}, smSettings, 0}, TCommandLineCase{{"/config"}, smSettings, 0},
        TCommandLineCase{{"/a", "1234"}, smPassword, 1234},
        TCommandLineCase{{"/a:1234"}, smPassword, 1234},
        // The handle: after a colon, else the second argument, else the switch itself.
        TCommandLineCase{{"/p", "1234"}, smPreview, 1234},
        TCommandLineCase{{"/p:1234"}, smPreview, 1234},
        TCommandLineCase{{"/P:1234"}, smPreview, 1234},
        TCommandLineCase{{"/l", "1234"}, smPreview, 1234},
        TCommandLineCase{{"/p:1234", "77"}, smPreview, 1234},
        TCommandLineCase{{"/p"}, smPreview, 0}, TCommandLineCase{{"/p:"}, smPreview, 0},
        TCommandLineCase{{"/s123"}, smSaver, 0}, TCommandLineCase{{"/s123", "77"}, smSaver, 77},
        TCommandLineCase{{"/s", "77", "88"}, smSaver, 77},
        // The text-to-integer rule, with negative numbers naming no window.
        TCommandLineCase{{"/p", "$1A"}, smPreview, 26},
        TCommandLineCase{{"/p:0x1a"}, smPreview, 26},
        TCommandLineCase{{"/p", "  42"}, smPreview, 42},
        TCommandLineCase{{"/p", "42 "}, smPreview, 0}, TCommandLineCase{{"/p", "-5"}, smPreview, 0},
        TCommandLineCase{{"/p", "$FFFFFFFF"}, smPreview, 0},
        TCommandLineCase{{"/p", "2147483647"}, smPreview, 2147483647},
        TCommandLineCase{{"/p", "2147483648"}, smPreview, 0},
        TCommandLineCase{{"/p", "window"}, smPreview, 0},
        // The window of the player's figures, by its option; a Windows switch of the same
        // letters opens the settings.
        TCommandLineCase{{"--figures"}, smFigures, 0}, TCommandLineCase{{"-figures"}, smFigures, 0},
        TCommandLineCase{{"/figures"}, smSettings, 0},
        TCommandLineCase{{"--FIGURES"}, smSettings, 0},
        // The idle watcher, whatever follows, even an option that would make a hack.
        TCommandLineCase{{"-idle"}, smIdleWatch, 0},
        TCommandLineCase{{"--idle", "300", "-root"}, smIdleWatch, 0},
        TCommandLineCase{{"/s", "-idle", "300"}, smSaver, 0}),
    [](const testing::TestParamInfo<TCommandLineCase>& Info) {
        return CaseName(Info.param.Arguments);
    });

// XScreenSaver's ways of handing a hack its window, beside the Windows command line.
struct THackCase {
    std::vector<std::string> Arguments;
    const char* HackWindow; // XSCREENSAVER_WINDOW; nullptr when not set
    TSaverMode Mode;
    unsigned long Handle;
    bool OnRoot;
};

std::ostream& operator<<(std::ostream& Out, const THackCase& Case) {
    Out << "{";
    for (const std::string& Argument : Case.Arguments)
        Out << " '" << Argument << "'";
    if (Case.HackWindow)
        Out << " XSCREENSAVER_WINDOW='" << Case.HackWindow << "'";
    return Out << " }";
}

class HackCommandLine : public testing::TestWithParam<THackCase> {};

TEST_P(HackCommandLine, GivesModeAndWindow) {
    const TCommandLine Have = ReadCommandLine(GetParam().Arguments, GetParam().HackWindow);
    EXPECT_EQ(Have.Mode, GetParam().Mode);
    EXPECT_EQ(Have.Handle, GetParam().Handle);
    EXPECT_EQ(Have.OnRoot, GetParam().OnRoot);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HackCommandLine,
    testing::Values(
        // The options, with one dash or two, wherever they stand among options that do not apply.
        THackCase{{"-root"}, nullptr, smHack, 0, true},
        THackCase{{"--root"}, nullptr, smHack, 0, true},
        THackCase{{"-window-id", "1234"}, nullptr, smHack, 1234, false},
        THackCase{{"--window-id", "0x4a0000b"}, nullptr, smHack, 0x4a0000b, false},
        THackCase{{"-fps", "-install", "-window-id", "77", "-visual", "0x21"},
                  nullptr,
                  smHack,
                  77,
                  false},
        THackCase{{"-root", "-window-id", "77"}, nullptr, smHack, 77, false},
        // A window id that names no window.
        THackCase{{"-window-id"}, nullptr, smHack, 0, false},
        THackCase{{"-window-id", "window"}, nullptr, smHack, 0, false},
        THackCase{{"-window-id", "-5"}, nullptr, smHack, 0, false},
        // The daemon's variable: alone, or standing in for the root window; an explicit window
        // id goes first; an empty one is no variable.
        THackCase{{}, "0x1a", smHack, 26, false}, THackCase{{"-fps"}, "26", smHack, 26, false},
        THackCase{{"-root"}, "0x1a", smHack, 26, false},
        THackCase{{"-window-id", "77"}, "0x1a", smHack, 77, false},
        THackCase{{}, "", smSettings, 0, false},
        // A switch of the Windows command line keeps its meaning.
        THackCase{{"/s"}, "0x1a", smSaver, 0, false},
        THackCase{{"/p", "1234"}, "0x1a", smPreview, 1234, false},
        THackCase{{"/s", "-root"}, nullptr, smSaver, 0, false},
        // So does the window of the player's figures.
        THackCase{{"--figures"}, "0x1a", smFigures, 0, false},
        THackCase{{"--figures", "-root"}, nullptr, smFigures, 0, false},
        // Options are not hack windows when spelled otherwise.
        THackCase{{"-ROOT"}, nullptr, smSettings, 0, false},
        THackCase{{"-fps"}, nullptr, smSettings, 0, false},
        // The settings window, as the first argument only, whatever follows or the daemon's
        // variable says.
        THackCase{{"--settings"}, nullptr, smSettingsWindow, 0, false},
        THackCase{{"-settings"}, nullptr, smSettingsWindow, 0, false},
        THackCase{{"--settings", "-root"}, nullptr, smSettingsWindow, 0, false},
        THackCase{{"--settings"}, "0x1a", smSettingsWindow, 0, false},
        THackCase{{"-root", "--settings"}, nullptr, smHack, 0, true},
        THackCase{{"--SETTINGS"}, nullptr, smSettings, 0, false}),
    [](const testing::TestParamInfo<THackCase>& Info) {
        std::string Name = CaseName(Info.param.Arguments);
        if (Info.param.HackWindow)
            Name += "_Variable_" + CaseName(Info.param.HackWindow);
        return Name;
    });

// A window id that names no window says why, for the message the hack gives.
struct TWindowErrorCase {
    std::vector<std::string> Arguments;
    const char* HackWindow;
    std::string Error;
};

std::ostream& operator<<(std::ostream& Out, const TWindowErrorCase& Case) {
    return Out << THackCase{Case.Arguments, Case.HackWindow, smHack, 0, false};
}

class HackWindowError : public testing::TestWithParam<TWindowErrorCase> {};

TEST_P(HackWindowError, NamesWhatWasWrong) {
    const TCommandLine Have = ReadCommandLine(GetParam().Arguments, GetParam().HackWindow);
    EXPECT_EQ(Have.Mode, smHack);
    EXPECT_EQ(Have.Handle, 0u);
    EXPECT_EQ(Have.WindowError, GetParam().Error);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HackWindowError,
    testing::Values(
        TWindowErrorCase{
            {"-window-id", "abc"}, nullptr, R"(-window-id takes a window id, not "abc")"},
        TWindowErrorCase{
            {"--window-id", "-5"}, nullptr, R"(-window-id takes a window id, not "-5")"},
        TWindowErrorCase{{"-window-id", "0x100000000"},
                         nullptr,
                         R"(-window-id takes a window id, not "0x100000000")"},
        TWindowErrorCase{{"-window-id", "0"}, nullptr, R"(-window-id takes a window id, not "0")"},
        TWindowErrorCase{{"-root", "--window-id"}, nullptr, "--window-id needs a value"},
        TWindowErrorCase{{}, "garbage", R"(XSCREENSAVER_WINDOW holds no window id: "garbage")"},
        TWindowErrorCase{
            {"-root"}, "4294967296", R"(XSCREENSAVER_WINDOW holds no window id: "4294967296")"}),
    [](const testing::TestParamInfo<TWindowErrorCase>& Info) {
        std::string Name = CaseName(Info.param.Arguments);
        if (Info.param.HackWindow)
            Name += "_Variable_" + CaseName(Info.param.HackWindow);
        return Name;
    });

TEST(HackCommandLine, AWindowIdThatNamesAWindowIsNoError) {
    EXPECT_EQ(ReadCommandLine({"-window-id", "0x4a0000b"}).WindowError, "");
    EXPECT_EQ(ReadCommandLine({"-root"}).WindowError, "");
    EXPECT_EQ(ReadCommandLine({}, "77").WindowError, "");
}

// The number after -idle is the watcher's alone; the options after it are the saver's too.
TEST(IdleWatchLine, GivesTheTimeToTheWatcherAndTheOptionsToBoth) {
    using TArguments = std::vector<std::string>;
    const struct {
        TArguments Arguments;
        TIdleWatchLine Want;
    } Cases[] = {
        {{"-idle"}, {{}, {}}},
        {{"-idle", "300"}, {{"-idle", "300"}, {}}},
        {{"--idle", "300", "-faction", "shyft"},
         {{"--idle", "300", "-faction", "shyft"}, {"-faction", "shyft"}}},
        {{"-idle", "-faction", "shyft"}, {{"-faction", "shyft"}, {"-faction", "shyft"}}},
        {{"-idle", "--no-settings-file"}, {{"--no-settings-file"}, {"--no-settings-file"}}},
        // A negative number is a time, for its setting to refuse.
        {{"-idle", "-5", "-tips"}, {{"-idle", "-5", "-tips"}, {"-tips"}}},
    };
    for (const auto& Case : Cases) {
        const TIdleWatchLine Have = ReadIdleWatchLine(Case.Arguments);
        EXPECT_EQ(Have.Settings, Case.Want.Settings) << CaseName(Case.Arguments);
        EXPECT_EQ(Have.Saver, Case.Want.Saver) << CaseName(Case.Arguments);
    }
}

TEST(FrameworkArguments, LeaveOutOnlyAHacksVisual) {
    using TArguments = std::vector<std::string>;
    EXPECT_EQ(FrameworkArguments({"-fps", "-visual", "0x21", "-root", "-display", ":1"}),
              (TArguments{"-fps", "-root", "-display", ":1"}));
    EXPECT_EQ(FrameworkArguments({"--window-id", "77", "--visual"}),
              (TArguments{"--window-id", "77"}));
    EXPECT_EQ(FrameworkArguments({"/s", "-visual", "0x21"}), (TArguments{"/s", "-visual", "0x21"}));
}

} // namespace
