/*
 * Builds small figures from XML text, has a TFigureDrawManager draw their dials on a card panel
 * that is never shown, and reads back the controls it finds there by name. A test passes a figure
 * to Draw and then checks pictures, captions, tags, hints and places cell by cell. The manager
 * makes its rows once and reuses them, so a test that draws several figures also checks that
 * nothing of the previous one is left behind. Row N belongs to click N, and the row after the last
 * click holds the skulls.
 */
#include "card/FigureDrawManager.h"

#include "data/FigureDef.h"
#include "data/XmlTree.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "tests/platform/QtPrinters.h"

#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QString>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Click N of a test dial, its values telling columns and clicks apart: speed 100 + N, attack
// 200 + N, defense 300 + N, damage 400 + N; Extra adds attributes.
std::string Click(int N, const std::string& Extra = "") {
    // The four ranges stay apart only while N is below 100: click 100 would have speed 200, which
    // is also the attack of click 0.
    return "<stats hits=\"" + std::to_string(N) + "\" speed=\"" + std::to_string(100 + N) +
           "\" attack=\"" + std::to_string(200 + N) + "\" defense=\"" + std::to_string(300 + N) +
           "\" damage=\"" + std::to_string(400 + N) + "\" " + Extra + "/>";
}

// A figure of Clicks such clicks, each with Extra, and the child elements Children.
IFigurePtr Figure(const std::string& Attributes, int Clicks, const std::string& Extra = "",
                  const std::string& Children = "") {
    // Attributes and Children go into the text unescaped, so they must be well-formed XML
    // themselves. Children come before the clicks.
    std::string Text = "<fig " + Attributes + ">" + Children;
    for (int N = 0; N < Clicks; ++N)
        Text += Click(N, Extra);
    const auto Document = ParseXmlText(Text + "</fig>");
    return NewFigure(FirstChild(Document->Node()));
}

// The figure for tests where its identity must not matter: it has a start mark, a full row of
// skulls and no holiday pictures.
const std::string Plain = R"(num="R001" name="Guild Lorekeeper" faction="Atlantis Guild")";

// The numbers are those in the control names, as in "DialRow0.Cell2.ValueLabel" for a speed. They
// are not the order on the card, which runs speed, attack, defense, damage from the left.
enum { AttackCell, DamageCell, SpeedCell, DefenseCell };

// What Click shows in a cell.
int ValueOf(int Row, int Cell) {
    // Indexed by the cell enum, so the order is attack, damage, speed, defense: ValueOf(2,
    // DamageCell) is 400 + 2 = 402.
    const int Base[] = {200, 400, 100, 300};
    return Base[Cell] + Row;
}

// The headings end at 8 + 28 = 36 and a gap of 4 follows, so row 0 starts at 40. A cell of 28 and
// its gap make the pitch of 32; row 12 starts at 40 + 384 = 424.
int CellTop(int Row) {
    return 40 + 32 * Row;
}

// A card panel of the design's size with the four stat headings over the dial's columns.
class FigureDial : public testing::Test {
protected:
    // This body runs after the members are made, so the manager has already laid out its first
    // rows when the headings get their places. The rows' left edges therefore come from the
    // numbers passed to the manager, and the headings here have to agree with them.
    FigureDial() {
        pnFigureStats.setGeometry(1, 1, 483, 648);
        ImgMove.setGeometry(240, 8, 28, 28);
        ImgAttack.setGeometry(272, 8, 28, 28);
        ImgDefense.setGeometry(304, 8, 28, 28);
        ImgDamage.setGeometry(336, 8, 28, 28);
    }

