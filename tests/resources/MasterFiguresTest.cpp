#include "MasterFigures.h"

#include "data/Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> NumbersOf(const std::vector<IFigurePtr>& Figures) {
    std::vector<std::string> Numbers;
    for (const IFigurePtr& Figure : Figures)
        Numbers.push_back(Figure->GetNumber());
    return Numbers;
}

} // namespace

// Every element below the root is an entry, whatever its name, in the order of the data, and
// its number is the program's: a number without its expansion letter belongs to the first.
TEST(MasterFigures, EveryEntryIsReadInOrderAsTheProgramReadsIt) {
    const auto Figures = TMasterFigures::Parse(R"(<?xml version="1.0"?>
        <master ver="12">
          <fig num="W002" name="Shyft Stalker"/>
          <fig num="003" name="Orc Pikeman"/>
          <entry num="D101 Chest"/>
        </master>)");
    EXPECT_EQ(NumbersOf(Figures), (std::vector<std::string>{"W002", "R003", "D101 Chest"}));
    EXPECT_EQ(Figures[2]->GetKind(), fkTreasureChest);
}

// The program reads a child element before the attribute of the same name; the pictures must
// show what the card shows.
TEST(MasterFigures, ChildElementsOverrideAttributes) {
    const auto Figures = TMasterFigures::Parse(R"(<master>
        <fig num="R001" name="Attribute Name" faction="Orc Raiders" sculpt="R009" range="0">
          <num>R005</num>
          <name>Child Name</name>
          <faction>Mage Spawn</faction>
          <sculpt>R002</sculpt>
          <range>6</range>
        </fig>
        </master>)");
    ASSERT_EQ(Figures.size(), 1u);
    const IFigure& Figure = *Figures.front();
    EXPECT_EQ(Figure.GetNumber(), "R005");
    EXPECT_EQ(Figure.GetName(), "Child Name");
    EXPECT_EQ(Figure.GetField(fiFaction), "Mage Spawn");
    EXPECT_EQ(Figure.GetSculptNumber(), "R002");
    EXPECT_EQ(Figure.GetField(fiRange), "6");
}

// Texts stay Windows-1252 bytes, as in the rest of the data layer.
TEST(MasterFigures, TextsKeepTheirWindows1252Bytes) {
    const auto Figures = TMasterFigures::Parse("<master><fig num=\"R001\" name=\"Jarl \x96 "
                                               "S\x9a\x65n\"/></master>");
    ASSERT_EQ(Figures.size(), 1u);
    EXPECT_EQ(Figures.front()->GetName(), "Jarl \x96 S\x9a\x65n");
}

TEST(MasterFigures, UnreadableOrMalformedDataRaises) {
    EXPECT_THROW(TMasterFigures::Load("no such folder/master.xml"), EFOpenError);
    EXPECT_THROW(TMasterFigures::Parse("<master><fig num=\"R001\"></master>"), EXmlError);
}
