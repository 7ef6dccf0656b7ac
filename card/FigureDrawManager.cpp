#include "card/FigureDrawManager.h"

#include "card/CardImages.h"
#include "data/AbilityLook.h"
#include "data/AnsiCompare.h"
#include "data/FigureNumber.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Memo.h"
#include "platform/controls/Panel.h"
#include "platform/controls/ScrollBar.h"
#include "platform/controls/SpeedButton.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Rows made with the manager, enough for 30 clicks and the row of skulls; a longer dial gets more.
constexpr int FirstRowCount = 31;
constexpr int SkullCode = 255;
// The holiday figure shows the holiday picture in every cell and has no row of skulls.
const std::string HolidayNumber = "X004";
const std::string BlankPicture = "blank_jpg";
const std::string SkullPicture = "skull_jpg";
const std::string DeathHint = "Death";

// Places of the row's cells; cell j shows TFigStats value j + 1.
enum TCellIndex { AttackCell, DamageCell, SpeedCell, DefenseCell };
constexpr int CellCount = DefenseCell + 1;
// The columns run speed, attack, defense, damage under the card's stat headings.
constexpr int ColumnOfCell[CellCount] = {1, 3, 0, 2};

TFigStats StatOfCell(int Cell) {
    return static_cast<TFigStats>(Cell + 1);
}

bool IsTrue(const std::string& Value) {
    return AnsiCompareText(Value, "TRUE") == 0;
}

bool IsHeroLevel(const IFigure& Figure) {
    return (Figure.GetFactions() & FactionBit(faHero)) != 0 &&
           HeroLevelOfName(Figure.GetName()) < 5;
}

// "red_jpg", "redCircle_jpg"; on the start row "redstart_jpg", "redCirclestart_jpg".
std::string CellPicture(const TAbilityLook& Look, bool StartRow) {
    return std::string(Look.Colour) + (Look.Circle ? "Circle" : "") + (StartRow ? "start" : "") +
           "_jpg";
}

// What one cell of a click shows besides its value.
struct TCellLook {
    std::string Picture = BlankPicture;
    int Code = 0; // 0, the ordinal of the ability shown, or the skull
    std::string Hint;
    bool WhiteText = false;
};

// How the whole dial of a figure is drawn.
struct TDialStyle {
    bool Holiday;
    bool HeroLevel; // a level variant starts at its own first click: no start mark
};

std::string HintOf(int Code, bool StartMark) {
    if (Code == SkullCode)
        return DeathHint;
    if (Code != 0)
        return std::string(StatNames.at(Code));
    return StartMark ? "Start Position" : "";
}

// The column's abilities are examined in TFigStats order and the last active one wins; a black
// one makes the value white for good. The damage cell of the first click carries the start mark
// until an ability takes its place. The holiday look replaces all of it but the code.
TCellLook LookOfCell(const IFigure& Figure, int Click, TFigStats Column, TDialStyle Style) {
    TCellLook Look;
    if (Figure.GetStat(Click, Column) == "-1") {
        Look.Picture = SkullPicture;
        Look.Code = SkullCode;
    }
    const bool StartRow = Click == 0 && Column == fsDamage;
    bool Started = Style.HeroLevel;
    bool StartMark = false;
    for (int Ordinal = FirstAbility; Ordinal <= LastAbility; ++Ordinal) {
        const auto Ability = static_cast<TFigStats>(Ordinal);
        const TAbilityLook Kind = AbilityLook(Ability);
        if (Kind.Column != Column)
            continue;
        if (StartRow && !Started) {
            Look.Picture = "green_jpg";
            StartMark = true;
        }
        if (!IsTrue(Figure.GetStat(Click, Ability)))
            continue;
        Look.Code = Ability;
        Look.Picture = CellPicture(Kind, StartRow && !Style.HeroLevel);
        Look.WhiteText = Look.WhiteText || Kind.Colour == "black";
        Started = true;
    }
    Look.Hint = HintOf(Look.Code, StartMark);
    if (Style.Holiday) {
        Look.Picture = "Holiday_JPG";
        Look.Hint = "Happy Holidays!";
    }
    return Look;
}

