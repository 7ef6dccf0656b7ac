/*
 * Builds the trap table and the treasure table of a chest on one panel and checks the position,
 * picture, caption and visibility of their controls. Chests are parsed from small pieces of master
 * text, handed to the two draw managers, and the result is read back by finding controls through
 * object names such as "Trap.Row0.ValueLabel0". The layout tests read the controls as construction
 * left them, while the others show a chest first. The managers keep their controls from one show
 * to the next, so several tests show two chests in turn to prove that nothing of the first
 * remains.
 */
#include "card/TrapDrawManager.h"
#include "card/TreasureDrawManager.h"

#include "data/FigListMaster.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/Panel.h"
#include "tests/data/MasterText.h"
#include "tests/platform/QtPrinters.h"

#include <QFont>

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The card window's places for the two tables.
constexpr int TrapTop = 10;
// The trap table's fifth row starts at 10 + 30 * 5 = 160 and ends at 188, so the treasure header
// at 220 lies clear of it.
constexpr int TreasureTop = 220;
constexpr int Left = 230;

// Every value of a click, each column distinguishable.
const std::string AnyClick =
    R"(difficulty="3" magespawn="1" mspoints="20" attack="9" damage="2" traptype="H" )"
    R"(range="4" speedbonus="1" attackbonus="0" defensebonus="2" gold="150" )"
    R"(treasuretype="Potion")";

// A treasure chest of the master data whose click n has the attributes Clicks[n].
IFigurePtr ChestOf(const std::vector<std::string>& Clicks) {
    // This number has to match the one looked up at the end of the function.
    std::string Entry = R"(<fig num="D101 Chest" name="Iron-Banded Coffer">)";
    for (const std::string& Click : Clicks)
        Entry += "<stats " + Click + "/>";
    const TFigListMaster Master(MasterText(Entry + "</fig>"));
    // Master is local, so the returned figure is used by the tests after the list it came from is
    // gone.
    return Master.FindByNumber("D101 Chest");
}

// Repeats one click. The default of six fills each treasure row; the trap table has five rows and
// shows only the first five clicks.
IFigurePtr ChestOf(const std::string& Click, int Clicks = 6) {
    return ChestOf(std::vector<std::string>(Clicks, Click));
}

// Both tables on one panel, placed as the card window places them.
class ChestTables : public testing::Test {
protected:
    // Finds a control by both class and object name, so a control of the right name but another
    // class counts as missing. Throwing makes the test fail with the name that was sought, where a
    // null pointer would crash the whole run.
    template <class TControlClass> TControlClass& Named(const std::string& Name) const {
        auto* Control = Panel.findChild<TControlClass*>(QString::fromStdString(Name));
        if (!Control)
            throw std::runtime_error("no control " + Name);
        return *Control;
    }
    TImage& Header(const std::string& Table, int Column) const {
        return Named<TImage>(Table + ".Header" + std::to_string(Column));
    }
    TLabel& Value(const std::string& Table, int Row, int Column) const {
        return Named<TLabel>(Table + ".Row" + std::to_string(Row) + ".ValueLabel" +
                             std::to_string(Column));
    }
    TImage& Cell(const std::string& Table, int Row, int Column) const {
        return Named<TImage>(Table + ".Row" + std::to_string(Row) + ".CellImage" +
                             std::to_string(Column));
    }
    TImage& Banner(int Row) const {
        return Named<TImage>("Treasure.Row" + std::to_string(Row) + ".Banner");
    }
    // Whether Control lies in front of Behind.
    bool InFront(const QWidget& Control, const QWidget& Behind) const {
        // Qt keeps child widgets in stacking order and moves a raised one to the end of the list,
        // so a higher index means further in front. Both controls must be direct children of
        // Panel: one that is not gets index -1 and would make the answer meaningless.
        return Panel.children().indexOf(&Control) > Panel.children().indexOf(&Behind);
    }
    // Returns the bottom edge reported by the manager. The start value of -1 cannot be mistaken
    // for a real edge, so a show that reports nothing is noticed.
    int ShowTreasure(const IFigurePtr& Chest) {
        int Bottom = -1;
        Treasure.ShowTreasureTable(true, Chest, Bottom);
        return Bottom;
    }

