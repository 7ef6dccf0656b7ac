#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/FigListTrade.h"
#include "data/FigureListDef.h"

#include "MasterText.h"
#include "TempFolder.h"
#include "data/Exceptions.h"
#include "data/SaveDifferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string GameText() {
    // The rank appears in the lines of the save question, as in "  2 Weak Guild Lorekeeper". R040
    // has no rank and is shown as Unique. V001 and V002 form one group, so V002 can be named in a
    // list but is not in the registry.
    return MasterText(
        FigEntry(R"(num="R001" name="Guild Lorekeeper" rank="Weak")", 5) +
        FigEntry(R"(num="W014" name="Warden" rank="Standard")", 5) +
        FigEntry(R"(num="R040" name="Maren Ashgrove" faction="Hero" L1="94" L2="108" L3="122" )"
                 R"(L4="137")",
                 6) +
        FigEntry(R"(num="C001" name="Gatehouse" rank="Tough" light="27")", 4) +
        FigEntry(R"(num="V001" name="Ember Dragon" mature="165" young="110")", 6) +
        FigEntry(R"(num="V002" name="Ember Dragon Wing" mature="121" young="80")", 6));
}

// Count figure numbers of six expansions, in registry order: a letter and six digits.
std::vector<std::string> SortedNumbers(int Count) {
    std::vector<std::string> Numbers;
    for (int Index = 0; Index < Count; ++Index) {
        char Number[16];
        // Index 0 gives R000001, index 5 gives E000001 and index 6 gives R000002. Even 200,000
        // numbers reach no higher than 033334, so six digits are enough and the seven characters
        // fit the buffer.
        std::snprintf(Number, sizeof Number, "%c%06d", "RDSWLE"[Index % 6], 1 + Index / 6);
        Numbers.emplace_back(Number);
    }
    // Lists are written in registry order, which is sorted. Without this sort the text of
    // ListFileOf() could not equal a saved file byte for byte.
    std::sort(Numbers.begin(), Numbers.end());
    return Numbers;
}

// Master data of one ordinary figure per number.
std::string MasterOf(const std::vector<std::string>& Numbers) {
    // The six letters leave out V, the letter of the multi-base figures in these tests, so each
    // entry is meant to be a figure of its own.
    std::string Entries;
    for (const std::string& Number : Numbers)
        Entries +=
            FigEntry("num=\"" + Number + "\" name=\"Figure " + Number + "\" rank=\"Weak\"", 1);
    return MasterText(Entries);
}

// A list file as the lists write it, naming every number with the count Base + its index mod 7.
std::string ListFileOf(const std::vector<std::string>& Numbers, int Base) {
    std::string Text = "<army>\r\n";
    for (size_t Index = 0; Index < Numbers.size(); ++Index) {
        // Base 1 gives the counts 1 to 7 over and over, and base 2 gives 2 to 8, one more at each
        // place. A base of at least 1 keeps all counts above zero.
        Text += "  <figure count=\"" + std::to_string(Base + static_cast<int>(Index % 7)) +
                "\" id=\"" + Numbers[Index] + "\"/>\r\n";
    }
    return Text + "</army>\r\n";
}

// Texts of hundreds of thousands of lines are compared by where they part, not printed whole.
testing::AssertionResult SameText(const std::string& Have, const std::string& Want) {
    if (Have == Want)
        return testing::AssertionSuccess();
    // The form with both ends given stops at the end of the shorter text. If one text is the
    // beginning of the other, At equals its length, and substr() still accepts that position and
    // gives an empty piece.
    const auto [HaveAt, WantAt] = std::mismatch(Have.begin(), Have.end(), Want.begin(), Want.end());
    const auto At = static_cast<size_t>(HaveAt - Have.begin());
    return testing::AssertionFailure()
           << "the texts part at byte " << At << " of " << Have.size() << " and " << Want.size()
           << ": \"" << Have.substr(At, 40) << "\" against \"" << Want.substr(At, 40) << "\"";
}

