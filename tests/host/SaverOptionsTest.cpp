/*
 * Checks how saver options are taken from command-line arguments and from key and value texts, and
 * how they are written back in both forms. WithCommandLineOptions lays arguments over a base and
 * adds a message to Errors for a value it refuses; TakeSetting takes one key and returns its
 * refusal instead. SettingTexts and CommandLineOptions go the other way, and the round-trip tests
 * feed their output to those two readers. Whole sets of options are compared through the text that
 * Described makes of them.
 */
#include "host/SaverOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using TTexts = std::vector<std::pair<std::string, std::string>>;

// What the options say, written so that a failure shows every field.
std::string Described(const TSaverOptions& Options) {
    const TDriftPace& Pace = Options.Pace;
    const TFigureChoice& Figures = Options.Figures;
    // A field missing from this text could differ between two options without a test noticing. The
    // intervals count milliseconds and Idle counts seconds; std::to_string gives a double six
    // decimals, so 0.25 reads 0.250000. An optional without a value shows as a word, which keeps
    // it apart from a chosen 0.
    return "move " + std::to_string(Pace.MoveInterval.count()) + " ms, page " +
           std::to_string(Pace.PageInterval.count()) + " ms, speed " + std::to_string(Pace.Speed) +
           ", scale " + (Pace.Scale ? std::to_string(*Pace.Scale) : "auto") + ", list '" +
           Figures.ListFile + "', inventory " + (Figures.Inventory ? "on" : "off") + ", faction " +
           (Figures.Faction ? std::to_string(*Figures.Faction) : "any") + ", expansion " +
           (Figures.Expansion ? std::to_string(*Figures.Expansion) : "any") + ", tips " +
           (Options.Tips ? "on" : "off") + ", monitors " +
           (Options.Monitors == TMonitors::Every ? "every" : "primary") + ", idle " +
           std::to_string(Options.Idle.count()) + " s";
}

// Built once before the tests run; the first test pins it word by word, so comparing with it
// afterwards is enough.
const std::string Defaults = Described(TSaverOptions());

// The base is a default TSaverOptions, so whatever differs from Defaults in the result came from
// Arguments.
TSaverOptions FromCommandLine(const std::vector<std::string>& Arguments,
                              std::vector<std::string>& Errors) {
    return WithCommandLineOptions({}, Arguments, Errors);
}

TEST(SaverOptions, WithoutChoicesAreTheSaversOwn) {
    // Written out in full because a comparison with TSaverOptions() alone would pass whatever the
    // defaults were.
    EXPECT_EQ(Defaults, "move 25 ms, page 10000 ms, speed 1.000000, scale auto, list '', "
                        "inventory off, faction any, expansion any, tips off, monitors every, "
                        "idle 0 s");
    // Arguments that are no option of the saver are passed over without a message, and so are the
    // values that follow them, such as 0x1200003 after -window-id or 33 after -visual.
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{},
          {"-root"},
          {"/s"},
          {"-window-id", "0x1200003", "-fps"},
          {"-visual", "33", "-install", "-unknown", "7"}}) {
        std::vector<std::string> Errors;
        EXPECT_EQ(Described(FromCommandLine(Arguments, Errors)), Defaults);
        EXPECT_THAT(Errors, IsEmpty());
    }
}

TEST(SaverOptions, TakesEveryChoiceWithOneOrTwoDashes) {
    std::vector<std::string> Errors;
    // One and two dashes are mixed on purpose. The switches --inventory and -tips take no value,
    // so the argument after each must still be read as an option.
    const TSaverOptions Options = FromCommandLine({"/s",          "-duration",
                                                   "2.5",         "--delay",
                                                   "50000",       "-speed",
                                                   "0.25",        "--scale",
                                                   "4",           "-list",
                                                   "my army.xml", "--inventory",
                                                   "-faction",    "black-powder-rebels",
                                                   "--expansion", "special",
                                                   "-tips",       "--monitors",
                                                   "primary",     "--idle",
                                                   "300"},
                                                  Errors);
    // Units differ between option and field: -duration is in seconds, so 2.5 gives 2500 ms, while
    // -delay is in microseconds, so 50000 gives 50 ms. The names end as enum numbers, 2 for
    // black-powder-rebels and 7 for special.
    EXPECT_EQ(Described(Options),
              "move 50 ms, page 2500 ms, speed 0.250000, scale 4.000000, list 'my army.xml', "
              "inventory on, faction 2, expansion 7, tips on, monitors primary, idle 300 s");
    EXPECT_THAT(Errors, IsEmpty());
}