    // Panel must be declared before the managers: members are constructed in this order, and both
    // managers receive the panel in their constructors. It is also destroyed after them.
    TPanel Panel;
    TTrapDrawManager Trap{Panel, nullptr, TrapTop, Left};
    TTreasureDrawManager Treasure{Panel, nullptr, TreasureTop, Left};
};

// A cell of 28 pixels and a gap of 5 give the column step of 33; rows step by 30. Row 2 of column
// 3 thus has its cell at x = 230 + 99 = 329, y = 10 + 90 = 100. Its label starts 4 pixels lower
// and is 20 high, which leaves 4 pixels below it as well.
TEST_F(ChestTables, TrapColumnsLie33PixelsApartWithValuesCentredOnTheirCells) {
    const char* Headers[] = {"TC_DIFFICULTY_JPG", "TC_MSCOUNT_JPG", "TC_MSPOINTS_JPG",
                             "ATTACK_JPG",        "DAMAGE_JPG",     "TC_TRAPTYPE_JPG",
                             "TC_ARROW_JPG"};
    for (int Column = 0; Column < 7; ++Column) {
        const int X = Left + 33 * Column;
        EXPECT_EQ(Header("Trap", Column).geometry(), QRect(X, TrapTop, 28, 28)) << Column;
        EXPECT_EQ(Header("Trap", Column).PictureName(), Headers[Column]);
        for (int Row = 0; Row < 5; ++Row) {
            const int Y = TrapTop + 30 * (Row + 1);
            EXPECT_EQ(Cell("Trap", Row, Column).geometry(), QRect(X, Y, 28, 28));
            EXPECT_EQ(Value("Trap", Row, Column).geometry(), QRect(X, Y + 4, 28, 20));
        }
    }
    // Uses findChild directly because Named would throw for the control that is expected to be
    // absent.
    EXPECT_EQ(Panel.findChild<QWidget*>("Trap.Row5.ValueLabel0"), nullptr);
}

TEST_F(ChestTables, TreasureColumnsMakeRoomForTheGoldAndTheType) {
    const struct {
        int X;
        int Width;
        const char* Picture;
    } Headers[] = {{Left, 28, "MOVE_JPG"},
                   {Left + 33, 28, "ATTACK_JPG"},
                   {Left + 66, 28, "DEFENSE_JPG"},
                   {Left + 99, 50, "TC_GOLD_JPG"},
                   {Left + 154, 50, "TC_TREASURETYPE_JPG"}};
    for (int Column = 0; Column < 5; ++Column) {
        const auto& Want = Headers[Column];
        EXPECT_EQ(Header("Treasure", Column).geometry(),
                  QRect(Want.X, TreasureTop, Want.Width, 28));
        EXPECT_EQ(Header("Treasure", Column).PictureName(), Want.Picture);
    }
    for (int Row = 0; Row < 6; ++Row) {
        const int Y = TreasureTop + 30 * (Row + 1);
        EXPECT_EQ(Cell("Treasure", Row, 2).geometry(), QRect(Left + 66, Y, 28, 28));
        EXPECT_EQ(Value("Treasure", Row, 2).geometry(), QRect(Left + 66, Y + 4, 28, 20));
        // The gold stands right-aligned 5 pixels inside its wide cell.
        EXPECT_EQ(Cell("Treasure", Row, 3).geometry(), QRect(Left + 99, Y, 56, 28));
        EXPECT_EQ(Value("Treasure", Row, 3).geometry(), QRect(Left + 99, Y + 4, 51, 20));
        EXPECT_EQ(Value("Treasure", Row, 3).Alignment(), Qt::AlignRight);
        // The type has no cell: smaller text beside the gold, centred on the row.
        EXPECT_EQ(Panel.findChild<QWidget*>(QString("Treasure.Row%1.CellImage4").arg(Row)),
                  nullptr);
        const TLabel& Type = Value("Treasure", Row, 4);
        EXPECT_EQ(Type.x(), Left + 159);
        // The label sizes itself to its text, so its top is worked out from its actual height: a
        // height of 14 would put it at Y + 8. The division drops the half pixel of an odd height.
        EXPECT_EQ(Type.y(), Y + 15 - Type.height() / 2);
        EXPECT_EQ(Type.Alignment(), Qt::AlignLeft);
        EXPECT_TRUE(Type.AutoSize());
        EXPECT_EQ(Type.font().pixelSize(), 11);
        EXPECT_EQ(Banner(Row).geometry(), QRect(Left, Y, 208, 28));
        EXPECT_EQ(Banner(Row).PictureName(), "TC_TRAP_JPG");
    }
}

