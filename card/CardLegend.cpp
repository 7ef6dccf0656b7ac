/*
 * Builds a fixed pool of picture and caption slots once and reuses it from figure to figure. Fill
 * picks the figure's abilities in display order and hands them to Add, which takes the slot at
 * FCount. Fill appends at the current count, so Clear has to run before it, or the new entries
 * follow those of the last figure.
 */
#include "card/CardLegend.h"

#include "card/CardImages.h"
#include "data/AbilityLook.h"
#include "data/rvconsts.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <QWidget>

#include <algorithm>
#include <string>

TCardLegend::TCardLegend(QWidget& Panel, const TMouseMoveEvent& OnMouseMove) {
    for (int Index = 0; Index < SlotCount; ++Index) {
        // Even indices go to the left column and odd ones to the right: index 3 gives left 1 * 104
        // + 8 = 112 and top 1 * 32 + 252 = 284.
        const int Left = Index % 2 * 104 + 8;
        const int Top = Index / 2 * 32 + 252;
        const QString Name = QString("Legend%1.").arg(Index);

        auto* Image = new TImage(&Panel);
        Image->setObjectName(Name + "Image");
        Image->setGeometry(Left, Top, 28, 28);
        Image->SetCenter(true);
        Image->OnMouseMove = OnMouseMove;

        auto* Caption = new TLabel(&Panel);
        Caption->setObjectName(Name + "Caption");
        Caption->SetAutoSize(false);
        Caption->SetWordWrap(true);
        Caption->SetTransparent(true);
        Caption->setFont(FormFont(11));
        Caption->setGeometry(Left + 32, Top, 73, 30);
        Caption->OnMouseMove = OnMouseMove;

        FSlots[Index] = {Image, Caption};
    }
}

void TCardLegend::Clear() {
    for (const TSlot& Slot : FSlots) {
        Slot.Image->hide();
        Slot.Caption->hide();
    }
    FCount = 0;
}

int TCardLegend::Fill(const IFigure& Figure) {
    const TFigStatSet Abilities = Figure.GetAllAbilities();
    for (const TFigStats Column : {fsSpeed, fsAttack, fsDefense, fsDamage}) {
        for (const bool Circle : {false, true}) {
            for (int Ability = FirstAbility; Ability <= LastAbility; ++Ability) {
                const auto Stat = static_cast<TFigStats>(Ability);
                const TAbilityLook Look = AbilityLook(Stat);
                if (Look.Column == Column && Look.Circle == Circle && Abilities.Contains(Stat))
                    Add(Stat);
            }
        }
    }
    int Bottom = 0;
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a picture 28 high at
    // top 252 ends at 280.
    for (int Index = 0; Index < FCount; ++Index)
        Bottom = std::max(Bottom, FSlots[Index].Image->geometry().bottom() + 1);
    return Bottom;
}

// Matches past the last slot are left out.
void TCardLegend::Add(TFigStats Ability) {
    if (FCount == SlotCount)
        return;
    const TSlot& Slot = FSlots[FCount++];
    LoadImageResource(*Slot.Image, SlotPicture(Ability));
    Slot.Image->Tag = Ability;
    Slot.Caption->SetCaption(std::string(StatNames[Ability]));
    Slot.Caption->Tag = Ability;
    // The picture needs no such call: LoadImageResource shows it when found. If it is missing, the
    // caption stands alone.
    Slot.Caption->show();
}
