#include "settings/MyFiguresModel.h"

#include "data/Exceptions.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/Game.h"
#include "data/GlobalSingletons.h"
#include "data/PlayerFolders.h"
#include "settings/MyFiguresFilter.h"
#include "tests/data/MasterText.h"
#include "tests/data/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A figure of each kind a row may show: two factions, a hero with its levels, a castle piece with
// its " Lite" version, figures of two expansions and every rank. Points and ranks are chosen so
// that no column sorts as another does.
std::string Master() {
    return MasterText(
        FigEntry(R"(num="R001" name="Guild Lorekeeper" rank="Weak" faction="Atlantis Guild" )"
                 R"(points="31")",
                 3) +
        FigEntry(R"(num="R002" name="Orc Cutter" rank="Standard" faction="Orc Raiders" )"
                 R"(points="8")",
                 3) +
        FigEntry(R"(num="R040" name="Maren Ashgrove" rank="Unique" faction="Hero" points="144" )"
                 R"(L1="94" L2="108" L3="122" L4="137")",
                 4) +
        FigEntry(R"(num="L010" name="Brass Courser" rank="Tough" )"
                 R"(faction="Atlantis Guild,Black Powder Rebels" points="49")",
                 3) +
        FigEntry(R"(num="C001" name="Gatehouse of Varn" rank="Tough" faction="None" points="39" )"
                 R"(light="27")",
                 4));
}

// The registry of the process builds the master list above, which it keeps in the order of the
// numbers; its lists are in a folder of the
// test's own, which holds no list yet.
class MyFigures : public testing::Test {
protected:
    void SetUp() override {
        SetPlayerFolders({.Settings = {Folder.Folder()}, .Lists = Folder.Folder()});
        SetMasterTextSource([] { return Master(); });
        ResetGame();
    }
    void TearDown() override {
        ResetGame();
        SetMasterTextSource(nullptr);
        SetPlayerFolders({});
    }

    void WriteInventory(const std::string& Lines) const {
        Folder.Write("Inventories/myinventory.xml", "<army>\r\n" + Lines + "</army>\r\n");
    }
    TFigListInventory& Inventory() const { return GetGame()->GetInventoryList(); }
    const TFigListMaster& MasterList() const { return GetGame()->GetMasterList(); }

    // The model's row of the figure numbered Number.
    int RowOf(const TMyFiguresModel& Figures, const std::string& Number) const {
        for (int Row = 0; Row < Figures.rowCount(); ++Row)
            if (Figures.FigureAt(Row)->GetNumber() == Number)
                return Row;
        throw std::runtime_error("no row for " + Number);
    }
    bool SetCount(TMyFiguresModel& Figures, const std::string& Number, const QVariant& Count) {
        return Figures.setData(Figures.index(RowOf(Figures, Number), TMyFiguresModel::colCount),
                               Count);
    }

    TTempFolder Folder;
};

// The texts of each row, in the model's order.
std::vector<std::vector<std::string>> Rows(const QAbstractItemModel& Model) {
    std::vector<std::vector<std::string>> Rows;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        std::vector<std::string> Cells;
        for (int Column = 0; Column < Model.columnCount(); ++Column)
            Cells.push_back(Model.index(Row, Column).data().toString().toStdString());
        Rows.push_back(Cells);
    }
    return Rows;
}

// The figure numbers of the rows, in the model's order.
std::vector<std::string> Numbers(const QAbstractItemModel& Model) {
    std::vector<std::string> Numbers;
    for (int Row = 0; Row < Model.rowCount(); ++Row)
        Numbers.push_back(
            Model.index(Row, TMyFiguresModel::colNumber).data().toString().toStdString());
    return Numbers;
}

// A variant is the same miniature as the figure it derives from: it has no row of its own.
TEST_F(MyFigures, ShowEveryFigureButTheVariantsWithItsValues) {
    WriteInventory("  <figure count=\"3\" id=\"R002\"/>\r\n");
    const TMyFiguresModel Figures(MasterList(), &Inventory());
    EXPECT_THAT(
        Rows(Figures),
        ElementsAre(
            ElementsAre("C001", "Gatehouse of Varn", "None", "Conquest", "39", "Tough", "0"),
            ElementsAre("L010", "Brass Courser", "Atlantis Guild, Black Powder Rebels", "Lancers",
                        "49", "Tough", "0"),
            ElementsAre("R001", "Guild Lorekeeper", "Atlantis Guild", "Rebels", "31", "Weak", "0"),
            ElementsAre("R002", "Orc Cutter", "Orc Raiders", "Rebels", "8", "Standard", "3"),
            ElementsAre("R040", "Maren Ashgrove", "Hero", "Rebels", "144", "Unique", "0")));
}

