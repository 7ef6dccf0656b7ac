/*
 * Turns the player's choices from text into TSaverOptions and back, for the settings file and the
 * command line alike. One table pairs each key with a function that takes a value's text and one
 * that gives it, and both directions go through that table, so a setting behaves the same wherever
 * it is read. A taker either changes the options and returns nothing, or leaves them as they were
 * and returns a phrase for what it accepts, which the callers build into their error texts. The
 * order of the table is also the order in which settings are written out.
 */
#include "host/SaverOptions.h"

#include "host/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace {

using std::chrono::milliseconds;

// Takes a value's text into the options; what the setting takes when it does not take the text.
using TTake =
    std::function<std::optional<std::string>(TSaverOptions& Options, const std::string& Value)>;
// The text of the setting's value in the options; none for a choice not made.
using TGive = std::function<std::optional<std::string>(const TSaverOptions& Options)>;

struct TSetting {
    const char* Key;
    // Given as -KEY alone on the command line, true or false in the file.
    bool Switch;
    TTake Take;
    TGive Give;
};

// The number must fill the whole text: for "12x" the parse stops before End and the text is
// refused, as are an empty text, a leading space and a leading plus sign. from_chars ignores the
// locale, so the decimal separator is a point everywhere.
std::optional<double> NumberIn(const std::string& Text, double Low, double High) {
    double Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    // The range test is written as a negated "inside" so that "nan", which from_chars parses, is
    // refused too: every comparison with it is false.
    if (Error != std::errc() || Stop != End || !(Value >= Low && Value <= High))
        return std::nullopt;
    return Value;
}

// Gives the shortest plain decimal that reads back as the same double, so 0.25 becomes "0.25" and
// 100000 becomes "100000", without an exponent. Numbers within the table's ranges fit the 32
// characters.
std::string NumberText(double Value) {
    std::array<char, 32> Text{};
    const auto Result =
        std::to_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the length comes from the end pointer it returns.
    return std::string(Text.data(), Result.ptr);
}

// A setting that takes a number from Low to High.
TSetting Number(const char* Key, double Low, double High, void (*Set)(TSaverOptions&, double),
                std::optional<double> (*Get)(const TSaverOptions&)) {
    const std::string Takes = "a number from " + NumberText(Low) + " to " + NumberText(High);
    // Both functions copy what they capture, as they stay in the table long after this call has
    // returned.
    return {Key, false,
            [=](TSaverOptions& Options, const std::string& Value) -> std::optional<std::string> {
                const std::optional<double> Number = NumberIn(Value, Low, High);
                if (!Number)
                    return Takes;
                // Reached only with a number in range, so a refused value leaves the options
                // untouched.
                Set(Options, *Number);
                return std::nullopt;
            },
            [=](const TSaverOptions& Options) -> std::optional<std::string> {
                const std::optional<double> Number = Get(Options);
                return Number ? std::optional(NumberText(*Number)) : std::nullopt;
            }};
}

// A setting that takes the key of an entry of Names, as the choice of figures Chosen.
template <typename Entry, size_t Count>
TSetting KeyOf(const char* Key, const std::array<std::string_view, Count>& Names,
               std::optional<Entry> TFigureChoice::*Chosen) {
    std::string Keys;
    for (const std::string_view Name : Names)
        Keys += (Keys.empty() ? "" : ", ") + OptionKey(Name);
    // Names is held by reference while the rest is copied, so the array must live as long as the
    // table of settings, which means to the end of the program.
    return {Key, false,
            [=, &Names](TSaverOptions& Options,
                        const std::string& Value) -> std::optional<std::string> {
                for (size_t Index = 0; Index < Count; ++Index)
                    if (OptionKey(Names[Index]) == Value) {
                        // The position in Names becomes the enumerator, so the array must keep the
                        // order of the Entry values. The value is compared as typed with a
                        // lower-case key: one with capitals is refused.
                        Options.Figures.*Chosen = static_cast<Entry>(Index);
                        return std::nullopt;
                    }
                return "one of " + Keys;
            },
            [=, &Names](const TSaverOptions& Options) -> std::optional<std::string> {
                const std::optional<Entry>& Entered = Options.Figures.*Chosen;
                return Entered ? std::optional(OptionKey(Names[*Entered])) : std::nullopt;
            }};
}

