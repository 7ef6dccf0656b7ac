/*
 * Checks how ReadHackOptions turns a hack's arguments into pace, figure choice and tips, and which
 * messages it collects for values it refuses. Described puts every field but the errors into one
 * line, so whole option sets are compared as text and Errors is checked on its own.
 */
#include "host/HackOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// What the options say, written so that a failure shows every field.
std::string Described(const THackOptions& Options) {
    // An unset scale, faction or expansion prints as a word, a set one as its number, so a default
    // cannot be mistaken for a chosen value.
    const TDriftPace& Pace = Options.Pace;
    const TFigureChoice& Figures = Options.Figures;
    return "move " + std::to_string(Pace.MoveInterval.count()) + " ms, page " +
           std::to_string(Pace.PageInterval.count()) + " ms, speed " + std::to_string(Pace.Speed) +
           ", scale " + (Pace.Scale ? std::to_string(*Pace.Scale) : "auto") + ", list '" +
           Figures.ListFile + "', faction " +
           (Figures.Faction ? std::to_string(*Figures.Faction) : "any") + ", expansion " +
           (Figures.Expansion ? std::to_string(*Figures.Expansion) : "any") + ", tips " +
           (Options.Tips ? "on" : "off");
}

const std::string Defaults = Described(THackOptions());

TEST(HackOptions, WithoutChoicesAreTheSaversOwn) {
    EXPECT_EQ(Defaults, "move 25 ms, page 10000 ms, speed 1.000000, scale auto, list '', faction "
                        "any, expansion any, tips off");
    // Options that belong to others, known or not, are passed over with their values and cause no
    // error.
    for (const std::vector<std::string>& Arguments :
         {std::vector<std::string>{},
          {"-root"},
          {"-window-id", "0x1200003", "-fps"},
          {"-visual", "33", "-install", "-unknown", "7"}}) {
        const THackOptions Options = ReadHackOptions(Arguments);
        EXPECT_EQ(Described(Options), Defaults);
        EXPECT_THAT(Options.Errors, IsEmpty());
    }
}

TEST(HackOptions, TakesEveryChoiceWithOneOrTwoDashes) {
    // The duration is in seconds and the delay in microseconds, so 2.5 becomes 2500 ms and 50000
    // becomes 50 ms. Speed 0.25 and scale 4 are the ends of their ranges and are still accepted.
    const THackOptions Options = ReadHackOptions(
        {"-root", "-duration", "2.5", "--delay", "50000", "-speed", "0.25", "--scale", "4", "-list",
         "my army.xml", "-faction", "black-powder-rebels", "--expansion", "special", "-tips"});
    EXPECT_EQ(Described(Options), "move 50 ms, page 2500 ms, speed 0.250000, scale 4.000000, list "
                                  "'my army.xml', faction 2, expansion 7, tips on");
    EXPECT_THAT(Options.Errors, IsEmpty());
}

// A value an option does not take is named, and that option keeps its default; the others are
// still taken.
TEST(HackOptions, ReportsValuesTheyDoNotTake) {
    // Names are case-sensitive and a number must fill its whole argument, so "Shyft" and "25000x"
    // are refused. The second -duration is taken although the first was refused, and the last
    // -speed has no argument left to read.
    const THackOptions Options = ReadHackOptions(
        {"-duration", "0", "-speed", "fast", "-delay", "25000x", "-scale", "4.5", "-faction",
         "Shyft", "-expansion", "", "-list", "", "-duration", "30", "-speed"});
    // ElementsAre also fixes the order: messages come in the order of the arguments.
    EXPECT_THAT(
        Options.Errors,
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
            "-list takes a file name, not \"\"", "-speed needs a value"));
    THackOptions Expected;
    Expected.Pace.PageInterval = 30s;
    EXPECT_EQ(Described(Options), Described(Expected));
}

} // namespace