// A list written elsewhere may count a variant without its figure: the row shows the most of them,
// as the saver's choice of the inventory's figures takes a figure for its variant. A count below
// none shows as none.
TEST_F(MyFigures, CountAFigureWithItsVariantsAsTheMostOfThem) {
    WriteInventory("  <figure count=\"2\" id=\"C001 Lite\"/>\r\n"
                   "  <figure count=\"1\" id=\"R040\"/>\r\n"
                   "  <figure count=\"-3\" id=\"R002\"/>\r\n");
    const TMyFiguresModel Figures(MasterList(), &Inventory());
    EXPECT_EQ(Figures.CountAt(RowOf(Figures, "C001")), 2);
    EXPECT_EQ(Figures.CountAt(RowOf(Figures, "R040")), 1);
    EXPECT_EQ(Figures.CountAt(RowOf(Figures, "R002")), 0);
}

TEST_F(MyFigures, TakeACountFromNoneToTheMostAndNothingElse) {
    TMyFiguresModel Figures(MasterList(), &Inventory());
    const int Row = RowOf(Figures, "R001");
    EXPECT_TRUE(SetCount(Figures, "R001", TMyFiguresModel::MaxCount));
    EXPECT_EQ(Figures.CountAt(Row), TMyFiguresModel::MaxCount);
    EXPECT_TRUE(SetCount(Figures, "R001", 0));
    for (const QVariant& Refused :
         {QVariant(-1), QVariant(TMyFiguresModel::MaxCount + 1), QVariant("two"), QVariant()})
        EXPECT_FALSE(SetCount(Figures, "R001", Refused)) << Refused.toString().toStdString();
    EXPECT_FALSE(Figures.setData(Figures.index(Row, TMyFiguresModel::colName), 2));
    EXPECT_FALSE(
        Figures.setData(Figures.index(Row, TMyFiguresModel::colCount), 2, Qt::DisplayRole));
    EXPECT_EQ(Figures.CountAt(Row), 0);
    EXPECT_EQ(Figures.flags(Figures.index(Row, TMyFiguresModel::colCount)) & Qt::ItemIsEditable,
              Qt::ItemIsEditable);
    EXPECT_FALSE(Figures.flags(Figures.index(Row, TMyFiguresModel::colName)) & Qt::ItemIsEditable);
}

// Modified means other counts than those read: a count set back is no change.
TEST_F(MyFigures, AreModifiedWhileACountDiffersFromTheInventory) {
    WriteInventory("  <figure count=\"3\" id=\"R002\"/>\r\n");
    TMyFiguresModel Figures(MasterList(), &Inventory());
    std::vector<bool> Modified;
    QObject::connect(&Figures, &TMyFiguresModel::ModifiedChanged,
                     [&Modified](bool Now) { Modified.push_back(Now); });
    EXPECT_FALSE(Figures.IsModified());

    SetCount(Figures, "R002", 5);
    EXPECT_TRUE(Figures.IsModified());
    SetCount(Figures, "R001", 1);
    SetCount(Figures, "R001", 0);
    EXPECT_TRUE(Figures.IsModified());
    SetCount(Figures, "R002", 3);
    EXPECT_FALSE(Figures.IsModified());
    EXPECT_THAT(Modified, ElementsAre(true, false));
}

// Saved, the counts are in the file as the inventory writes it: a figure's variants have its
// count, and a figure set to none is gone.
TEST_F(MyFigures, SaveTheCountsIntoTheInventorysFile) {
    WriteInventory("  <figure count=\"3\" id=\"R001\"/>\r\n"
                   "  <figure count=\"1\" id=\"R002\"/>\r\n");
    TMyFiguresModel Figures(MasterList(), &Inventory());
    SetCount(Figures, "R001", 0);
    SetCount(Figures, "R040", 2);
    SetCount(Figures, "C001", 1);

    Figures.Save(Inventory());

    EXPECT_FALSE(Figures.IsModified());
    const TFigListInventory Saved(Folder.PathOf("Inventories/myinventory.xml"));
    std::vector<std::pair<std::string, int>> Held;
    for (int Index = Saved.LowIndex(); Index <= Saved.HighIndex(); ++Index)
        if (const int Count = Saved.QuantityAt(Index))
            Held.emplace_back(Saved.FigureAt(Index)->GetNumber(), Count);
    EXPECT_THAT(Held, testing::UnorderedElementsAreArray(
                          std::vector<std::pair<std::string, int>>{{"R002", 1},
                                                                   {"R040", 2},
                                                                   {"R040 L1", 2},
                                                                   {"R040 L2", 2},
                                                                   {"R040 L3", 2},
                                                                   {"R040 L4", 2},
                                                                   {"C001", 1},
                                                                   {"C001 Lite", 1}}));
}

