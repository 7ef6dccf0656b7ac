#include "card/FigureDrawManager.h"

#include "card/CardImages.h"
#include "data/AbilityLook.h"
#include "data/AnsiCompare.h"
#include "data/FigureNumber.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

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
        Look.Picture = CellPicture(Ability, StartRow && !Style.HeroLevel);
        Look.WhiteText = Look.WhiteText || Kind.WhiteText();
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
                                       const THeadings& Headings, int FirstLeft, int CellWidth,
                                       int ColumnGap)
    : TDrawManager(Panel, std::move(OnMouseMove)), FHeadings(Headings), FFirstLeft(FirstLeft),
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

void TFigureDrawManager::HideDial() {
    if (FHeadings.front()->isHidden())
        return;
    for (QWidget* Heading : FHeadings)
        Heading->hide();
    for (TDialRow& Row : FRows)
        HideDialRow(Row);
}

int TFigureDrawManager::DrawDial(const IFigure& Figure) {
    for (QWidget* Heading : FHeadings)
        Heading->show();
    const int Clicks = Figure.GetClickCount();
    EnsureRows(Clicks + 1);
    int Bottom = 0;
    for (int Index = 0; Index < static_cast<int>(FRows.size()); ++Index) {
        if (Index < Clicks)
            DrawClickRow(Figure, Index, Bottom);
        else
            HideDialRow(FRows.at(Index));
    }
    if (Figure.GetNumber() != HolidayNumber)
        DrawKnockOutRow(Figure);
    return std::max(Bottom, KnockOutBottom(Figure));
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

int TFigureDrawManager::KnockOutBottom(const IFigure& Figure) {
    EnsureRows(Figure.GetClickCount() + 1);
    return BottomOf(*FRows.at(Figure.GetClickCount()).Cells.at(AttackCell).CellImage);
}

// Each click's abilities beside its row, in two lines at most so that they keep off the next row;
// a text cut there ends in an ellipsis, so that no cut word reads as an ability's name.
void TFigureDrawManager::ShowAbilityTexts(const IFigure& Figure, int PartsWidth) {
    const int Clicks = Figure.GetClickCount();
    EnsureRows(Clicks + 1);
    for (int Click = 0; Click < Clicks; ++Click) {
        TLabel& Text = *FRows.at(Click).AbilityText;
        const int Width = std::max(0, PartsWidth - Text.x() - 8);
        Text.resize(Width, Text.height());
        Text.SetCaptionInLines(StatSetToText(Figure.GetClickAbilities(Click)), 2);
        Text.show();
        Text.resize(Width, Text.MeasuredHeight(Width));
    }
}
