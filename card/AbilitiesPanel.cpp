/*
 * Keeps the chosen list item, the picture beside it and the rules text in step. The constructor
 * stores each ability's ordinal as its item's value; a pick from the list, a click on a rulebook
 * button or PointAt then leads to ShowChosenRules, which reads the current item and the pressed
 * button afresh. A quotation and Clear both set the list's index to -1, at which ShowChosenRules
 * returns at once, so a rulebook click then leaves the text as it is.
 */
#include "card/AbilitiesPanel.h"

#include "card/AbilityListItem.h"
#include "card/CardImages.h"
#include "card/NamedControl.h"
#include "card/Quotations.h"
#include "data/Exceptions.h"
#include "data/Random.h"
#include "data/rvconsts.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Image.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/SpeedButton.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <string>

namespace {

constexpr int SkullTag = 255;
// The rules memo's tag: the chosen item's index plus this, or the skull's tag for a quotation.
constexpr int FirstRulesTag = 5;

// The list's order: move, attack, defense and damage abilities, squares before circles, with
// the damage squares last but one.
struct TOrdinalRange {
    TFigStats First;
    TFigStats Last;
};
// Both ends of a range are listed, and the ranges rest on the order of TFigStats: an ability added
// between a First and its Last joins the list by itself, one outside them gets no item for PointAt
// to find.
constexpr TOrdinalRange ListOrder[] = {
    {fscharge, fsbound},
    {fsForceMarch, fsRam},
    {fshealing, fsmagichealing},
    {fsVenom, fsSweep},
    {fsbattlearmor, fsinvulnerability},
    {fsPierce, fsMagicConfusion},
    {fsberserk, fscommand},
    {fsDodge, fsLimitedInvisibility},
};

// The strip with the list and its picture, then the rulebook buttons.
constexpr int StripHeight = 34;
constexpr int ButtonsTop = 38;
constexpr int ButtonHeight = 22;
constexpr int Margin = 4;

} // namespace

TAbilitiesPanel::TAbilitiesPanel(QWidget& Parent) {
    FPanel = NewPlainPanel(&Parent, "panelSATutor");
    FStrip = NewNamed<TPanel>(FPanel, "Panel4");
    FPicture = NewNamed<TImage>(FPanel, "imgRules");
    FPicture->setGeometry(4, 3, 28, 28);
    FPicture->SetShowHint(true);
    FList = NewNamed<TComboBox>(FPanel, "AbilityCombo");
    FList->SetItemHeight(16);
    // The handlers capture this, so the panel object must stay at its address as long as its
    // controls can call them.
    FList->OnChange = [this](QWidget&) { ShowChosenRules(); };
    FList->OnDrawItem = [this](int Index, QPainter& Canvas, const QRect& Rect, bool Selected) {
        DrawAbilityItem(Canvas, Rect, static_cast<TFigStats>(FList->ItemValue(Index)),
                        FList->itemText(Index), Selected);
    };
    FRebels = NewNamed<TSpeedButton>(FPanel, "SBRebels");
    FRebels->SetCaption("Rebels");
    FRebels->SetHint("Click to display RV Rebels Special Abilities");
    FDungeons = NewNamed<TSpeedButton>(FPanel, "SBDungeons");
    FDungeons->SetCaption("Dungeons");
    FDungeons->SetHint("Click to display RV Dungeons Special Abilities");
    for (TSpeedButton* Button : {FRebels, FDungeons}) {
        Button->SetShowHint(true);
        Button->SetGroupIndex(2);
        Button->OnClick = [this, Button](QWidget&) {
            Button->SetDown(true);
            ShowChosenRules();
        };
    }
    FRebels->SetDown(true);
    FRules = NewNamed<TMemo>(FPanel, "RulesMemo");
    FillList();
}