// The saves that the kill test interrupts: the counts go up by one and down again, and the list is
// saved after each pass.
void SavePasses(TFigList& Army, const std::vector<std::string>& Numbers, int Passes) {
    // Even passes add one and odd passes take it away, so two passes bring the counts back to
    // where they began. Pass starts at 0 in each call, and with two passes per call the saved file
    // alternates between just two contents, however often the child calls this.
    for (int Pass = 0; Pass < Passes; ++Pass) {
        for (const std::string& Number : Numbers)
            Army.AddQuantity(Number, Pass % 2 == 0 ? 1 : -1);
        Army.Save();
    }
}

// The child of the kill test: reads the list, says so through Ready, then saves until it is
// killed.
[[noreturn]] void SaveUntilKilled(const std::string& FileName,
                                  const std::vector<std::string>& Numbers, int Ready) {
    // The child is a fork of the test process and must not return into GoogleTest. It leaves
    // through _exit(), which runs no destructors or exit handlers, so the fixture's copy here does
    // not clean up the folder the parent still uses.
    try {
        TFigList Army(FileName);
        // The byte goes out after the list has been read, so the parent's delay starts with the
        // saving and not with the loading.
        if (::write(Ready, "r", 1) != 1)
            ::_exit(1);
        for (;;)
            SavePasses(Army, Numbers, 2);
    } catch (...) {
        ::_exit(1);
    }
}

// Answers the save question from a script and keeps what was asked.
struct TScriptedAnswer {
    struct TQuestion {
        std::string FileName;
        std::vector<std::string> Lines;
    };

    // The prompt is a single global setting, so the newest instance receives the questions. The
    // callback keeps a pointer to this object, which is why copying is forbidden and the
    // destructor takes the prompt away. It sets null and does not bring back an earlier instance.
    explicit TScriptedAnswer(bool Save) {
        SetSaveDifferencesPrompt(
            [this, Save](TFigList& List, const std::string& FileName, const IStringList& Lines) {
                TQuestion& Asked = Questions.emplace_back(TQuestion{FileName, {}});
                // The lines are copied as strings so that a test can look at them long after the
                // call that asked.
                for (int Index = 0; Index < Lines.GetCount(); ++Index)
                    Asked.Lines.push_back(Lines.GetString(Index));
                if (Save)
                    List.Save();
            });
    }
    ~TScriptedAnswer() { SetSaveDifferencesPrompt(nullptr); }
    TScriptedAnswer(const TScriptedAnswer&) = delete;
    TScriptedAnswer& operator=(const TScriptedAnswer&) = delete;

    std::vector<TQuestion> Questions;
};

// Counts the notifications of a list.
struct TChangeCounter : TObject {
    void Changed(TObject*) { ++Count; }
    int Count = 0;
};

class FigList : public testing::Test {
protected:
    std::string Text(const TFigList& List) const { return List.Serialize()->GetText(); }

    // Members are built in this order, so the registry is filled and the folder exists before a
    // test body makes its first list. The prompt declines to save unless a test installs another.
    const TFigListMaster Master{GameText()};
    TTempFolder Folder;
    TScriptedAnswer Discard{false};
};

TEST_F(FigList, MissingFileGivesAnEmptyListThatAsksNothing) {
    TFigList Army(Folder.PathOf("Orcs.xml"));
    EXPECT_EQ(Text(Army), "<army/>\r\n");
    EXPECT_EQ(Army.GetFileName(), Folder.PathOf("Orcs.xml"));
    // FigureCount() is the size of the registry and not the number of entries in this list, which
    // is empty here.
    EXPECT_EQ(Army.FigureCount(), Master.FigureCount());
    // Nothing was changed, so moving on to another file raises no question, and the missing
    // Orcs.xml is not created either.
    Army.Load(Folder.PathOf("Elves.xml"));
    EXPECT_TRUE(Discard.Questions.empty());
    EXPECT_FALSE(Folder.Exists("Orcs.xml"));
}