    template <class TWidget> TWidget& Find(const QString& Name) const {
        if (auto* Widget = pnFigureStats.findChild<TWidget*>(Name))
            return *Widget;
        // A missing control ends the test with its name in the message, where a null pointer would
        // crash the whole run.
        throw std::runtime_error("no control " + Name.toStdString());
    }
    TLabel& ClickText(int Row) const {
        return Find<TLabel>(QString("DialRow%1.ClickText").arg(Row));
    }
    TImage& CellImage(int Row, int Cell) const {
        // The first arg fills %1 and the second %2, so row 3 and cell 1 give
        // "DialRow3.Cell1.CellImage".
        return Find<TImage>(QString("DialRow%1.Cell%2.CellImage").arg(Row).arg(Cell));
    }
    TLabel& Value(int Row, int Cell) const {
        return Find<TLabel>(QString("DialRow%1.Cell%2.ValueLabel").arg(Row).arg(Cell));
    }
    TLabel& AbilityText(int Row) const {
        return Find<TLabel>(QString("DialRow%1.AbilityText").arg(Row));
    }
    // Counts up from row 0 to the first number without a click text, so the rows must be numbered
    // without gaps. It asks findChild directly because Find would throw at the end of the rows.
    int RowCount() const {
        int Count = 0;
        while (pnFigureStats.findChild<TLabel*>(QString("DialRow%1.ClickText").arg(Count)))
            ++Count;
        return Count;
    }
    bool RowHidden(int Row) const {
        // True only if all ten controls of the row are hidden. isHidden() tells a control's own
        // state; isVisible() would be false for each of them, as the panel itself is not shown.
        bool Hidden = ClickText(Row).isHidden() && AbilityText(Row).isHidden();
        for (int Cell = 0; Cell < 4; ++Cell)
            Hidden = Hidden && CellImage(Row, Cell).isHidden() && Value(Row, Cell).isHidden();
        return Hidden;
    }
    // The result is the bottom edge of the row of skulls, counted from the panel's top. Shown is
    // dereferenced and must not be null.
    int Draw(const IFigurePtr& Shown) { return Manager.DrawDial(*Shown); }

    // The order of the members matters: the headings need the panel as their parent, and the
    // manager needs both. Destruction runs the other way, so the manager goes before the panel,
    // which deletes the headings as its children.
    TPanel pnFigureStats;
    TImage& ImgMove = *new TImage(&pnFigureStats);
    TImage& ImgAttack = *new TImage(&pnFigureStats);
    TImage& ImgDefense = *new TImage(&pnFigureStats);
    TImage& ImgDamage = *new TImage(&pnFigureStats);
    // The control the manager last reported a mouse move for; null until then.
    QWidget* Moved = nullptr;
    // The headings are given from left to right, not in the order of the cell enum. 240, 28 and 4
    // match their places: 240, then 240 + 28 + 4 = 272, 304 and 336.
    TFigureDrawManager Manager{
        pnFigureStats,
        [this](QWidget& Sender, Qt::KeyboardModifiers, int, int) { Moved = &Sender; },
        {&ImgMove, &ImgAttack, &ImgDefense, &ImgDamage},
        240,
        28,
        4};
};