void TAbilitiesPanel::FillList() {
    FList->clear();
    for (const TOrdinalRange& Range : ListOrder)
        for (int Ordinal = Range.First; Ordinal <= Range.Last; ++Ordinal)
            FList->AddItem(std::string(StatNames[Ordinal]), Ordinal);
    // Qt's combo box makes the first item added to an empty list current, so the choice is taken
    // back here.
    FList->setCurrentIndex(-1);
}

// The list and its picture on a strip at the top, the rulebook buttons below them sharing the
// width, the rules filling the rest.
void TAbilitiesPanel::Place(const QRect& Bounds) {
    FPanel->setGeometry(Bounds);
    const int Width = Bounds.width();
    FStrip->setGeometry(0, 0, Width, StripHeight);
    FList->setGeometry(36, 6, std::max(0, Width - 40), 22);
    // At a width of 200 both buttons are 96 wide, from 4 and from 101. At 201 the halving rounds
    // down and Dungeons takes the odd pixel, 97.
    const int RebelsWidth = std::max(0, (Width - 2 * Margin) / 2);
    FRebels->setGeometry(Margin, ButtonsTop, RebelsWidth, ButtonHeight);
    FDungeons->setGeometry(RebelsWidth + Margin + 1, ButtonsTop, Width - 2 * Margin - RebelsWidth,
                           ButtonHeight);
    const int RulesTop = ButtonsTop + ButtonHeight + Margin;
    FRules->setGeometry(0, RulesTop, Width, std::max(0, Bounds.height() - RulesTop));
}

void TAbilitiesPanel::PointAt(int Tag) {
    if (Tag == FPointedTag)
        return;
    // Stored before the returns below, so that leaving a skull for a tag of 0 and coming back
    // counts as a new pointing and draws another quotation.
    FPointedTag = Tag;
    if (Tag == 0 || Tag == -1)
        return;
    // Must come before the mask below, which would turn 255 into 127 and look that up as an
    // ability.
    if (Tag == SkullTag) {
        ShowRandomQuote();
        return;
    }
    // The mask drops the 128 that may be added to an ordinal: tags 10 and 138 both look for
    // ordinal 10, so going from one to the other rebuilds nothing.
    const int Index = FList->findData(Tag & 127);
    if (Index != FList->currentIndex()) {
        FList->setCurrentIndex(Index);
        ShowChosenRules();
    }
}

void TAbilitiesPanel::Clear() {
    FPicture->hide();
    FList->setCurrentIndex(-1);
    FRules->ClearLines();
}

void TAbilitiesPanel::ShowRandomQuote() {
    FList->setCurrentIndex(-1);
    // Also makes the picture visible again after Clear, which ShowChosenRules has to do with a
    // show of its own.
    LoadImageResource(*FPicture, "skull_jpg");
    FRules->ClearLines();
    const TQuote& Quote = Quotations[RandomBetween(0, static_cast<int32_t>(Quotations.size()))];
    FRules->AddLine(Quote.Text);
    FRules->AddLine("");
    FRules->AddLine(std::string(" - ") + Quote.Author);
    FRules->Tag = SkullTag;
}

void TAbilitiesPanel::ShowChosenRules() {
    const int Index = FList->currentIndex();
    if (Index < 0)
        return;
    // The picture names and both rule tables start at FirstAbility, so the ordinal is shifted to
    // count from 0.
    const int Ability = FList->ItemValue(Index) - FirstAbility;
    const std::string Picture(AbilityImageNames[Ability]);
    QImage Slot;
    // On failure Slot holds the substitute picture, which is not wanted here: the exception leaves
    // before the old picture and rules are touched.
    if (!LoadResourceGraphic(Slot, Picture))
        throw EResNotFound(Picture);
    FPicture->SetPicture(Slot, Picture);
    FPicture->show();
    FRules->ClearLines();
    FRules->AddLine(std::string(FRebels->Down() ? RulesRebels[Ability] : RulesDungeons[Ability]));
    FRules->Tag = Index + FirstRulesTag;
}