TEST_F(FigList, ChangedListAsksBeforeLoadingAnotherFile) {
    TFigList Army(Folder.PathOf("Orcs.xml"));
    Army.AddQuantity("R001", 2);
    EXPECT_EQ(Text(Army), "<army>\r\n  <figure count=\"2\" id=\"R001\"/>\r\n</army>\r\n");
    Army.Load(Folder.PathOf("Elves.xml"));
    ASSERT_EQ(Discard.Questions.size(), 1u);
    EXPECT_EQ(Discard.Questions[0].FileName, Folder.PathOf("Orcs.xml"));
    // The count is padded to three characters, sign included. The question still names the old
    // file, as it comes before the new one is loaded.
    EXPECT_THAT(Discard.Questions[0].Lines, ElementsAre("  2 Weak Guild Lorekeeper"));
    EXPECT_FALSE(Folder.Exists("Orcs.xml"));
    EXPECT_EQ(Text(Army), "<army/>\r\n");
}

TEST_F(FigList, SaveAnswerWritesTheOldFile) {
    TScriptedAnswer Save(true);
    TFigList Army(Folder.PathOf("Orcs.xml"));
    // W014 is added first, but the question and the file both put R001 before it, because they
    // follow the registry order.
    Army.AddQuantity("W014", 1);
    Army.AddQuantity("R001", 3);
    Army.Load(Folder.PathOf("Elves.xml"));
    EXPECT_THAT(Save.Questions[0].Lines,
                ElementsAre("  3 Weak Guild Lorekeeper", "  1 Standard Warden"));
    EXPECT_EQ(Folder.Read("Orcs.xml"), "<army>\r\n"
                                       "  <figure count=\"3\" id=\"R001\"/>\r\n"
                                       "  <figure count=\"1\" id=\"W014\"/>\r\n"
                                       "</army>\r\n");
}

TEST_F(FigList, DifferencesAreCountedFromTheSavedState) {
    Folder.Write("Orcs.xml", R"(<army><figure id="R001" count="5"/></army>)");
    TFigList Army(Folder.PathOf("Orcs.xml"));
    // Removing 7 from 5 stops at 0, so the difference from the file is -5 and not -7.
    Army.RemoveQuantity("R001", 7);
    Army.AddQuantity("W014", 120);
    Army.CheckSaveDifferences();
    EXPECT_THAT(Discard.Questions.at(0).Lines,
                ElementsAre(" -5 Weak Guild Lorekeeper", "120 Standard Warden"));
}

// A list file as written keeps its bytes through loading and saving; other layouts are read
// leniently and written in the list layout.
TEST_F(FigList, ListFilesRoundTripByteForByte) {
    const std::string ArmyFile = "<army>\r\n"
                                 "  <figure count=\"1\" id=\"R040 L2\"/>\r\n"
                                 "  <figure count=\"12\" id=\"W014\"/>\r\n"
                                 "</army>\r\n";
    // C001 and its Lite version have equal counts, as a trade list keeps a figure and its variants
    // level. The negative count has to survive loading as well.
    const std::string TradeFile = "<army>\r\n"
                                  "  <figure count=\"4\" id=\"C001\"/>\r\n"
                                  "  <figure count=\"4\" id=\"C001 Lite\"/>\r\n"
                                  "  <figure count=\"-3\" id=\"W014\"/>\r\n"
                                  "</army>\r\n";
    Folder.Write("Army.xml", ArmyFile);
    Folder.Write("Trade.xml", TradeFile);
    TFigList Army(Folder.PathOf("Army.xml"));
    TFigListTrade Trade(Folder.PathOf("Trade.xml"));
    EXPECT_EQ(Text(Army), ArmyFile);
    EXPECT_EQ(Text(Trade), TradeFile);
    Army.Save();
    Trade.Save();
    EXPECT_EQ(Folder.Read("Army.xml"), ArmyFile);
    EXPECT_EQ(Folder.Read("Trade.xml"), TradeFile);
}