void SetHintAndTag(TControl& Control, const std::string& Hint, int Tag) {
    Control.SetHint(Hint);
    Control.Tag = Tag;
}

int BottomOf(const QWidget& Control) {
    return Control.y() + Control.height();
}

// The tips block of the card: the play tips, then the figure in the world and its factions.
// The second tip never shows without the first.
std::string TipsBlock(const IFigure* Figure) {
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

// The texts of the dial leave the card's background picture showing, as its values do.

// The click's number, right-aligned in 25 pixels before the row's cells.
TLabel* NewClickText(QWidget& Panel, const QString& Name, int Index, int Left, int Top) {
    auto* Text = new TLabel(&Panel);
    Text->setObjectName(Name + "ClickText");
    QFont Font = FormFont(16);
    Font.setBold(true);
    Text->setFont(Font);
    Text->SetAlignment(Qt::AlignRight);
    Text->SetCaption(std::to_string(Index));
    Text->SetAutoSize(false);
    Text->SetTransparent(true);
    Text->setGeometry(Left, Top, 25, Text->MeasuredHeight(25));
    return Text;
}

// The click's abilities after its cells; sized when they are written.
TLabel* NewAbilityText(QWidget& Panel, const QString& Name, int Left, int Top) {
    auto* Text = new TLabel(&Panel);
    Text->setObjectName(Name + "AbilityText");
    Text->setFont(FormFont(11));
    Text->SetAutoSize(false);
    Text->SetWordWrap(true);
    Text->SetTransparent(true);
    Text->move(Left, Top);
    return Text;
}

} // namespace

TFigureDrawManager::TFigureDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove,
                                       const TCardControls& Form, int FirstLeft, int CellWidth,
                                       int ColumnGap)
    : TDrawManager(Panel, std::move(OnMouseMove)), FForm(Form), FFirstLeft(FirstLeft),
      FCellWidth(CellWidth), FPitch(CellWidth + ColumnGap) {
    EnsureRows(FirstRowCount);
}

void TFigureDrawManager::EnsureRows(int Count) {
    while (static_cast<int>(FRows.size()) < Count)
        InitDialRow();
}

void TFigureDrawManager::InitDialRow() {
    const int Index = static_cast<int>(FRows.size());
    const QString Name = QString("DialRow%1.").arg(Index);
    const int Top = 44 + 32 * Index;
    TDialRow Row;

    Row.ClickText = NewClickText(FPanel, Name, Index, FFirstLeft - 25, Top);
    for (int Cell = 0; Cell < CellCount; ++Cell)
        Row.Cells[Cell] = InitDialCell(Name + "Cell" + QString::number(Cell) + ".",
                                       FFirstLeft + ColumnOfCell[Cell] * FPitch, Top, FCellWidth);
    Row.AbilityText = NewAbilityText(FPanel, Name, FFirstLeft + 4 * FPitch, Top - 2);
    HideDialRow(Row);
    FRows.push_back(Row);
}

// The hints stay off like the card's own: the panel's design does not show hints.
TFigureDrawManager::TDialCell TFigureDrawManager::InitDialCell(const QString& Name, int Left,
                                                               int Top, int Width) {
    TDialCell Cell;
    Cell.CellImage = NewCellImage(nullptr, false, false);
    Cell.CellImage->setObjectName(Name + "CellImage");
    Cell.CellImage->SetShowHint(false);
    Cell.CellImage->SetCenter(true);
    Cell.CellImage->move(Left + Width / 2 - Cell.CellImage->width() / 2, Top - 4);
    // In front of the card's background, behind its value.
    Cell.CellImage->raise();

    Cell.ValueLabel = NewValueLabel(Cell.CellImage->width() - 1);
    Cell.ValueLabel->setObjectName(Name + "ValueLabel");
    Cell.ValueLabel->SetShowHint(false);
    Cell.ValueLabel->move(Cell.CellImage->x() + 1, Top);

    HideDialCell(Cell);
    return Cell;
}