// Columns run speed, attack, defense, damage at a pitch of 32 under the headings; the click
// number stands left of them, the abilities right.
TEST_F(FigureDial, RowsAreMadeHiddenUnderTheHeadings) {
    const struct {
        int Cell;
        int Left;
    } Columns[] = {{SpeedCell, 240}, {AttackCell, 272}, {DefenseCell, 304}, {DamageCell, 336}};
    // Rows 0 to 30 exist before any figure is drawn, which is enough for 30 clicks and their
    // skulls.
    EXPECT_EQ(RowCount(), 31);
    for (const int Row : {0, 1, 30}) {
        SCOPED_TRACE(Row);
        EXPECT_TRUE(RowHidden(Row));
        for (const auto& Column : Columns) {
            TImage& Image = CellImage(Row, Column.Cell);
            EXPECT_EQ(Image.geometry(), QRect(Column.Left, CellTop(Row), 28, 28));
            // The value starts 1 pixel inside its cell and is 27 wide, so both end at the same
            // right edge.
            EXPECT_EQ(Value(Row, Column.Cell).geometry(),
                      QRect(Column.Left + 1, CellTop(Row) + 4, 27, 20));
            EXPECT_FALSE(Image.ShowHint());
            EXPECT_FALSE(Value(Row, Column.Cell).ShowHint());
            // In front of the card's own pictures, behind the value.
            const QObjectList& Order = pnFigureStats.children();
            // Qt paints siblings in the order of children(), so a higher index is further in
            // front.
            EXPECT_GT(Order.indexOf(&Image), Order.indexOf(&ImgDamage));
            EXPECT_GT(Order.indexOf(&Value(Row, Column.Cell)), Order.indexOf(&Image));
        }
        // 215 + 25 = 240, so the right-aligned number ends where the speed column starts. The
        // abilities start at 368, one pitch of 32 after the damage column at 336.
        EXPECT_EQ(ClickText(Row).geometry().topLeft(), QPoint(215, 44 + 32 * Row));
        EXPECT_EQ(ClickText(Row).width(), 25);
        EXPECT_EQ(ClickText(Row).Caption(), QString::number(Row));
        EXPECT_EQ(ClickText(Row).Alignment(), Qt::AlignRight);
        EXPECT_EQ(AbilityText(Row).geometry().topLeft(), QPoint(368, 42 + 32 * Row));
        EXPECT_TRUE(AbilityText(Row).WordWrap());
        // The card's background shows through the texts.
        EXPECT_TRUE(ClickText(Row).Transparent());
        EXPECT_TRUE(AbilityText(Row).Transparent());
    }
    EXPECT_EQ(ClickText(0).font().pixelSize(), 16);
    EXPECT_TRUE(ClickText(0).font().bold());
    EXPECT_EQ(AbilityText(0).font().pixelSize(), 11);

    QMouseEvent Move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the event before it returns, so Moved can be checked at once without an
    // event loop.
    QApplication::sendEvent(&Value(3, DamageCell), &Move);
    EXPECT_EQ(Moved, &Value(3, DamageCell));
}

// Rows 0 to 11 show the values, row 12 the skulls; the rest stay hidden.
TEST_F(FigureDial, TwelveClicksAndTheirRowOfSkulls) {
    // 424 + 28 = 452: the row of skulls counts towards the height.
    EXPECT_EQ(Draw(Figure(Plain, 12)), CellTop(12) + 28);
    for (QWidget* Heading : {&ImgMove, &ImgAttack, &ImgDefense, &ImgDamage})
        EXPECT_FALSE(Heading->isHidden());
    for (int Row = 0; Row < 12; ++Row) {
        EXPECT_FALSE(ClickText(Row).isHidden()) << Row;
        for (int Cell = 0; Cell < 4; ++Cell) {
            EXPECT_EQ(Value(Row, Cell).Caption(), QString::number(ValueOf(Row, Cell)));
            EXPECT_FALSE(Value(Row, Cell).isHidden());
            EXPECT_FALSE(CellImage(Row, Cell).isHidden());
            EXPECT_EQ(Value(Row, Cell).TextColor(), QColor(Qt::black));
        }
    }
    EXPECT_FALSE(ClickText(12).isHidden());
    EXPECT_EQ(ClickText(12).Caption(), "12");
    EXPECT_TRUE(AbilityText(12).isHidden());
    for (int Cell = 0; Cell < 4; ++Cell) {
        SCOPED_TRACE(Cell);
        EXPECT_EQ(CellImage(12, Cell).PictureName(), "skull_jpg");
        EXPECT_FALSE(CellImage(12, Cell).isHidden());
        EXPECT_TRUE(Value(12, Cell).isHidden());
        for (TControl* Control : {static_cast<TControl*>(&CellImage(12, Cell)),
                                  static_cast<TControl*>(&Value(12, Cell))}) {
            // The hidden value carries the same tag and hint as the picture. The hint is kept in
            // the control's own property, and Qt's tooltip stays empty.
            EXPECT_EQ(Control->Tag, 255);
            EXPECT_EQ(Control->Hint(), "Death");
            EXPECT_TRUE(Control->Widget().toolTip().isEmpty());
        }
    }
    for (int Row = 13; Row <= 30; ++Row)
        EXPECT_TRUE(RowHidden(Row)) << Row;
}