TEST_F(ChestTables, TrapTableShowsEachClicksTrapValuesInFrontOfTheirCells) {
    // Calls for a hide first, so the show that follows is checked on a table last told to be
    // hidden.
    Trap.ShowTrapTable(false, nullptr);
    Trap.ShowTrapTable(true, ChestOf(AnyClick));
    const char* Want[] = {"3", "1", "20", "9", "2", "H", "4"};
    for (int Column = 0; Column < 7; ++Column) {
        // The panel itself is never shown, so isVisible would be false for all its controls.
        // isHidden tells whether the control itself is hidden, whatever the state of its parent.
        EXPECT_FALSE(Header("Trap", Column).isHidden());
        for (int Row = 0; Row < 5; ++Row) {
            const TLabel& Label = Value("Trap", Row, Column);
            EXPECT_EQ(Label.Caption(), Want[Column]);
            EXPECT_FALSE(Label.isHidden());
            EXPECT_FALSE(Cell("Trap", Row, Column).isHidden());
            EXPECT_TRUE(InFront(Label, Cell("Trap", Row, Column)));
        }
    }
}

TEST_F(ChestTables, TreasureCaptionsSignTheBonuses) {
    const struct {
        const char* Attribute;
        const char* Value;
        int Column;
        const char* Want;
    } Cases[] = {
        {"speedbonus", "1", 0, "+1"},
        {"speedbonus", "0", 0, "0"},
        {"attackbonus", "2", 1, "+2"},
        {"defensebonus", "3", 2, "+3"},
        {"gold", "0", 3, "0"},
        {"gold", "150", 3, "150"},
        {"treasuretype", "Key", 4, "Key"},
    };
    for (const auto& Case : Cases) {
        // The click carries this one attribute alone, so only the column under test is compared.
        const std::string Click = std::string(Case.Attribute) + "=\"" + Case.Value + "\"";
        // The sixth row starts at 220 + 180 = 400 and is 28 high, so the reported bottom is 428.
        EXPECT_EQ(ShowTreasure(ChestOf(Click)), TreasureTop + 30 * 6 + 28);
        for (int Row = 0; Row < 6; ++Row) {
            EXPECT_EQ(Value("Treasure", Row, Case.Column).Caption(), Case.Want)
                << Case.Attribute << " " << Case.Value;
            EXPECT_FALSE(Value("Treasure", Row, Case.Column).isHidden());
        }
    }
}

TEST_F(ChestTables, ATrapRowInAnyLetterCaseShowsOnlyTheBanner) {
    // Row 1 also has an ability that would mark its speed cell, yet the banner must replace the
    // cell. Row 4 only begins with the word, which must not be enough to make it a trap row.
    const IFigurePtr Chest =
        ChestOf({AnyClick, R"(treasuretype="Trap" stealth="1")", R"(treasuretype="trap")",
                 R"(treasuretype="TRAP")", R"(treasuretype="Trapdoor")", AnyClick});
    ShowTreasure(Chest);
    for (int Row = 0; Row < 6; ++Row) {
        const bool Trapped = Row >= 1 && Row <= 3;
        EXPECT_EQ(Banner(Row).isHidden(), !Trapped) << Row;
        for (int Column = 0; Column < 5; ++Column) {
            EXPECT_EQ(Value("Treasure", Row, Column).isHidden(), Trapped) << Row << Column;
            // Column 4 has no cell image, and asking for one would throw.
            if (Column < 4) {
                EXPECT_EQ(Cell("Treasure", Row, Column).isHidden(), Trapped) << Row << Column;
            }
        }
    }

    // A chest without traps must take the banners away again and bring back the cells they
    // replaced.
    ShowTreasure(ChestOf(AnyClick));
    for (int Row = 0; Row < 6; ++Row) {
        EXPECT_TRUE(Banner(Row).isHidden());
        EXPECT_FALSE(Cell("Treasure", Row, 0).isHidden());
    }
}

