#include "data/ClickStats.h"

std::string_view TClickStats::Get(TFigStats Stat) const {
    if (!FPresent.Contains(Stat))
        return {};
    const size_t Start = TextStart(Stat);
    return std::string_view(FTexts).substr(Start, TextEnd(Start) - Start);
}

void TClickStats::Set(TFigStats Stat, std::string_view Text) {
    const size_t Start = TextStart(Stat);
    if (FPresent.Contains(Stat))
        FTexts.erase(Start, TextEnd(Start) + 1 - Start);
    if (Text.empty()) {
        FPresent.Exclude(Stat);
        return;
    }
    FPresent.Include(Stat);
    if (Start == FTexts.size()) {
        // The usual case, values coming in rising order: appending costs less than inserting.
        FTexts.append(Text).push_back('\0');
        return;
    }
    // Room for the text and its NUL, then the text.
    FTexts.insert(Start, Text.size() + 1, '\0');
    Text.copy(FTexts.data() + Start, Text.size());
}

// The texts of the present values below Stat come first. Counting them by walking the set spares
// the call of a population count, which the compiler makes without a processor instruction.
size_t TClickStats::TextStart(TFigStats Stat) const {
    const TFigStatSet Before = FPresent & TFigStatSet::Below(Stat);
    if (Before == FPresent)
        return FTexts.size();
    size_t Start = 0;
    for ([[maybe_unused]] const TFigStats Skipped : Before)
        Start = TextEnd(Start) + 1;
    return Start;
}

// The texts are a few characters long: a plain loop beats a call of strlen.
size_t TClickStats::TextEnd(size_t Start) const {
    size_t End = Start;
    while (FTexts[End] != '\0')
        ++End;
    return End;
}