TEST_F(FigList, ReadsListFilesLeniently) {
    // Neither the element names nor the place of the id matter. "001" is read as R001, "*001M" as
    // V001 Mature, "*002y" as V002 Young and "*001a" as V001 itself, while "W" is dropped. W014
    // comes twice, and the later 3 replaces the 5 instead of adding up to 8.
    Folder.Write("Orcs.xml", "<?xml version=\"1.0\"?>\n"
                             "<list>\n"
                             "  <unit id=\"001\" count=\"2\"/>\n"
                             "  <figure count=\"5\"><id>W014</id></figure>\n"
                             "  <figure id=\"W\" count=\"9\"/>\n"
                             "  <figure id=\"*001M\" count=\"1\"/>\n"
                             "  <figure id=\"*002y\" count=\"6\"/>\n"
                             "  <figure id=\"*001a\" count=\"7\"/>\n"
                             "  <figure id=\"X999\" count=\"8\"/>\n"
                             "  <figure id=\"W014\" count=\"3\"/>\n"
                             "</list>\n");
    TFigList Army(Folder.PathOf("Orcs.xml"));
    const struct {
        const char* Number;
        int Quantity;
    } Quantities[] = {{"R001", 2},        {"W014", 3},       {"W", 0},   {"V001", 7},
                      {"V001 Mature", 1}, {"V002 Young", 6}, {"X999", 8}};
    for (const auto& Want : Quantities)
        EXPECT_EQ(Army.QuantityOf(Want.Number), Want.Quantity) << Want.Number;
    // a number the master list does not know is kept, but not written
    Army.Save();
    // Besides X999, V002 Young is left out. It is an age of a further part, and those can be
    // counted in a list but have no place in the registry.
    EXPECT_EQ(Folder.Read("Orcs.xml"), "<army>\r\n"
                                       "  <figure count=\"2\" id=\"R001\"/>\r\n"
                                       "  <figure count=\"7\" id=\"V001\"/>\r\n"
                                       "  <figure count=\"1\" id=\"V001 Mature\"/>\r\n"
                                       "  <figure count=\"3\" id=\"W014\"/>\r\n"
                                       "</army>\r\n");
}

TEST_F(FigList, RemovingBelowZeroStopsAtZeroExceptInATradeList) {
    TFigList Army(Folder.PathOf("Army.xml"));
    TFigListInventory Inventory(Folder.PathOf("Inventory.xml"));
    TFigListTrade Trade(Folder.PathOf("Trade.xml"));
    // All three lists go through 1 - 3: the first two stop at 0, and the trade list goes on to -2.
    const std::vector<std::pair<TFigList*, int>> Lists = {
        {&Army, 0}, {&Inventory, 0}, {&Trade, -2}};
    for (const auto& [List, Want] : Lists) {
        List->AddQuantity("W014", 1);
        List->RemoveQuantity("W014", 3);
        EXPECT_EQ(List->QuantityOf("W014"), Want) << List->GetFileName();
    }
    EXPECT_EQ(Text(Trade), "<army>\r\n  <figure count=\"-2\" id=\"W014\"/>\r\n</army>\r\n");
}

TEST_F(FigList, QuantitiesNeverWrapAround) {
    TFigListTrade Trade(Folder.PathOf("Trade.xml"));
    Trade.AddQuantity("W014", 2147483647);
    EXPECT_THROW(Trade.AddQuantity("W014", 1), Exception);
    // One more step down would still fit, as the lowest int is -2147483648, so the next line
    // removes 2 to pass the limit. The checks after it show that a refused change leaves the count
    // as it was.
    Trade.RemoveQuantity("R001", 2147483647);
    EXPECT_THROW(Trade.RemoveQuantity("R001", 2), Exception);
    EXPECT_EQ(Trade.QuantityOf("W014"), 2147483647);
    EXPECT_EQ(Trade.QuantityOf("R001"), -2147483647);
}

TEST_F(FigList, InventoryKeepsAFigureAndItsVariantsTogether) {
    TFigListInventory Inventory(Folder.PathOf("Mine.xml"));
    TChangeCounter Counter;
    Inventory.GetListeners().AddListener(MakeNotifyEvent<&TChangeCounter::Changed>(&Counter));
    Inventory.AddQuantity("R040", 1);
    // Five counts change, the hero and its four levels, but listeners hear of it once.
    EXPECT_EQ(Counter.Count, 1);
    for (const char* Number : {"R040", "R040 L4", "R040 L3", "R040 L2", "R040 L1"})
        EXPECT_EQ(Inventory.QuantityOf(Number), 1) << Number;
    // a change through a variant reaches the figure it was made from
    Inventory.AddQuantity("R040 L2", 2);
    for (const char* Number : {"R040", "R040 L4", "R040 L1"})
        EXPECT_EQ(Inventory.QuantityOf(Number), 3) << Number;
    Inventory.Load(Folder.PathOf("Other.xml"));
    // The levels have the same count 3 but get no lines of their own, since they follow from the
    // figure.
    EXPECT_THAT(Discard.Questions.at(0).Lines, ElementsAre("  3 Unique Maren Ashgrove"));
}