// The cell of the bonus that a click's special ability raises takes the ability's colour.
TEST_F(ChestTables, ABonusCellTakesTheColourOfTheClicksAbility) {
    const struct {
        const char* Abilities;
        std::optional<int> Column;
        TFigStats Tag;
        const char* Picture;
        const char* ColumnName;
        const char* AbilityName;
        QColor Text;
    } Cases[] = {
        {R"(stealth="1")", 0, fsstealth, "black_jpg", "Speed Bonus", "Stealth", Qt::white},
        // of two abilities of one value the higher one shows
        {R"(charge="1" nimble="1")", 0, fsNimble, "bluecircle_jpg", "Speed Bonus", "Nimble",
         Qt::black},
        {R"(sweep="1")", 1, fsSweep, "blackcircle_jpg", "Attack Bonus", "Sweep", Qt::white},
        {R"(magicblast="1")", 1, fsmagicblast, "blue_jpg", "Attack Bonus", "Magic Blast",
         Qt::black},
        {R"(battlearmor="1")", 2, fsbattlearmor, "green_jpg", "Defense Bonus", "Battle Armor",
         Qt::black},
        // no bonus adds to damage
        {R"(berserk="1")", std::nullopt, fsHits, "", "", "", Qt::black},
    };
    for (const auto& Case : Cases) {
        // The cases share one table, so each show must also clear the mark of the case before:
        // after stealth has coloured column 0, sweep must leave that column blank and colour
        // column 1.
        ShowTreasure(ChestOf(AnyClick + " " + Case.Abilities));
        for (int Column = 0; Column < 3; ++Column) {
            SCOPED_TRACE(std::string(Case.Abilities) + " column " + std::to_string(Column));
            // All six clicks are alike, so row 2 stands for the rest.
            const TImage& Marked = Cell("Treasure", 2, Column);
            const TLabel& Label = Value("Treasure", 2, Column);
            EXPECT_FALSE(Marked.isHidden());
            EXPECT_TRUE(InFront(Label, Marked));
            // An empty optional equals no number, so the berserk case expects each of the three
            // columns to be unmarked and its remaining fields are not read.
            if (Case.Column == Column) {
                EXPECT_EQ(Marked.PictureName(), Case.Picture);
                EXPECT_EQ(Marked.Tag, Case.Tag);
                // The two hints differ: the cell names the column, while the label in front of it
                // names the ability.
                EXPECT_EQ(Marked.Hint(), Case.ColumnName);
                EXPECT_EQ(Label.Tag, Case.Tag);
                EXPECT_EQ(Label.Hint(), Case.AbilityName);
                EXPECT_EQ(Label.FontColor(), Case.Text);
            } else {
                EXPECT_EQ(Marked.PictureName(), "blank_jpg");
                EXPECT_EQ(Marked.Tag, -1);
                EXPECT_EQ(Label.Tag, -1);
            }
        }
    }
}