void TFigureDrawManager::HideDialCell(TDialCell& Cell) {
    for (TControl* Control :
         {static_cast<TControl*>(Cell.CellImage), static_cast<TControl*>(Cell.ValueLabel)}) {
        Control->Widget().hide();
        Control->SetHint("");
    }
}

void TFigureDrawManager::HideDialRow(TDialRow& Row) {
    Row.ClickText->hide();
    for (TDialCell& Cell : Row.Cells)
        HideDialCell(Cell);
    Row.AbilityText->hide();
}

void TFigureDrawManager::DrawDial(bool Show, const IFigurePtr& Figure, int& Bottom) {
    Show = Show && Figure;
    if (!Show && FForm.ImgMove.isHidden())
        return;
    for (QWidget* Heading :
         {static_cast<QWidget*>(&FForm.ImgMove), static_cast<QWidget*>(&FForm.ImgAttack),
          static_cast<QWidget*>(&FForm.ImgDefense), static_cast<QWidget*>(&FForm.ImgDamage)})
        Heading->setVisible(Show);
    if (!Show) {
        for (TDialRow& Row : FRows)
            HideDialRow(Row);
        return;
    }

    const int Clicks = Figure->GetClickCount();
    EnsureRows(Clicks + 1);
    Bottom = 0;
    for (int Index = 0; Index < static_cast<int>(FRows.size()); ++Index) {
        if (Index < Clicks)
            DrawClickRow(*Figure, Index, Bottom);
        else
            HideDialRow(FRows.at(Index));
    }
    if (Figure->GetNumber() != HolidayNumber)
        DrawKnockOutRow(*Figure);
    Bottom = std::max(Bottom, KnockOutBottom(*Figure));
}

void TFigureDrawManager::DrawClickRow(const IFigure& Figure, int Click, int& Bottom) {
    const TDialStyle Style = {Figure.GetNumber() == HolidayNumber, IsHeroLevel(Figure)};
    TDialRow& Row = FRows.at(Click);
    for (int Index = 0; Index < CellCount; ++Index) {
        const TFigStats Stat = StatOfCell(Index);
        const TCellLook Look = LookOfCell(Figure, Click, Stat, Style);
        TDialCell& Cell = Row.Cells.at(Index);
        // A skull stands for the value: no number on it.
        const std::string Value = Figure.GetStat(Click, Stat);
        const bool Skull = Value == "-1";
        Cell.ValueLabel->SetCaption(Skull ? "" : Value);
        Cell.ValueLabel->setVisible(!Skull);
        Cell.ValueLabel->SetFontColor(Look.WhiteText ? Qt::white : Qt::black);
        SetHintAndTag(*Cell.ValueLabel, Look.Hint, Look.Code);
        SetHintAndTag(*Cell.CellImage, Look.Hint, Look.Code);
        ShowCellPicture(*Cell.CellImage, Look.Picture);
        Bottom = std::max(Bottom, BottomOf(*Cell.CellImage));
    }
    Row.ClickText->show();
}

// Most cells are blank: they take the blank picture the manager keeps instead of decoding it.
void TFigureDrawManager::ShowCellPicture(TImage& Cell, const std::string& Picture) const {
    if (Picture != BlankPicture) {
        LoadImageResource(Cell, Picture);
        return;
    }
    SetBlankPicture(Cell);
    Cell.show();
}

// The row after the last click: a skull in every cell, none under the damage of a figure of
// several bases.
void TFigureDrawManager::DrawKnockOutRow(const IFigure& Figure) {
    TDialRow& Row = FRows.at(Figure.GetClickCount());
    for (TDialCell& Cell : Row.Cells) {
        SetHintAndTag(*Cell.ValueLabel, DeathHint, SkullCode);
        SetHintAndTag(*Cell.CellImage, DeathHint, SkullCode);
        LoadImageResource(*Cell.CellImage, SkullPicture);
    }
    Row.ClickText->show();
    if (IsMultiBaseNumber(Figure.GetNumber()))
        Row.Cells.at(DamageCell).CellImage->hide();
}