// The registry makes no list folder; a save that fails leaves the counts to be saved.
TEST_F(MyFigures, StayModifiedWhenTheFileCannotBeWritten) {
    TMyFiguresModel Figures(MasterList(), &Inventory());
    SetCount(Figures, "R001", 2);
    EXPECT_THROW(Figures.Save(Inventory()), EFCreateError);
    EXPECT_TRUE(Figures.IsModified());
    EXPECT_FALSE(Folder.Exists("Inventories"));
}

TEST_F(MyFigures, WithoutAnInventoryOwnNothing) {
    const TMyFiguresModel Figures(MasterList(), nullptr);
    for (int Row = 0; Row < Figures.rowCount(); ++Row)
        EXPECT_EQ(Figures.CountAt(Row), 0);
    EXPECT_FALSE(Figures.IsModified());
}

// ---- Looking for figures ----

// One way to narrow the table and the figures it leaves, in the order of their numbers.
struct TFilterCase {
    const char* Name;
    std::function<void(TMyFiguresFilter&)> Narrow;
    std::vector<std::string> Shown;
};

void PrintTo(const TFilterCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class MyFiguresFilter : public MyFigures, public testing::WithParamInterface<TFilterCase> {};

TEST_P(MyFiguresFilter, ShowsTheFiguresLookedFor) {
    WriteInventory("  <figure count=\"1\" id=\"R002\"/>\r\n"
                   "  <figure count=\"2\" id=\"L010\"/>\r\n");
    TMyFiguresModel Figures(MasterList(), &Inventory());
    TMyFiguresFilter Filter(Figures);
    Filter.sort(TMyFiguresModel::colNumber);
    GetParam().Narrow(Filter);
    EXPECT_THAT(Numbers(Filter), ElementsAreArray(GetParam().Shown));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MyFiguresFilter,
    testing::Values(
        TFilterCase{"Nothing", [](TMyFiguresFilter&) {}, {"C001", "L010", "R001", "R002", "R040"}},
        TFilterCase{
            "NamePart", [](TMyFiguresFilter& Filter) { Filter.SetSearch("lorekeeper"); }, {"R001"}},
        TFilterCase{"NameInAnyCase",
                    [](TMyFiguresFilter& Filter) { Filter.SetSearch("GATEHOUSE OF"); },
                    {"C001"}},
        TFilterCase{"NumberPart",
                    [](TMyFiguresFilter& Filter) { Filter.SetSearch("r00"); },
                    {"R001", "R002"}},
        TFilterCase{"NumberWithBlanks",
                    [](TMyFiguresFilter& Filter) { Filter.SetSearch("  l010 "); },
                    {"L010"}},
        // "c" is in one number and two names.
        TFilterCase{"NameOrNumber",
                    [](TMyFiguresFilter& Filter) { Filter.SetSearch("c"); },
                    {"C001", "L010", "R002"}},
        TFilterCase{"Nowhere", [](TMyFiguresFilter& Filter) { Filter.SetSearch("dragon"); }, {}},
        TFilterCase{"Faction",
                    [](TMyFiguresFilter& Filter) { Filter.SetFaction(faAtlantisGuild); },
                    {"L010", "R001"}},
        TFilterCase{"SecondFaction",
                    [](TMyFiguresFilter& Filter) { Filter.SetFaction(faBlackPowderRebels); },
                    {"L010"}},
        TFilterCase{
            "NoFaction", [](TMyFiguresFilter& Filter) { Filter.SetFaction(faNone); }, {"C001"}},
        TFilterCase{"Expansion",
                    [](TMyFiguresFilter& Filter) { Filter.SetExpansion(exRebels); },
                    {"R001", "R002", "R040"}},
        TFilterCase{"OnlyOwned",
                    [](TMyFiguresFilter& Filter) { Filter.SetOnlyOwned(true); },
                    {"L010", "R002"}},
        TFilterCase{"Together",
                    [](TMyFiguresFilter& Filter) {
                        Filter.SetSearch("r0");
                        Filter.SetExpansion(exRebels);
                        Filter.SetOnlyOwned(true);
                    },
                    {"R002"}},
        TFilterCase{"ChoicesTakenBack",
                    [](TMyFiguresFilter& Filter) {
                        Filter.SetSearch("cutter");
                        Filter.SetFaction(faHero);
                        Filter.SetExpansion(exLancers);
                        Filter.SetOnlyOwned(true);
                        Filter.SetSearch("");
                        Filter.SetFaction(std::nullopt);
                        Filter.SetExpansion(std::nullopt);
                        Filter.SetOnlyOwned(false);
                    },
                    {"C001", "L010", "R001", "R002", "R040"}}),
    [](const testing::TestParamInfo<TFilterCase>& Info) { return Info.param.Name; });

// A figure whose count changes to none leaves the table of the figures owned.
TEST_F(MyFigures, OnlyOwnedFollowsTheCounts) {
    WriteInventory("  <figure count=\"1\" id=\"R002\"/>\r\n");
    TMyFiguresModel Figures(MasterList(), &Inventory());
    TMyFiguresFilter Filter(Figures);
    Filter.SetOnlyOwned(true);
    SetCount(Figures, "R040", 1);
    SetCount(Figures, "R002", 0);
    EXPECT_THAT(Numbers(Filter), ElementsAre("R040"));
}

// Numbers sort as they read, counts and points by their value, expansions and ranks in the game's
// order.
struct TSortCase {
    const char* Name;
    TMyFiguresModel::TColumn Column;
    std::vector<std::string> Ascending;
};

void PrintTo(const TSortCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class MyFiguresSort : public MyFigures, public testing::WithParamInterface<TSortCase> {};

TEST_P(MyFiguresSort, SortsByTheColumnBothWays) {
    WriteInventory("  <figure count=\"10\" id=\"R001\"/>\r\n"
                   "  <figure count=\"9\" id=\"L010\"/>\r\n"
                   "  <figure count=\"1\" id=\"C001\"/>\r\n"
                   "  <figure count=\"2\" id=\"R040 L1\"/>\r\n");
    TMyFiguresModel Figures(MasterList(), &Inventory());
    TMyFiguresFilter Filter(Figures);
    Filter.sort(GetParam().Column, Qt::AscendingOrder);
    EXPECT_THAT(Numbers(Filter), ElementsAreArray(GetParam().Ascending));
    Filter.sort(GetParam().Column, Qt::DescendingOrder);
    EXPECT_THAT(Numbers(Filter),
                ElementsAreArray(GetParam().Ascending.rbegin(), GetParam().Ascending.rend()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MyFiguresSort,
    testing::Values(
        TSortCase{"Number", TMyFiguresModel::colNumber, {"C001", "L010", "R001", "R002", "R040"}},
        TSortCase{"Name", TMyFiguresModel::colName, {"L010", "C001", "R001", "R040", "R002"}},
        // Atlantis Guild, Atlantis Guild and ..., Hero, None, Orc Raiders
        TSortCase{"Faction", TMyFiguresModel::colFaction, {"R001", "L010", "R040", "C001", "R002"}},
        TSortCase{"Points", TMyFiguresModel::colPoints, {"R002", "R001", "C001", "L010", "R040"}},
        TSortCase{"Count", TMyFiguresModel::colCount, {"R002", "C001", "R040", "L010", "R001"}}),
    [](const testing::TestParamInfo<TSortCase>& Info) { return Info.param.Name; });

// Expansions and ranks tie here and there: the rows of a tie keep the order the table had.
TEST_F(MyFigures, SortExpansionsAndRanksInTheGamesOrder) {
    TMyFiguresModel Figures(MasterList(), &Inventory());
    TMyFiguresFilter Filter(Figures);
    Filter.sort(TMyFiguresModel::colNumber);
    Filter.sort(TMyFiguresModel::colExpansion);
    EXPECT_THAT(Numbers(Filter), ElementsAre("R001", "R002", "R040", "L010", "C001"));
    Filter.sort(TMyFiguresModel::colRank);
    EXPECT_THAT(Numbers(Filter), ElementsAre("R001", "R002", "L010", "C001", "R040"));
}

} // namespace