TEST_F(ChestTables, AChestWithoutAbilitiesResetsTheMarkedCells) {
    ShowTreasure(ChestOf(AnyClick + R"( stealth="1")"));
    // Makes sure there is a mark to remove; without it the checks below could pass on a table that
    // had never been marked.
    ASSERT_EQ(Cell("Treasure", 0, 0).PictureName(), "black_jpg");
    ShowTreasure(ChestOf(AnyClick));
    for (int Row = 0; Row < 6; ++Row) {
        const TImage& Blank = Cell("Treasure", Row, 0);
        const TLabel& Label = Value("Treasure", Row, 0);
        EXPECT_EQ(Blank.PictureName(), "blank_jpg");
        EXPECT_EQ(Blank.size(), QSize(28, 28));
        EXPECT_EQ(Blank.Tag, -1);
        EXPECT_EQ(Blank.Hint(), "");
        EXPECT_EQ(Label.Tag, -1);
        EXPECT_EQ(Label.Hint(), "");
        EXPECT_EQ(Label.FontColor(), QColor(Qt::black));
    }
}

// Rows past a short chest's last click are empty and unmarked, whatever the chest before showed.
TEST_F(ChestTables, RowsPastTheLastClickAreEmpty) {
    // Six marked clicks come first so that rows 4 and 5 hold captions and colours which the chest
    // of four clicks has to clear.
    ShowTreasure(ChestOf(AnyClick + R"( stealth="1")"));
    const IFigurePtr Short = ChestOf(AnyClick + R"( stealth="1")", 4);
    Trap.ShowTrapTable(true, Short);
    ShowTreasure(Short);
    for (int Row = 0; Row < 6; ++Row) {
        const bool Past = Row >= 4;
        // The trap table ends at row 4, its only row past the short chest's last click; looking up
        // row 5 there would throw.
        if (Row < 5) {
            EXPECT_EQ(Value("Trap", Row, 0).Caption(), Past ? "" : "3") << Row;
        }
        for (int Column = 0; Column < 5; ++Column)
            EXPECT_EQ(Value("Treasure", Row, Column).Caption().isEmpty(), Past) << Row << Column;
        EXPECT_EQ(Cell("Treasure", Row, 0).PictureName(), Past ? "blank_jpg" : "black_jpg");
        EXPECT_EQ(Cell("Treasure", Row, 0).Tag, Past ? -1 : fsstealth) << Row;
        // An empty row keeps its blank cells on show, unlike a trap row, where they are hidden.
        EXPECT_FALSE(Cell("Treasure", Row, 0).isHidden());
        EXPECT_TRUE(Banner(Row).isHidden());
    }
}

// Hiding reads no figure, and hiding a hidden table leaves it as it is.
TEST_F(ChestTables, HidingTwiceDoesNothingTheSecondTime) {
    Trap.ShowTrapTable(true, ChestOf(AnyClick));
    int Bottom = -1;
    // Trap clicks put the banners on show, so the hide below has banners to remove as well as the
    // header.
    Treasure.ShowTreasureTable(true, ChestOf(R"(treasuretype="Trap")"), Bottom);

    Trap.ShowTrapTable(false, nullptr);
    Treasure.ShowTreasureTable(false, nullptr, Bottom);
    EXPECT_EQ(Bottom, TreasureTop + 30 * 6 + 28);
    for (const char* Table : {"Trap", "Treasure"}) {
        EXPECT_TRUE(Header(Table, 0).isHidden());
        // Row 4 and column 4 exist as a label in both tables. The cell is checked in column 0,
        // since the treasure table has none in column 4.
        EXPECT_TRUE(Value(Table, 4, 4).isHidden());
        EXPECT_TRUE(Cell(Table, 4, 0).isHidden());
    }
    EXPECT_TRUE(Banner(0).isHidden());

    // Shows one label of each table behind the managers' backs. If the second hide went through
    // the controls again, it would hide these labels; finding them still shown proves that it
    // returned without touching them.
    Value("Trap", 0, 0).show();
    Value("Treasure", 0, 0).show();
    Bottom = -1;
    Trap.ShowTrapTable(false, nullptr);
    Treasure.ShowTreasureTable(false, nullptr, Bottom);
    EXPECT_FALSE(Value("Trap", 0, 0).isHidden());
    EXPECT_FALSE(Value("Treasure", 0, 0).isHidden());
    // The untouched -1 shows that a repeated hide does not report a bottom edge either, so the
    // caller's value stays as it was.
    EXPECT_EQ(Bottom, -1);
}

} // namespace
