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
    FTexts.insert(Start, 1, '\0');
    FTexts.insert(Start, Text);
}

// One text for each present value below Stat comes first.
size_t TClickStats::TextStart(TFigStats Stat) const {
    size_t Start = 0;
    for (const TFigStats Member : FPresent) {
        if (Member >= Stat)
            break;
        Start = TextEnd(Start) + 1;
    }
    return Start;
}

size_t TClickStats::TextEnd(size_t Start) const {
    return FTexts.find('\0', Start);
}