// A setting that is on or off.
TSetting Switch(const char* Key, void (*Set)(TSaverOptions&, bool),
                bool (*Get)(const TSaverOptions&)) {
    return {Key, true,
            [=](TSaverOptions& Options, const std::string& Value) -> std::optional<std::string> {
                // Only these two exact words are taken; "True", "1" or an empty value is refused.
                if (Value != "true" && Value != "false")
                    return "true or false";
                Set(Options, Value == "true");
                return std::nullopt;
            },
            [=](const TSaverOptions& Options) -> std::optional<std::string> {
                // A switch gives a text even when it is off, so SettingTexts lists it as "false",
                // while CommandLineOptions has to leave it out.
                return Get(Options) ? "true" : "false";
            }};
}

TSetting ListFile() {
    return {"list", false,
            [](TSaverOptions& Options, const std::string& Value) -> std::optional<std::string> {
                // An empty name stands for "no list" in the options, so it cannot be taken as a
                // value.
                if (Value.empty())
                    return "a file name";
                Options.Figures.ListFile = Value;
                return std::nullopt;
            },
            [](const TSaverOptions& Options) -> std::optional<std::string> {
                const std::string& File = Options.Figures.ListFile;
                return File.empty() ? std::nullopt : std::optional(File);
            }};
}

TSetting Monitors() {
    return {"monitors", false,
            [](TSaverOptions& Options, const std::string& Value) -> std::optional<std::string> {
                if (Value != "every" && Value != "primary")
                    return "every or primary";
                Options.Monitors = Value == "every" ? TMonitors::Every : TMonitors::Primary;
                return std::nullopt;
            },
            [](const TSaverOptions& Options) -> std::optional<std::string> {
                return Options.Monitors == TMonitors::Every ? "every" : "primary";
            }};
}

const std::vector<TSetting>& Settings() {
    // Built at the first call and not changed afterwards, which keeps the pointers handed out by
    // SettingOf and OptionSetting valid.
    static const std::vector<TSetting> Table = {
        Number(
            "duration", 1, 120,
            [](TSaverOptions& Options, double Seconds) {
                // Kept in whole milliseconds: 2.5 seconds become 2500, and the getter's division
                // by 1000.0 gives 2.5 again.
                Options.Pace.PageInterval = milliseconds(std::lround(Seconds * 1000));
            },
            [](const TSaverOptions& Options) -> std::optional<double> {
                return Options.Pace.PageInterval.count() / 1000.0;
            }),
        Number(
            "delay", 10000, 100000,
            [](TSaverOptions& Options, double Microseconds) {
                // Rounded to whole milliseconds, so finer values do not come back as entered:
                // 12345 is kept as 12 ms and given as 12000.
                Options.Pace.MoveInterval = milliseconds(std::lround(Microseconds / 1000));
            },
            [](const TSaverOptions& Options) -> std::optional<double> {
                return Options.Pace.MoveInterval.count() * 1000.0;
            }),
        Number(
            "speed", 0.25, 4,
            [](TSaverOptions& Options, double Factor) { Options.Pace.Speed = Factor; },
            [](const TSaverOptions& Options) -> std::optional<double> {
                return Options.Pace.Speed;
            }),
        Number(
            "scale", 0.25, 4,
            [](TSaverOptions& Options, double Factor) { Options.Pace.Scale = Factor; },
            [](const TSaverOptions& Options) { return Options.Pace.Scale; }),
        ListFile(),
        Switch(
            "inventory", [](TSaverOptions& Options, bool On) { Options.Figures.Inventory = On; },
            [](const TSaverOptions& Options) { return Options.Figures.Inventory; }),
        KeyOf("faction", FactionNames, &TFigureChoice::Faction),
        KeyOf("expansion", ExpansionNames, &TFigureChoice::Expansion),
        Switch(
            "tips", [](TSaverOptions& Options, bool On) { Options.Tips = On; },
            [](const TSaverOptions& Options) { return Options.Tips; }),
        Monitors(),
        // A day at most: the idle protocols count in milliseconds of 32 bits.
        Number(
            "idle", 0, 86400,
            [](TSaverOptions& Options, double Seconds) {
                // Rounded to whole seconds, so 0.4 becomes 0 and counts as never.
                Options.Idle = std::chrono::seconds(std::lround(Seconds));
            },
            [](const TSaverOptions& Options) -> std::optional<double> {
                // Zero is the default and means never, so it is given as no value and does not
                // appear in the written settings.
                if (Options.Idle.count() == 0)
                    return std::nullopt;
                return double(Options.Idle.count());
            }),
    };
    return Table;
}