TEST_F(FigList, TradeListAsksAboutFiguresButNotTheirVariants) {
    TFigListTrade Trade(Folder.PathOf("Trade.xml"));
    // a variant whose figure has no entry in the list stays on its own
    Trade.RemoveQuantity("C001 Lite", 2);
    EXPECT_EQ(Trade.QuantityOf("C001"), 0);
    Trade.AddQuantity("C001", 1);
    // The new count is copied to the variant and not added to it: the Lite version goes from -2 to
    // 1, where adding would give -1.
    EXPECT_EQ(Trade.QuantityOf("C001 Lite"), 1);
    Trade.RemoveQuantity("C001 Lite", 3);
    // C001 has an entry now, so the change through the variant takes both from 1 to 1 - 3 = -2.
    EXPECT_EQ(Trade.QuantityOf("C001"), -2);
    Trade.CheckSaveDifferences();
    EXPECT_THAT(Discard.Questions.at(0).Lines, ElementsAre(" -2 Tough Gatehouse"));
}

TEST_F(FigList, ArmyAsksAboutVariantsToo) {
    TFigList Army(Folder.PathOf("Army.xml"));
    Army.AddQuantity("C001 Lite", 1);
    Army.CheckSaveDifferences();
    // The rank comes first, then the variant's own name with Light in front. A plain army list
    // counts a variant by itself, so C001 gets no line.
    EXPECT_THAT(Discard.Questions.at(0).Lines, ElementsAre("  1 Tough Light Gatehouse"));
}

TEST_F(FigList, InventoryFileWithDifferentVariantCountsIsEvenedOut) {
    Folder.Write("Mine.xml", R"(<army><figure id="R040" count="2"/>)"
                             R"(<figure id="R040 L3" count="5"/></army>)");
    TFigListInventory Inventory(Folder.PathOf("Mine.xml"));
    // The figure's own count wins over that of the variant: the 5 becomes 2, and L1, which the
    // file does not name, gets 2 as well.
    EXPECT_EQ(Inventory.QuantityOf("R040 L3"), 2);
    EXPECT_EQ(Inventory.QuantityOf("R040 L1"), 2);
}

struct BadFile {
    const char* Name;
    const char* Bytes; // null: a folder stands where the file should be
    const char* Error;
};

