/*
 * Turns a hack's arguments into its options, passing over those it does not know. An option that
 * takes a value is matched to a function that checks the value and either stores it or returns an
 * error text. A refused value is collected as an error, the option keeps what it had, and reading
 * goes on. When an option is repeated, the last accepted value stands.
 */
#include "host/HackOptions.h"

#include "host/CommandLine.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>

namespace {

using std::chrono::milliseconds;

// An option that takes a number from Low to High.
struct TNumberOption {
    const char* Name;
    double Low;
    double High;
    // Called only with a number already checked against Low and High.
    void (*Take)(THackOptions&, double);
};

const std::array<TNumberOption, 4> NumberOptions{{
    {"duration", 1, 120,
     [](THackOptions& Options, double Seconds) {
         Options.Pace.PageInterval = milliseconds(std::lround(Seconds * 1000));
     }},
    {"delay", 10000, 100000,
     [](THackOptions& Options, double Microseconds) {
         // Rounded to whole milliseconds: 25000 gives 25, and the lowest value, 10000, gives 10,
         // so the interval cannot become zero.
         Options.Pace.MoveInterval = milliseconds(std::lround(Microseconds / 1000));
     }},
    {"speed", 0.25, 4, [](THackOptions& Options, double Factor) { Options.Pace.Speed = Factor; }},
    {"scale", 0.25, 4, [](THackOptions& Options, double Factor) { Options.Pace.Scale = Factor; }},
}};

// Takes an option's value into the options; the error text when the value does not do.
using TTakeValue =
    std::function<std::optional<std::string>(THackOptions& Options, const std::string& Value)>;

std::optional<double> NumberIn(const std::string& Text, double Low, double High) {
    double Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Error] = std::from_chars(Text.data(), End, Value);
    // Parsing stops at the first character that is no part of a number, so "2x" leaves Stop short
    // of End and is refused; empty text is an error. The range test is negated because "nan"
    // parses, and every comparison with it is false.
    if (Error != std::errc() || Stop != End || !(Value >= Low && Value <= High))
        return std::nullopt;
    return Value;
}

std::string NumberText(double Value) {
    std::array<char, 32> Text{};
    // Fixed format without a precision gives the shortest exact text: 0.25 stays 0.25, and 100000
    // is not written with an exponent.
    const auto Result =
        std::to_chars(Text.data(), Text.data() + Text.size(), Value, std::chars_format::fixed);
    return std::string(Text.data(), Result.ptr);
}

// The result refers to Option instead of copying it, so Option must outlive it, as the static
// entries of NumberOptions do.
TTakeValue NumberTaker(const TNumberOption& Option) {
    return
        [&Option](THackOptions& Options, const std::string& Value) -> std::optional<std::string> {
            const std::optional<double> Number = NumberIn(Value, Option.Low, Option.High);
            if (!Number)
                return RejectedOption(Option.Name,
                                      "a number from " + NumberText(Option.Low) + " to " +
                                          NumberText(Option.High),
                                      Value);
            Option.Take(Options, *Number);
            return std::nullopt;
        };
}

// Takes the entry of Names whose key the value is, as the choice of figures Chosen.
template <typename Entry, size_t Count>
TTakeValue KeyTaker(const char* OptionName, const std::array<std::string_view, Count>& Names,
                    std::optional<Entry> TFigureChoice::*Chosen) {
    // Names is held by reference and must outlive the result; the other captures are copies.
    return
        [=, &Names](THackOptions& Options, const std::string& Value) -> std::optional<std::string> {
            std::string Keys;
            for (size_t Index = 0; Index < Count; ++Index) {
                const std::string Key = OptionKey(Names[Index]);
                if (Key == Value) {
                    // The position in Names becomes the enum value, so both must keep the same
                    // order.
                    Options.Figures.*Chosen = static_cast<Entry>(Index);
                    return std::nullopt;
                }
                Keys += (Keys.empty() ? "" : ", ") + Key;
            }
            return RejectedOption(OptionName, "one of " + Keys, Value);
        };
}

// How Argument takes its value; nothing when it is no option that takes one.
std::optional<TTakeValue> ValueTaker(const std::string& Argument) {
    for (const TNumberOption& Option : NumberOptions)
        if (IsHackOption(Argument, Option.Name))
            return NumberTaker(Option);
    if (IsHackOption(Argument, "faction"))
        return KeyTaker("faction", FactionNames, &TFigureChoice::Faction);
    if (IsHackOption(Argument, "expansion"))
        return KeyTaker("expansion", ExpansionNames, &TFigureChoice::Expansion);
    if (IsHackOption(Argument, "list"))
        return [](THackOptions& Options, const std::string& Value) -> std::optional<std::string> {
            // An empty ListFile means that no list is chosen, so an empty value is refused here.
            if (Value.empty())
                return RejectedOption("list", "a file name", Value);
            Options.Figures.ListFile = Value;
            return std::nullopt;
        };
    return std::nullopt;
}

} // namespace

THackOptions ReadHackOptions(const std::vector<std::string>& Arguments) {
    THackOptions Options;
    for (auto Argument = Arguments.begin(); Argument != Arguments.end(); ++Argument) {
        if (IsHackOption(*Argument, "tips")) {
            Options.Tips = true;
            continue;
        }
        const std::optional<TTakeValue> Take = ValueTaker(*Argument);
        if (!Take)
            continue;
        if (std::next(Argument) == Arguments.end()) {
            Options.Errors.push_back(*Argument + " needs a value");
            break;
        }
        // Whatever follows is the value, even with a leading dash: "-list -tips" names a file
        // "-tips" and leaves the tips alone.
        ++Argument;
        if (const std::optional<std::string> Error = (*Take)(Options, *Argument))
            Options.Errors.push_back(*Error);
    }
    return Options;
}

// Lower case with dashes for spaces makes a name one shell word: "Two Words" becomes two-words.
// Values are compared with the key exactly, so capitals in them do not match.
std::string OptionKey(std::string_view Name) {
    std::string Key = AsciiLowerCase(std::string(Name));
    std::replace(Key.begin(), Key.end(), ' ', '-');
    return Key;
}