const TSetting* SettingOf(const std::string& Key) {
    const std::vector<TSetting>& Table = Settings();
    const auto Found = std::find_if(Table.begin(), Table.end(),
                                    [&](const TSetting& Setting) { return Setting.Key == Key; });
    return Found == Table.end() ? nullptr : &*Found;
}

// The setting Argument gives as an option; nullptr when it is none.
const TSetting* OptionSetting(const std::string& Argument) {
    for (const TSetting& Setting : Settings())
        if (IsHackOption(Argument, Setting.Key))
            return &Setting;
    return nullptr;
}

} // namespace

bool IsSetting(const std::string& Key) {
    return SettingOf(Key) != nullptr;
}

std::optional<std::string> TakeSetting(TSaverOptions& Options, const std::string& Key,
                                       const std::string& Value) {
    const TSetting* Setting = SettingOf(Key);
    // An unknown key is an error of the caller, who asks IsSetting first; a bad value is the
    // player's and comes back as a text instead.
    if (!Setting)
        throw std::out_of_range("no setting " + Key);
    return Setting->Take(Options, Value);
}

std::vector<std::pair<std::string, std::string>> SettingTexts(const TSaverOptions& Options) {
    std::vector<std::pair<std::string, std::string>> Texts;
    for (const TSetting& Setting : Settings())
        if (const std::optional<std::string> Text = Setting.Give(Options))
            Texts.emplace_back(Setting.Key, *Text);
    return Texts;
}

// Works on its own copy of the options, from left to right, so an option given twice ends with its
// last accepted value.
TSaverOptions WithCommandLineOptions(TSaverOptions Options,
                                     const std::vector<std::string>& Arguments,
                                     std::vector<std::string>& Errors) {
    for (auto Argument = Arguments.begin(); Argument != Arguments.end(); ++Argument) {
        const TSetting* Setting = OptionSetting(*Argument);
        if (!Setting)
            continue;
        // A switch does not consume the argument after it, so an option can turn one on but not
        // off.
        if (Setting->Switch) {
            Setting->Take(Options, "true");
            continue;
        }
        if (std::next(Argument) == Arguments.end()) {
            Errors.push_back(*Argument + " needs a value");
            break;
        }
        // The next argument is the value whatever it looks like: in "-list -tips" the file name is
        // "-tips", and the switch is not set.
        const std::string& Value = *++Argument;
        if (const std::optional<std::string> Takes = Setting->Take(Options, Value))
            Errors.push_back(RejectedOption(Setting->Key, *Takes, Value));
    }
    return Options;
}

std::vector<std::string> CommandLineOptions(const TSaverOptions& Options) {
    std::vector<std::string> Arguments;
    for (const TSetting& Setting : Settings()) {
        const std::optional<std::string> Text = Setting.Give(Options);
        // A switch that is off has no form on the command line, so the result gives these options
        // only when read over options where that switch is off already.
        if (!Text || (Setting.Switch && *Text != "true"))
            continue;
        Arguments.push_back(std::string("-") + Setting.Key);
        if (!Setting.Switch)
            Arguments.push_back(*Text);
    }
    return Arguments;
}

std::string OptionKey(std::string_view Name) {
    // KeyOf uses this both to match a value and to give it, so a key written out is found again
    // when read. Names that differ only in ASCII case, or in a space against a hyphen, would share
    // a key, and the earlier one would be chosen.
    std::string Key = AsciiLowerCase(std::string(Name));
    std::replace(Key.begin(), Key.end(), ' ', '-');
    return Key;
}
