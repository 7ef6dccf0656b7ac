#include "data/ClickStats.h"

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
