#include "card/TreasureDrawManager.h"

#include "card/CardImages.h"
#include "data/AbilityLook.h"
#include "data/AnsiCompare.h"
#include "data/rvconsts.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"

#include <QFont>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view TreasureHeaderNames[] = {
    "MOVE_JPG", "ATTACK_JPG", "DEFENSE_JPG", "TC_GOLD_JPG", "TC_TREASURETYPE_JPG",
};
static_assert(std::size(TreasureHeaderNames) == fsTC_TreasureType - fsTC_SpeedBonus + 1);

constexpr TChestTableShape TreasureTable = {"Treasure", fsTC_SpeedBonus, TreasureHeaderNames, 6};

const char* const TrapBannerName = "TC_TRAP_JPG";
// The gold's right-aligned value keeps this far from its cell's right edge, and the treasure
// type's text this far from its column's left.
constexpr int TextMargin = 5;
// The values' 16 pixels are 12 points on the forms' 96 dpi; the treasure type is set 4 points
// smaller, 8 points or 10.7 pixels, rounded to 11.
constexpr int TypePixelSize = 11;
// The treasure type's text is centred on the middle of its row.
constexpr int HalfRow = 15;

// The dial value a bonus column adds to; the abilities of that value mark its cell.
std::optional<TFigStats> BonusTarget(TFigStats Column) {
    switch (Column) {
    case fsTC_SpeedBonus:
        return fsSpeed;
    case fsTC_AttackBonus:
        return fsAttack;
    case fsTC_DefenseBonus:
        return fsDefense;
    default:
        return std::nullopt;
    }
}

// Of several abilities of one value the highest marks the cell.
std::optional<TFigStats> MarkingAbility(TFigStats Target, const TFigStatSet& Abilities) {
    std::optional<TFigStats> Marking;
    for (const TFigStats Ability : Abilities& TFigStatSet::Range(FirstAbility, LastAbility)) {
        if (AbilityLook(Ability).Column == Target)
            Marking = Ability;
    }
    return Marking;
}

// The ability's dial cell, spelt in lower case as the table names its pictures: "black_jpg" for a
// black square, "bluecircle_jpg" for a blue circle.
std::string TableCellPicture(TFigStats Ability) {
    std::string Name = CellPicture(Ability);
    std::ranges::transform(Name, Name.begin(), [](char Letter) {
        return Letter >= 'A' && Letter <= 'Z' ? static_cast<char>(Letter - 'A' + 'a') : Letter;
    });
    return Name;
}

// A bonus reads "+1"; no bonus reads "0", and an absent value nothing.
std::string Caption(TFigStats Column, const std::string& Value) {
    const bool Signed = BonusTarget(Column) && !Value.empty() && Value != "0";
    return Signed ? "+" + Value : Value;
}

bool IsTrap(const std::string& TreasureType) {
    return AnsiCompareText(TreasureType, "Trap") == 0;
}

} // namespace

TTreasureDrawManager::TTreasureDrawManager(QWidget& Panel, TMouseMoveEvent OnMouseMove, int Top,
                                           int Left)
    : TChestTableManager(Panel, std::move(OnMouseMove), Top, Left, TreasureTable) {
    for (int Row = 0; Row < Rows(); ++Row) {
        for (const TFigStats Column : Columns())
            AddValue(Row, Column);
        AddTrapBanner(Row);
    }
}

void TTreasureDrawManager::AddValue(int Row, TFigStats Column) {
    TLabel& Label = AddValueLabel(Row, Column);
    if (Column == fsTC_TreasureType) {
        PlaceTypeLabel(Label);
    } else if (Column == fsTC_Gold) {
        const TImage& Cell = AddCellImage(Row, Column, true);
        Label.SetAlignment(Qt::AlignRight);
        Label.resize(Cell.width() - TextMargin, Label.height());
    } else {
        AddCellImage(Row, Column, false);
    }
}

void TTreasureDrawManager::PlaceTypeLabel(TLabel& Label) {
    Label.SetAlignment(Qt::AlignLeft);
    Label.move(Label.x() + TextMargin, Label.y());
    Label.SetAutoSize(true);
    QFont Font = Label.font();
    Font.setPixelSize(TypePixelSize);
    Label.setFont(Font);
    Label.move(Label.x(), Label.y() + HalfRow - Label.height() / 2);
}

void TTreasureDrawManager::AddTrapBanner(int Row) {
    TImage& Banner = *NewCellImage(&ValueLabel(Row, fsTC_SpeedBonus), false, false);
    Banner.setObjectName(QString::fromStdString(RowName(Row) + ".Banner"));
    Banner.move(Banner.x(), CellImage(Row, fsTC_SpeedBonus)->y());
    LoadPicture(Banner, TrapBannerName);
    FTrapBanners.push_back(&Banner);
}

void TTreasureDrawManager::ShowTreasureTable(bool Visible, const IFigurePtr& Figure, int& Bottom) {
    if (!Visible && IsHidden())
        return;
    const TImage& LastCell = *CellImage(Rows() - 1, fsTC_SpeedBonus);
    Bottom = LastCell.y() + LastCell.height();
    ShowHeaders(Visible);
    for (int Row = 0; Row < Rows(); ++Row) {
        if (Visible)
            ShowRow(Row, *Figure);
        else
            HideRow(Row);
    }
}

void TTreasureDrawManager::ShowRow(int Row, const IFigure& Figure) {
    const bool Trap = IsTrap(Figure.GetStat(Row, fsTC_TreasureType));
    // A chest with fewer clicks than the table has rows marks nothing in the rows past its last.
    const TFigStatSet Abilities =
        Row < Figure.GetClickCount() ? Figure.GetClickAbilities(Row) : TFigStatSet();
    for (const TFigStats Column : Columns()) {
        // Marking loads a picture, which shows the cell; the row's visibility comes after it.
        MarkAbilities(Row, Column, Abilities);
        ShowValue(Row, Column, !Trap);
        ValueLabel(Row, Column).SetCaption(Caption(Column, Figure.GetStat(Row, Column)));
    }
    ShowPicture(*FTrapBanners.at(Row), Trap);
}

void TTreasureDrawManager::HideRow(int Row) {
    for (const TFigStats Column : Columns())
        ShowValue(Row, Column, false);
    FTrapBanners.at(Row)->hide();
}

void TTreasureDrawManager::MarkAbilities(int Row, TFigStats Column, const TFigStatSet& Abilities) {
    const std::optional<TFigStats> Target = BonusTarget(Column);
    if (!Target)
        return;
    TImage& Cell = *CellImage(Row, Column);
    TLabel& Label = ValueLabel(Row, Column);
    if (const std::optional<TFigStats> Ability = MarkingAbility(*Target, Abilities))
        MarkCell(Cell, Label, Column, *Ability);
    else
        ClearMark(Cell, Label);
}

void TTreasureDrawManager::MarkCell(TImage& Cell, TLabel& Label, TFigStats Column,
                                    TFigStats Ability) {
    Cell.Tag = Ability;
    Cell.SetHint(std::string(StatNames[Column]));
    LoadPicture(Cell, TableCellPicture(Ability));
    Label.Tag = Ability;
    Label.SetHint(std::string(StatNames[Ability]));
    Label.SetFontColor(AbilityLook(Ability).WhiteText() ? Qt::white : Qt::black);
}

void TTreasureDrawManager::ClearMark(TImage& Cell, TLabel& Label) {
    Cell.Tag = -1;
    Cell.SetHint("");
    ClearPicture(Cell);
    Label.Tag = -1;
    Label.SetHint("");
    Label.SetFontColor(Qt::black);
}