// A dial longer than the rows made at first gets more rows; a shorter one hides them again.
TEST_F(FigureDial, LongDialsGetAsManyRowsAsTheyNeed) {
    // 35 clicks and the skulls need rows 0 to 35, five more than were made at first. The bottom
    // edge is 40 + 32 * 35 + 28 = 1188.
    EXPECT_EQ(Draw(Figure(Plain, 35)), CellTop(35) + 28);
    EXPECT_EQ(RowCount(), 36);
    EXPECT_EQ(Value(34, SpeedCell).Caption(), "134");
    EXPECT_EQ(CellImage(35, AttackCell).PictureName(), "skull_jpg");
    EXPECT_EQ(CellImage(35, AttackCell).geometry(), QRect(272, CellTop(35), 28, 28));
    EXPECT_EQ(ClickText(35).Caption(), "35");

    Draw(Figure(Plain, 12));
    // The extra rows are hidden but not deleted, so the count stays at 36 for the shorter dial.
    EXPECT_EQ(RowCount(), 36);
    for (int Row = 13; Row < 36; ++Row)
        EXPECT_TRUE(RowHidden(Row)) << Row;
}

// Hiding takes the headings along; with the headings hidden already it does nothing at all.
TEST_F(FigureDial, HidingTheDial) {
    Draw(Figure(Plain, 3));
    Manager.HideDial();
    for (QWidget* Heading : {&ImgMove, &ImgAttack, &ImgDefense, &ImgDamage})
        EXPECT_TRUE(Heading->isHidden());
    for (int Row = 0; Row <= 3; ++Row)
        EXPECT_TRUE(RowHidden(Row)) << Row;

    Draw(Figure(Plain, 3));
    // Only this heading is hidden by hand, yet HideDial then leaves the other headings and the
    // rows as they are: it takes the state of the move heading for that of the whole dial.
    ImgMove.hide();
    Manager.HideDial();
    EXPECT_FALSE(ImgAttack.isHidden());
    EXPECT_FALSE(ClickText(0).isHidden());
}

// The picture, code, hint and text colour of a cell with the click's abilities, away from the
// start row.
TEST_F(FigureDial, AbilitiesColourTheirColumnsCell) {
    const struct {
        const char* Abilities;
        int Cell;
        const char* Picture;
        int Code;
        const char* Hint;
        QColor Text;
    } Cases[] = {
        {"", AttackCell, "blank_jpg", 0, "", Qt::black},
        {R"(healing="True")", AttackCell, "green_jpg", 17, "Healing", Qt::black},
        // The data counts any text as the ability; the dial shows only "true".
        {R"(magicblast="false")", AttackCell, "blank_jpg", 0, "", Qt::black},
        // The later ability wins the picture; a black one has made the text white for good.
        {R"(vampirism="true" venom="TRUE")", AttackCell, "redCircle_jpg", 44, "Venom", Qt::white},
        {R"(sweep="true")", AttackCell, "blackCircle_jpg", 46, "Sweep", Qt::white},
        {R"(battlefury="true")", DamageCell, "orange_jpg", 26, "Battle Fury", Qt::black},
        {R"(magicfreeze="true")", DamageCell, "blueCircle_jpg", 54, "Magic Freeze", Qt::black},
        {R"(charge="true")", SpeedCell, "green_jpg", 30, "Charge", Qt::black},
        {R"(ram="true")", SpeedCell, "blackCircle_jpg", 52, "Ram", Qt::white},
        {R"(regeneration="true")", DefenseCell, "black_jpg", 42, "Regeneration", Qt::white},
        {R"(retaliation="true")", DefenseCell, "blueCircle_jpg", 48, "Magic Retaliation",
         Qt::black},
    };
    // The cases share one manager, so each draw has to undo the one before. Retaliation, for
    // example, passes only if the white text that regeneration left in the defense column turns
    // black again. Row 1 is checked because the damage cell of row 0 may carry the start mark.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Abilities);
        Draw(Figure(Plain, 2, Case.Abilities));
        EXPECT_EQ(CellImage(1, Case.Cell).PictureName(), Case.Picture);
        EXPECT_EQ(Value(1, Case.Cell).Caption(), QString::number(ValueOf(1, Case.Cell)));
        EXPECT_EQ(Value(1, Case.Cell).TextColor(), Case.Text);
        EXPECT_EQ(CellImage(1, Case.Cell).Tag, Case.Code);
        EXPECT_EQ(Value(1, Case.Cell).Tag, Case.Code);
        EXPECT_EQ(CellImage(1, Case.Cell).Hint(), Case.Hint);
        EXPECT_EQ(Value(1, Case.Cell).Hint(), Case.Hint);
    }
}