void PrintTo(const BadFile& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second testing::Test base.
class FigListBadFile : public FigList, public testing::WithParamInterface<BadFile> {};

// The list keeps what it had, so that nothing offers to write an empty list over the file that
// could not be read.
TEST_P(FigListBadFile, FailedLoadKeepsTheListAsItWas) {
    TFigList Army(Folder.PathOf("Orcs.xml"));
    Army.AddQuantity("R001", 2);
    const std::string Before = Text(Army);
    // Writing a file called "inside" below the name makes a folder of that name, so the load finds
    // something it cannot open as a file.
    if (GetParam().Bytes)
        Folder.Write(GetParam().Name, GetParam().Bytes);
    else
        Folder.Write(std::string(GetParam().Name) + "/inside", "");

    EXPECT_THAT([&] { Army.Load(Folder.PathOf(GetParam().Name)); },
                ThrowsMessage<Exception>(
                    AllOf(HasSubstr(Folder.PathOf(GetParam().Name)), HasSubstr(GetParam().Error))));
    // Count.xml has a readable W014 entry before the bad one. It must not have reached the list,
    // so a load has to read the whole file before it replaces anything.
    EXPECT_EQ(Text(Army), Before);
    EXPECT_EQ(Army.GetFileName(), Folder.PathOf("Orcs.xml"));
    // the question before the load, and again now: the saved state is still the old file's
    Army.CheckSaveDifferences();
    ASSERT_EQ(Discard.Questions.size(), 2u);
    EXPECT_THAT(Discard.Questions[1].Lines, ElementsAre("  2 Weak Guild Lorekeeper"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, FigListBadFile,
    testing::Values(
        BadFile{"Count.xml",
                R"(<army><figure id="W014" count="1"/><figure id="R001" count="two"/></army>)",
                "'two' is not a valid integer value"},
        BadFile{"NoCount.xml", R"(<army><figure id="W014"/></army>)",
                "'' is not a valid integer value"},
        BadFile{"Malformed.xml", R"(<army><figure id="W014" count="1"></army>)", ""},
        BadFile{"Folder.xml", nullptr, "Cannot open file"}),
    [](const testing::TestParamInfo<BadFile>& Info) {
        // Test names may not contain a dot, so "Count.xml" becomes "Count".
        return std::filesystem::path(Info.param.Name).stem().string();
    });

TEST_F(FigList, InventoryFailedLoadKeepsItsQuantities) {
    Folder.Write("Bad.xml", R"(<army><figure id="R040" count="x"/></army>)");
    TFigListInventory Inventory(Folder.PathOf("Mine.xml"));
    Inventory.AddQuantity("R040", 1);
    EXPECT_THROW(Inventory.Load(Folder.PathOf("Bad.xml")), EConvertError);
    // The level is checked rather than the hero, so the counts passed on to variants are covered
    // too.
    EXPECT_EQ(Inventory.QuantityOf("R040 L1"), 1);
}

TEST_F(FigList, SaveIntoAMissingFolderFailsAndKeepsTheSavedState) {
    TFigList Army(Folder.PathOf("Gone/Orcs.xml"));
    Army.AddQuantity("R001", 1);
    EXPECT_THROW(Army.Save(), EFCreateError);
    EXPECT_FALSE(Folder.Exists("Gone"));
    // The question is still asked because a failed save must not count as saved. Otherwise the
    // change would be lost without a word at the next load.
    Army.CheckSaveDifferences();
    EXPECT_EQ(Discard.Questions.size(), 1u);
}

// Hostile sizes: a master file of 200,000 figures, a list file as long as a list may be naming
// figures of it, and one as long of numbers that the master list does not know. The known list is
// written back as it was read, so every entry was read and the registry is in order.
TEST_F(FigList, ReadsTwoHundredThousandFiguresAndTheLongestLists) {
    constexpr int Count = 200000;
    // Lines of 36 bytes: the file just under a list's limit.
    constexpr int Listed = 29000;
    const std::vector<std::string> Numbers = SortedNumbers(Count);
    const TFigListMaster Big(MasterOf(Numbers));
    ASSERT_EQ(Big.FigureCount(), Count);
    EXPECT_EQ(Big.FindByNumber(Numbers.back())->GetSculptSharers()->GetText(),
              Numbers.back() + "\r\n");

    const std::vector<std::string> Known(Numbers.begin(), Numbers.begin() + Listed);
    const std::string KnownText = ListFileOf(Known, 1);
    ASSERT_LT(KnownText.size(), 1u << 20);
    Folder.Write("Known.xml", KnownText);
    TFigList Army(Folder.PathOf("Known.xml"));
    EXPECT_TRUE(SameText(Text(Army), KnownText));

    std::vector<std::string> Unknown = Known;
    for (std::string& Number : Unknown)
        Number.front() = 'Q';
    Folder.Write("Unknown.xml", ListFileOf(Unknown, 1));
    Army.Load(Folder.PathOf("Unknown.xml"));
    EXPECT_EQ(Army.QuantityOf(Unknown[Listed - 1]), 1 + (Listed - 1) % 7);
    EXPECT_EQ(Text(Army), "<army/>\r\n");
    EXPECT_TRUE(Discard.Questions.empty());
}

// A save killed at any moment leaves the old or the new list whole, never a mix or nothing; what
// the killed saves leave beside the file stops no later save or load. Every count changes from
// one save to the next, so a mix of the two would show.
TEST_F(FigList, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewListWhole) {
    constexpr int Kills = 100;
    const std::vector<std::string> Numbers = SortedNumbers(200);
    const TFigListMaster Big(MasterOf(Numbers));
    const std::string Path = Folder.PathOf("Army.xml");
    // Old is the file before the first pass and New is what that pass saves. The second pass saves
    // Old again, so these two are the only whole texts a child can leave.
    const std::string Old = ListFileOf(Numbers, 1);
    const std::string New = ListFileOf(Numbers, 2);

    // Kills land anywhere in the child's first two passes, however fast this machine saves.
    Folder.Write("Army.xml", Old);
    TFigList Timed(Path);
    const auto Start = std::chrono::steady_clock::now();
    // Two passes are timed and halved, and the delays are then drawn from 0 up to the length of
    // two passes. The fixed seed repeats the same random sequence, though the range depends on the
    // measured time.
    SavePasses(Timed, Numbers, 2);
    const auto Pass = (std::chrono::steady_clock::now() - Start) / 2;
    std::mt19937 Random(11);
    std::uniform_int_distribution<int64_t> Delay(0, (Pass * 2).count());

    int Olds = 0;
    for (int Kill = 0; Kill < Kills; ++Kill) {
        // The file is reset in each round, because the last child may have left New behind.
        Folder.Write("Army.xml", Old);
        int Ready[2];
        ASSERT_EQ(::pipe(Ready), 0);
        // The child inherits the filled registry in its copy of the memory, so it can read the
        // list without building the master data again.
        const pid_t Child = ::fork();
        ASSERT_NE(Child, -1);
        if (Child == 0)
            SaveUntilKilled(Path, Numbers, Ready[1]);
        ::close(Ready[1]);
        char Byte = 0;
        // The parent has closed its own writing end. If the child dies before it reports, the read
        // therefore ends with 0 bytes instead of waiting forever.
        const bool Started = ::read(Ready[0], &Byte, 1) == 1;
        ::close(Ready[0]);
        std::this_thread::sleep_for(std::chrono::steady_clock::duration(Delay(Random)));
        // SIGKILL cannot be caught, so no code of the child gets to tidy up. The call also
        // succeeds for a child that has exited and has not been waited for, so the status below
        // has to tell the two apart.
        ASSERT_EQ(::kill(Child, SIGKILL), 0);
        int Status = 0;
        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
        ASSERT_TRUE(Started && WIFSIGNALED(Status)) << "the saving child ended by itself";

        const std::string Have = Folder.Read("Army.xml");
        ASSERT_TRUE(Have == Old || Have == New)
            << "kill " << Kill << ": " << SameText(Have, Old).message();
        Olds += Have == Old;
        // A new list reads the file beside whatever the killed saves have left in the folder, and
        // has to find the same content.
        ASSERT_EQ(Text(TFigList(Path)), Have) << "kill " << Kill;
    }
    // How many kills hit before or after the first save depends on timing, so the numbers go into
    // the test report and are not checked. One entry is subtracted for Army.xml itself.
    RecordProperty("OldContent", Olds);
    RecordProperty("InterruptedSaves", static_cast<int>(Folder.Entries().size()) - 1);

    TFigList Army(Path);
    Army.AddQuantity(Numbers.front(), 5);
    Army.Save();
    EXPECT_EQ(Text(TFigList(Path)), Text(Army));
}

TEST_F(FigList, RegistryIndexesAreTheSameForEveryList) {
    TFigList Army(Folder.PathOf("Army.xml"));
    Army.AddQuantity("W014", 2);
    EXPECT_EQ(Army.LowIndex(), 0);
    EXPECT_EQ(Army.HighIndex(), Master.HighIndex());
    // The lists hand out the same figure objects as the master list, so the pointers themselves
    // can be compared.
    for (int Index = 0; Index < Army.FigureCount(); ++Index)
        EXPECT_EQ(Army.FigureAt(Index), Master.FigureAt(Index));
    EXPECT_EQ(Army.FigureAt(-1), nullptr);
    EXPECT_EQ(Army.FigureAt(Army.FigureCount()), nullptr);
    // only figures with an entry in the list are found through it
    EXPECT_EQ(Army.FindByNumber("W014"), Master.FindByNumber("W014"));
    EXPECT_EQ(Army.FindByNumber("R001"), nullptr);
}

} // namespace