// A value an option does not take is named, and that option keeps what it had; the others are
// still taken.
TEST(SaverOptions, ReportsValuesTheyDoNotTake) {
    std::vector<std::string> Errors;
    // The refused values are a number below its range (0), a word, a number with text after it
    // (25000x), numbers just over their limit (4.5 and 86401), a name in the wrong case (Shyft for
    // shyft), a name not in the list and empty texts. -duration comes twice to show that a refused
    // 0 does not stop the later 30, and the last -speed has nothing after it.
    const TSaverOptions Options = FromCommandLine(
        {"-duration", "0",        "-speed", "fast",       "-delay",    "25000x", "-scale",
         "4.5",       "-faction", "Shyft",  "-expansion", "",          "-list",  "",
         "-monitors", "all",      "-idle",  "86401",      "-duration", "30",     "-speed"},
        Errors);
    // ElementsAre wants exactly these messages in the order of the arguments. -speed is named
    // twice, once for its word and once for its missing value.
    EXPECT_THAT(
        Errors,
        ElementsAre(
            "-duration takes a number from 1 to 120, not \"0\"",
            "-speed takes a number from 0.25 to 4, not \"fast\"",
            "-delay takes a number from 10000 to 100000, not \"25000x\"",
            "-scale takes a number from 0.25 to 4, not \"4.5\"",
            "-faction takes one of atlantis-guild, apocalypse, black-powder-rebels, draconum, "
            "elemental-league, hero, knights-immortal, mage-spawn, necropolis-sect, none, "
            "orc-raiders, shyft, solonavi, not \"Shyft\"",
            "-expansion takes one of rebels, lancers, whirlwind, dungeons, unlimited, sinister, "
            "conquest, special, not \"\"",
            "-list takes a file name, not \"\"", "-monitors takes every or primary, not \"all\"",
            "-idle takes a number from 0 to 86400, not \"86401\"", "-speed needs a value"));
    // Only the second -duration was taken, so the page interval is the one field away from its
    // default.
    TSaverOptions Expected;
    Expected.Pace.PageInterval = 30s;
    EXPECT_EQ(Described(Options), Described(Expected));
}

// The command line goes over what the options had, setting by setting.
TEST(SaverOptions, TheCommandLineGoesOverTheirSettingsOneByOne) {
    TSaverOptions Base;
    Base.Pace.Speed = 2;
    Base.Figures.Faction = faShyft;
    std::vector<std::string> Errors;
    const TSaverOptions Options =
        WithCommandLineOptions(Base, {"-faction", "orc-raiders", "-speed", "slow"}, Errors);
    // Faction is an optional: comparing it with a plain value fails also when it is empty.
    EXPECT_EQ(Options.Figures.Faction, faOrcRaiders);
    // The base has 2 rather than the default 1, so this tells a kept setting from one put back to
    // its default.
    EXPECT_EQ(Options.Pace.Speed, 2);
    EXPECT_EQ(Errors.size(), 1u);
}