// The first click's damage cell marks where the dial starts, unless an ability or a hero's level
// takes its place.
TEST_F(FigureDial, TheFirstDamageCellCarriesTheStartMark) {
    // Both figures are heroes, but only this one loses the start mark; the one below keeps it like
    // any plain figure.
    const std::string Level3 = R"(num="R040 L3" name="Maren Ashgrove 3" faction="Hero")";
    const std::string Level5 = R"(num="R040" name="Maren Ashgrove" faction="Hero")";
    const struct {
        std::string Attributes;
        const char* Abilities;
        const char* Picture;
        int Code;
        const char* Hint;
    } Cases[] = {
        {Plain, "", "green_jpg", 0, "Start Position"},
        {Plain, R"(battlefury="true")", "orangestart_jpg", 26, "Battle Fury"},
        {Plain, R"(necromancy="true")", "blackstart_jpg", 28, "Necromancy"},
        {Plain, R"(pierce="true")", "redCirclestart_jpg", 53, "Pierce"},
        {Level3, R"(battlefury="true")", "orange_jpg", 26, "Battle Fury"},
        {Level3, "", "blank_jpg", 0, ""},
        {Level5, "", "green_jpg", 0, "Start Position"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Attributes + " " + Case.Abilities);
        Draw(Figure(Case.Attributes, 2, Case.Abilities));
        // With an ability the mark is a picture of its own, such as "orangestart_jpg" for
        // "orange_jpg". Without one it is "green_jpg", which abilities use too, so the code 0 and
        // the hint are what tell them apart.
        EXPECT_EQ(CellImage(0, DamageCell).PictureName(), Case.Picture);
        EXPECT_EQ(CellImage(0, DamageCell).Tag, Case.Code);
        EXPECT_EQ(CellImage(0, DamageCell).Hint(), Case.Hint);
        EXPECT_EQ(Value(0, DamageCell).Hint(), Case.Hint);
        EXPECT_EQ(Value(0, DamageCell).Caption(), "400");
        // Other columns have no start mark.
        EXPECT_EQ(CellImage(0, AttackCell).PictureName(), "blank_jpg");
    }
}

// Speed follows the same rule as attack here: -1 turns the cell into a skull with an empty, hidden
// value, while the defense of the same click is drawn as usual.
TEST_F(FigureDial, AnAttackOfMinusOneIsASkull) {
    const auto Document =
        ParseXmlText(R"(<fig num="C001" name="Gatehouse"><stats hits="0" speed="-1" attack="-1" )"
                     R"(defense="18" damage="2"/></fig>)");
    Draw(NewFigure(FirstChild(Document->Node())));
    for (const int Cell : {AttackCell, SpeedCell}) {
        SCOPED_TRACE(Cell);
        EXPECT_EQ(CellImage(0, Cell).PictureName(), "skull_jpg");
        EXPECT_EQ(Value(0, Cell).Caption(), "");
        EXPECT_TRUE(Value(0, Cell).isHidden());
        EXPECT_EQ(CellImage(0, Cell).Tag, 255);
        EXPECT_EQ(Value(0, Cell).Tag, 255);
        EXPECT_EQ(CellImage(0, Cell).Hint(), "Death");
    }
    EXPECT_EQ(Value(0, DefenseCell).Caption(), "18");
}

