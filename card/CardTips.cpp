#include "card/CardTips.h"

#include "card/NamedControl.h"
#include "data/rvconsts.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Label.h"

#include <QPoint>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The block's text: the play tips, the second never without the first, then the figure in the
// world and its factions.
std::string TipsText(const IFigure* Figure) {
    std::string Tips;
    std::string World;
    if (Figure) {
        if (const std::string Tip = Figure->GetTip(); !Tip.empty()) {
            Tips = "Play Tips:\r\n" + Tip;
            if (const std::string Tip2 = Figure->GetTip2(); !Tip2.empty())
                Tips += "\r\n\r\nUnlimited Tip:\r\n" + Tip2;
        }
        if (const std::string Flavor = Figure->GetFlavor(); !Flavor.empty())
            World = Figure->GetField(fiName) + " in the Runeveil world:\r\n" + Flavor;
        for (int Faction = 0; Faction < FactionCount; ++Faction)
            if (Figure->GetFactions() & FactionBit(static_cast<TFaction>(Faction)))
                World += "\r\n\r\n" + std::string(FactionInfo.at(Faction));
    }
    return Tips + "\r\n\r\n" + World;
}

// Below, the block is as wide as the card but for this margin; beside, as wide as its column.
constexpr int Margin = 26;
// Beside, the block starts a little into its column, level with the card's header.
constexpr QPoint IntoColumn(12, 12);

} // namespace

TCardTips::TCardTips(QWidget& Panel, TTipsPlace Place) : FPlace(Place) {
    FBlock = NewNamed<TLabel>(&Panel, "lblPlaytip");
    QFont Font = FormFont(15, "Arial");
    Font.setBold(true);
    FBlock->setFont(Font);
    FBlock->SetWordWrap(true);
    FBlock->SetAutoSize(false); // measured once it has its text
    FBlock->SetTransparent(true);
    FBlock->move(8, 420);
    const struct {
        const char* Name;
        const char* Caption;
        QPoint At;
    } Captions[] = {{"lblPlayTips", "Play Tips", {328, 155}},
                    {"lblInTheWorld", "In The World", {396, 155}},
                    {"lblFactionInfo", "Faction Info", {480, 155}},
                    {"lblHover", "Hover Cursor for Information", {352, 176}}};
    static_assert(std::size(Captions) == CaptionCount);
    for (int Index = 0; Index < CaptionCount; ++Index) {
        FCaptions[Index] = NewNamed<TLabel>(&Panel, Captions[Index].Name);
        FCaptions[Index]->SetCaption(Captions[Index].Caption);
        FCaptions[Index]->move(Captions[Index].At);
    }
}

void TCardTips::PlaceBelowPhotograph(int PhotographBottom) {
    if (FPlace != TTipsPlace::Beside)
        FBlock->move(FBlock->x(), PhotographBottom + Gap);
}

int TCardTips::PlaceBelow(int Bottom, int LegendBottom) {
    FBlock->SetCaption("");
    if (FPlace == TTipsPlace::Beside)
        return std::max(LegendBottom, Bottom) + Gap;
    const int Top = std::max({FBlock->y(), LegendBottom, Bottom}) + Gap;
    FBlock->move(FBlock->x(), Top);
    return Top + Gap;
}

int TCardTips::CardPartsWidth(int CardWidth) const {
    return FPlace == TTipsPlace::Beside ? CardWidth - ColumnWidth : CardWidth;
}

// Without the tips switch the block is emptied anyway: it is neither written nor measured.
void TCardTips::Write(const IFigure* BaseFigure, int CardWidth) {
    FBlock->SetCaption(FPlace != TTipsPlace::None ? TipsText(BaseFigure) : std::string());
    int Width = CardWidth - Margin;
    if (FPlace == TTipsPlace::Beside) {
        FBlock->move(QPoint(CardPartsWidth(CardWidth), 0) + IntoColumn);
        Width = ColumnWidth - IntoColumn.x() - Margin / 2;
    }
    FBlock->resize(Width, FBlock->MeasuredHeight(Width));
}

void TCardTips::ShowOrHide() {
    for (TLabel* Caption : FCaptions)
        Caption->hide();
    if (FPlace != TTipsPlace::None) {
        FBlock->setVisible(!FBlock->Caption().isEmpty());
    } else {
        FBlock->hide();
        FBlock->SetCaption("");
    }
}

int TCardTips::Bottom() const {
    return FPlace != TTipsPlace::None ? FBlock->y() + FBlock->height() : 0;
}