int TFigureDrawManager::KnockOutBottom(const IFigure& Figure) const {
    return BottomOf(*FRows.at(Figure.GetClickCount()).Cells.at(AttackCell).CellImage);
}

void TFigureDrawManager::ArrangeCard(const IFigurePtr& BaseFigure, const IFigurePtr& Figure) {
    FForm.pnFigureStats.move(0, 0);
    TLabel& Tips = FForm.lblPlaytip;
    const int TipsWidth = FForm.pnFigureStats.width() - 26;
    // Without the command line's tips switch the card empties the block anyway: it is neither
    // written nor measured.
    Tips.SetCaption(FForm.ShowTips ? TipsBlock(BaseFigure.get()) : std::string());
    Tips.resize(TipsWidth, Tips.MeasuredHeight(TipsWidth));
    if (BaseFigure && Figure && Figure->GetKind() != fkTreasureChest)
        ShowAbilityTexts(*Figure);
    ArrangeAbilitiesPanel();
    if (Figure)
        FitScrollExtent(*Figure);
}

// The height of one line of ability text.
int TFigureDrawManager::AbilityLineHeight() {
    TLabel& Text = *FRows.at(0).AbilityText;
    Text.SetCaption("Wjy");
    const int Height = Text.MeasuredHeight(Text.width());
    Text.SetCaption("");
    return Height;
}

// Each click's abilities beside its row, cut to two lines so that they keep off the next row.
void TFigureDrawManager::ShowAbilityTexts(const IFigure& Figure) {
    const int LineHeight = AbilityLineHeight();
    const int Clicks = Figure.GetClickCount();
    EnsureRows(Clicks + 1);
    for (int Click = 0; Click < Clicks; ++Click) {
        TLabel& Text = *FRows.at(Click).AbilityText;
        Text.SetCaption(StatSetToText(Figure.GetClickAbilities(Click)));
        Text.show();
        const int Width = std::max(0, FForm.pnFigureStats.width() - Text.x() - 8);
        Text.resize(Width, std::min(Text.MeasuredHeight(Width), 2 * LineHeight));
    }
}

// The rules memo fills the abilities panel below the two rulebook buttons, which share its width.
void TFigureDrawManager::ArrangeAbilitiesPanel() {
    const QWidget& Panel = FForm.panelSATutor;
    TSpeedButton& Rebels = FForm.SBRebels;
    TSpeedButton& Dungeons = FForm.SBDungeons;
    FForm.RulesMemo.resize(FForm.RulesMemo.width(),
                           Panel.height() - (Rebels.y() + Rebels.height() + 4));
    Rebels.setGeometry(4, Rebels.y(), (Panel.width() - 8) / 2, Rebels.height());
    Dungeons.setGeometry(Rebels.width() + 5, Dungeons.y(), Panel.width() - 8 - Rebels.width(),
                         Dungeons.height());
}

// The card scrolls when the dial (or the tips block, when shown) reaches below the viewport.
void TFigureDrawManager::FitScrollExtent(const IFigure& Figure) {
    EnsureRows(Figure.GetClickCount() + 1);
    int Extent = KnockOutBottom(Figure);
    if (FForm.ShowTips)
        Extent = std::max(Extent, BottomOf(FForm.lblPlaytip));
    Extent += 4;
    FForm.ScrollBar2.hide();
    const TPanel& Viewport = FForm.Panel1;
    TScrollBar& Scroll = FForm.ScrollBar1;
    if (Viewport.height() >= Extent) {
        Scroll.hide();
        FForm.pnFigureStats.resize(Viewport.size());
        return;
    }
    Scroll.show();
    FForm.pnFigureStats.resize(Viewport.width() - Scroll.width(), Extent);
    Scroll.setMinimum(0);
    Scroll.setMaximum(Extent - Viewport.height());
    Scroll.setPageStep(Scroll.maximum());
    Scroll.setValue(0);
}