// The holiday picture and hint replace those of the abilities and of the start mark in each
// click's row. The row of skulls stays hidden, but the returned height still includes it: 40 + 32
// * 3 + 28 = 164.
TEST_F(FigureDial, TheHolidayFigureIsAllHolidays) {
    const std::string Holiday = R"(num="X004" name="Festive Sprite")";
    EXPECT_EQ(Draw(Figure(Holiday, 3, R"(battlefury="true")")), CellTop(3) + 28);
    for (int Row = 0; Row < 3; ++Row) {
        for (int Cell = 0; Cell < 4; ++Cell) {
            SCOPED_TRACE(testing::Message() << Row << " " << Cell);
            EXPECT_EQ(CellImage(Row, Cell).PictureName(), "Holiday_JPG");
            EXPECT_EQ(CellImage(Row, Cell).Hint(), "Happy Holidays!");
            EXPECT_EQ(Value(Row, Cell).Hint(), "Happy Holidays!");
        }
    }
    // Only the look changes: the tag still holds the code of Battle Fury.
    EXPECT_EQ(CellImage(0, DamageCell).Tag, 26);
    EXPECT_TRUE(RowHidden(3));
}

// With 3 clicks the skulls are in row 3. The last case also checks that the damage skull comes
// back after figures that hid it.
TEST_F(FigureDial, FiguresOfSeveralBasesHaveNoDamageSkull) {
    const struct {
        const char* Number;
        bool DamageSkull;
    } Cases[] = {{"V001", false}, {"*001", false}, {"R001", true}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Number);
        Draw(Figure("num=\"" + std::string(Case.Number) + "\" name=\"War Wagon\"", 3));
        EXPECT_EQ(CellImage(3, DamageCell).isHidden(), !Case.DamageSkull);
        for (const int Cell : {AttackCell, SpeedCell, DefenseCell})
            EXPECT_EQ(CellImage(3, Cell).PictureName(), "skull_jpg");
    }
}

// Each click's abilities, alphabetical, beside its row and at most two lines high; those that
// take more end their second line in an ellipsis.
TEST_F(FigureDial, AbilityTextsTakeAtMostTwoLines) {
    // The clicks are written out one by one because Figure would give them all the same abilities.
    const auto Document = ParseXmlText(
        "<fig num=\"R011\" name=\"Sage\">" + Click(0) + Click(1, R"(charge="true")") +
        Click(2, R"(magicblast="true" magichealing="true" magicimmunity="true" )"
                 R"(magiclevitation="true" retaliation="true" limitedinvisibility="true")") +
        "</fig>");
    const IFigurePtr Sage = NewFigure(FirstChild(Document->Node()));
    Draw(Sage);
    Manager.ShowAbilityTexts(*Sage, pnFigureStats.width());
    // The text starts at 368 and stops 8 pixels before the panel's right edge, which leaves 107.
    const int Width = 483 - 368 - 8;
    for (int Row = 0; Row < 3; ++Row) {
        EXPECT_FALSE(AbilityText(Row).isHidden()) << Row;
        EXPECT_EQ(AbilityText(Row).width(), Width) << Row;
    }
    EXPECT_EQ(AbilityText(0).Caption(), "");
    EXPECT_EQ(AbilityText(1).Caption(), "Charge");
    const QString Cut = AbilityText(2).Caption();
    const QString Whole = QString::fromStdString(StatSetToText(Sage->GetClickAbilities(2)));
    EXPECT_TRUE(Cut.endsWith(QChar(0x2026))) << Cut.toStdString();
    // Without its last character, the ellipsis, the cut text must be the beginning of the full
    // one.
    EXPECT_TRUE(Whole.startsWith(Cut.chopped(1))) << Cut.toStdString();
    // The single word "Charge" fits on one line, so its height serves as the measure. A click
    // without abilities still gets a text one line high.
    const int Line = AbilityText(1).height();
    EXPECT_GT(Line, 0);
    EXPECT_EQ(AbilityText(0).height(), Line);
    EXPECT_EQ(AbilityText(2).height(), 2 * Line);
    EXPECT_EQ(AbilityText(2).MeasuredHeight(Width), 2 * Line);
    // Row 3 holds the skulls, which have no abilities to name.
    EXPECT_TRUE(AbilityText(3).isHidden());
}

} // namespace