// As the settings file has them: every setting with a value, in the order they are described,
// and read back the same.
TEST(SaverOptions, SettingTextsReadBackAsTheyWere) {
    // Scale, list, faction, expansion and idle are left out at their defaults, while a switch that
    // is off is still written, as false.
    EXPECT_EQ(SettingTexts({}), (TTexts{{"duration", "10"},
                                        {"delay", "25000"},
                                        {"speed", "1"},
                                        {"inventory", "false"},
                                        {"tips", "false"},
                                        {"monitors", "every"}}));
    std::vector<std::string> Errors;
    // Each setting here is away from its default, so one lost on the way out or back would show in
    // the last comparison.
    const TSaverOptions Chosen = FromCommandLine(
        {"-duration", "2.5",   "-delay",           "10000",      "-speed",   "4",    "-scale",
         "0.25",      "-list", "/home/p/army.xml", "-inventory", "-faction", "none", "-expansion",
         "rebels",    "-tips", "-monitors",        "primary",    "-idle",    "300"},
        Errors);
    const TTexts Texts = SettingTexts(Chosen);
    // Numbers are written without trailing zeros, 2.5 and not 2.500000, and the delay goes back to
    // microseconds.
    EXPECT_EQ(Texts, (TTexts{{"duration", "2.5"},
                             {"delay", "10000"},
                             {"speed", "4"},
                             {"scale", "0.25"},
                             {"list", "/home/p/army.xml"},
                             {"inventory", "true"},
                             {"faction", "none"},
                             {"expansion", "rebels"},
                             {"tips", "true"},
                             {"monitors", "primary"},
                             {"idle", "300"}}));
    // Starts from the defaults, as a reader of the file would, and takes one key at a time. A
    // std::nullopt from TakeSetting means that the value was taken.
    TSaverOptions Back;
    for (const auto& [Key, Value] : Texts) {
        ASSERT_TRUE(IsSetting(Key));
        EXPECT_EQ(TakeSetting(Back, Key, Value), std::nullopt) << Key;
    }
    EXPECT_EQ(Described(Back), Described(Chosen));
}

// As a command line gives them: what it reads back is what was given, a switch that is off
// and a choice not made left out; a list file named like a switch's value stays a file.
TEST(SaverOptions, CommandLineOptionsReadBackAsTheyWere) {
    // Unlike SettingTexts, this leaves out a switch that is off: on the command line a switch is
    // its name alone, and the name would turn it on.
    EXPECT_EQ(CommandLineOptions({}),
              (std::vector<std::string>{"-duration", "10", "-delay", "25000", "-speed", "1",
                                        "-monitors", "every"}));
    TSaverOptions Chosen;
    // In the order of the fields: move interval, page interval, speed, scale. The 20 ms become
    // -delay 20000 and the 2500 ms become -duration 2.5.
    Chosen.Pace = {20ms, 2500ms, 4, 0.25};
    // The list file is named true to show that it is not mistaken for the value of a switch.
    // faNone is a choice of its own, written as none, whereas an empty optional would leave
    // -faction out.
    Chosen.Figures = {"true", true, faNone, exRebels};
    Chosen.Tips = true;
    Chosen.Monitors = TMonitors::Primary;
    Chosen.Idle = 90s;
    EXPECT_EQ(CommandLineOptions(Chosen),
              (std::vector<std::string>{
                  "-duration", "2.5",   "-delay",    "20000",      "-speed",   "4",    "-scale",
                  "0.25",      "-list", "true",      "-inventory", "-faction", "none", "-expansion",
                  "rebels",    "-tips", "-monitors", "primary",    "-idle",    "90"}));
    // The default options go round as well, since their command line is the one with the switches
    // and optional choices left out.
    for (const TSaverOptions& Options : {TSaverOptions{}, Chosen}) {
        std::vector<std::string> Errors;
        EXPECT_EQ(Described(FromCommandLine(CommandLineOptions(Options), Errors)),
                  Described(Options));
        EXPECT_THAT(Errors, IsEmpty());
    }
}

TEST(SaverOptions, ASwitchTakesTrueOrFalse) {
    TSaverOptions Options;
    // A refusal returns the wording of what the setting takes, without the key or the refused
    // value.
    EXPECT_EQ(TakeSetting(Options, "tips", "yes"), "true or false");
    EXPECT_EQ(TakeSetting(Options, "tips", "true"), std::nullopt);
    EXPECT_TRUE(Options.Tips);
    // Keys are matched by case, so Tips is not tips. An argument such as window-id, which the
    // command line passes over in silence, is no setting either.
    EXPECT_FALSE(IsSetting("Tips"));
    EXPECT_FALSE(IsSetting("window-id"));
}

} // namespace
