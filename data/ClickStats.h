#pragma once

#include "data/FigStatSet.h"
#include "data/FigStats.h"

#include <cstddef>
#include <string>
#include <string_view>

// The values of one click of a dial. A click has a handful of the 56 values, so it keeps only
// those: which ones it has and their texts, one after the other. A value the click lacks reads as
// an empty text, so an empty text is never kept.
class TClickStats {
public:
    // Stat's text; empty when the click lacks it.
    std::string_view Get(TFigStats Stat) const;
    // Gives Stat the text, which holds no NUL character (no XML value can); an empty text takes
    // Stat away.
    void Set(TFigStats Stat, std::string_view Text);
    // The values the click has.
    TFigStatSet Present() const { return FPresent; }

private:
    // Where Stat's text starts or would start.
    size_t TextStart(TFigStats Stat) const;
    // Where the text that starts at Start ends.
    size_t TextEnd(size_t Start) const;

    TFigStatSet FPresent;
    // The texts of the present values in rising order of value, each ended by a NUL.
    std::string FTexts;
};

// Reading is defined here, to be inlined: the maxima of a dial read several values of every click.

inline std::string_view TClickStats::Get(TFigStats Stat) const {
    if (!FPresent.Contains(Stat))
        return {};
    const size_t Start = TextStart(Stat);
    return std::string_view(FTexts).substr(Start, TextEnd(Start) - Start);
}

// The texts of the present values below Stat come first. Counting them by walking the set spares
// the call of a population count, which the compiler makes without a processor instruction.
inline size_t TClickStats::TextStart(TFigStats Stat) const {
    const TFigStatSet Before = FPresent & TFigStatSet::Below(Stat);
    if (Before == FPresent)
        return FTexts.size();
    size_t Start = 0;
    for ([[maybe_unused]] const TFigStats Skipped : Before)
        Start = TextEnd(Start) + 1;
    return Start;
}

// The texts are a few characters long: a plain loop beats a call of strlen.
inline size_t TClickStats::TextEnd(size_t Start) const {
    size_t End = Start;
    while (FTexts[End] != '\0')
        ++End;
    return End;
}
