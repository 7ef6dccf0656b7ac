/*
 * Tests the registry that hands out the master list and the army, inventory and trade lists: where
 * their files lie, when they are read, and what selecting another list does to the files and
 * preferences. Each test has a fresh temporary folder as both program folder and current
 * directory, so whatever it writes there is what the registry finds. The master text comes through
 * a process-wide source, which the fixture installs and takes out again. The three Select
 * operations share one set of parameterized tests, driven by a table of member pointers.
 */
#include "data/Game.h"

#include "CurrentFolder.h"
#include "TempFolder.h"
#include "data/ConfigDef.h"
#include "data/Exceptions.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/FigListTrade.h"
#include "data/FigureListDef.h"
#include "data/PlayerFolders.h"
#include "data/SaveDifferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The rank and name of R001 turn up again in the expected difference line "  2 Weak Goblin
// Raider", so a change here must be made there too.
constexpr char Master[] =
    "<master>"
    "<fig num=\"R001\" name=\"Goblin Raider\" rank=\"Weak\" points=\"10\">"
    "<stats hits=\"0\" speed=\"8\"/><stats hits=\"1\" speed=\"7\"/></fig>"
    "<fig num=\"R002\" name=\"Elf Archer\" rank=\"Standard\" points=\"12\"><stats hits=\"0\"/>"
    "</fig>"
    "</master>";

// A list without figures exactly as it is saved, CR LF included; the tests compare it byte for
// byte.
constexpr char EmptyArmy[] = "<army/>\r\n";

// Copies the strings into a vector, which gtest can compare and print as a whole.
std::vector<std::string> Lines(const IStringList& List) {
    std::vector<std::string> Result;
    for (int Index = 0; Index < List.GetCount(); ++Index)
        Result.push_back(List.GetString(Index));
    return Result;
}

// A registry of the test's own: its program folder is a new folder, which is also the current
// directory (for "config.xml"); the master data is the small text above.
class GameTest : public testing::Test {
protected:
    GameTest() {
        // The lambda reads FMasterText when it is called, not now, so a test can still change the
        // text until the master list is built.
        SetMasterTextSource([this] {
            ++FMasterReads;
            return FMasterText;
        });
    }
    // The source lambda holds a pointer to this fixture, and a prompt may refer to a test's local
    // variables. Both are process-wide and would outlive the test, so they are cleared here, while
    // the members still exist.
    ~GameTest() override {
        SetSaveDifferencesPrompt(nullptr);
        SetMasterTextSource(nullptr);
        ResetGame();
        ReleaseConfig([](const std::string&) {});
    }

    // The order of these members matters: FCurrent and FGame are built from FFolder's path, and
    // both are destroyed before the folder is removed.
    TTempFolder FFolder;
    TCurrentFolder FCurrent{FFolder.Folder()};
    std::string FMasterText = Master;
    // Counts calls of the fixture's own source only; a source that a test installs itself leaves
    // it alone.
    int FMasterReads = 0;
    TGame FGame{FFolder.Folder()};
};

TEST_F(GameTest, TheProcessHasOneRegistry) {
    EXPECT_EQ(GetGame(), GetGame());
    EXPECT_NE(GetGame()->GetArmiesFolder(), FGame.GetArmiesFolder());
}

// The process's registry keeps its lists where the player's folders say, else beside the program.
TEST_F(GameTest, TheProcessKeepsItsListsInThePlayersListsFolder) {
    // On Linux this link leads to the running executable, here the test program.
    EXPECT_EQ(GetGame()->GetArmiesFolder(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/Armies/");
    // The registry used above already has its folders, so it is dropped before the new ones are
    // set and GetGame is called again.
    ResetGame();
    SetPlayerFolders({.Settings = {""}, .Lists = FFolder.PathOf("lists/")});
    EXPECT_EQ(GetGame()->GetInventoriesFolder(), FFolder.PathOf("lists/Inventories/"));
    // The fixture does not reset the player folders, so the test must do it for those that follow.
    SetPlayerFolders({});
}

TEST_F(GameTest, TheListFoldersAreBesideTheProgram) {
    EXPECT_EQ(FGame.GetArmiesFolder(), FFolder.Folder() + "Armies/");
    EXPECT_EQ(FGame.GetInventoriesFolder(), FFolder.Folder() + "Inventories/");
    EXPECT_EQ(FGame.GetTradesFolder(), FFolder.Folder() + "Trades/");
    // Asking for the paths creates none of the folders.
    EXPECT_EQ(FFolder.Entries(), std::vector<std::string>{});
}

TEST_F(GameTest, TheMasterListIsBuiltOnceFromItsSource) {
    TFigListMaster& MasterList = FGame.GetMasterList();
    EXPECT_EQ(&FGame.GetMasterList(), &MasterList);
    EXPECT_EQ(FMasterReads, 1);
    ASSERT_EQ(MasterList.FigureCount(), 2);
    EXPECT_EQ(MasterList.FigureAt(1)->GetName(), "Elf Archer");
}

TEST_F(GameTest, TheMasterTextEndsAtItsFirstZeroByte) {
    // Adding the character '\0' puts a real zero byte into the string. The entry behind it is
    // never closed, so reading past the zero could not give the same two figures.
    FMasterText = std::string(Master) + '\0' + "<fig num=\"R003\">";
    EXPECT_EQ(FGame.GetMasterList().FigureCount(), 2);
}

// Fails in two ways, first with no source and then with text that breaks off inside a figure.
// Neither failure is remembered: the third call builds the list.
TEST_F(GameTest, AFailedBuildIsTriedAgainOnTheNextCall) {
    SetMasterTextSource(nullptr);
    EXPECT_THAT([&] { FGame.GetMasterList(); },
                ThrowsMessage<EResNotFound>(StrEq("Resource MASTERXML not found")));

    SetMasterTextSource([this] { return FMasterText; });
    FMasterText = "<master><fig num=\"R001\">";
    EXPECT_THROW(FGame.GetMasterList(), EXmlError);
    FMasterText = Master;
    EXPECT_EQ(FGame.GetMasterList().FigureCount(), 2);
}

TEST_F(GameTest, ArmyNamesAreTheListFilesOfTheArmiesFolderSorted) {
    // A folder that does not exist yet gives no names rather than an error.
    EXPECT_EQ(FGame.GetArmyNames()->GetCount(), 0);

    FFolder.Write("Armies/b.xml", EmptyArmy);
    FFolder.Write("Armies/A.xml", EmptyArmy);
    FFolder.Write("Armies/notes.txt", "");
    FFolder.Write("Armies/old.xml.bak", "");
    FFolder.Write("Armies/Big.XML", EmptyArmy);
    FFolder.Write("Armies/Orcs.v2.xml", EmptyArmy);
    // This makes a directory called kept.xml; the names are chosen by extension alone, so it is
    // listed as well.
    FFolder.Write("Armies/kept.xml/inside.txt", "");
    FFolder.Write("Inventories/inv.xml", EmptyArmy);
    // Only the last extension counts, and its case matters: old.xml.bak and Big.XML drop out,
    // while Orcs.v2.xml becomes Orcs.v2. The sorting ignores case, as byte order would put Orcs.v2
    // before b.
    EXPECT_EQ(Lines(*FGame.GetArmyNames()),
              (std::vector<std::string>{"A", "b", "kept", "Orcs.v2"}));
}

TEST_F(GameTest, TheListsLoadTheFilesTheirPreferencesName) {
    // The three names cover the extension rule: orcs gains .xml, mine.xml keeps it, and swap.dat
    // is looked up as swap.xml.
    FFolder.Write("config.xml", "<config version=\"1.6\"><lastarmy>orcs</lastarmy>"
                                "<defaultinventory>mine.xml</defaultinventory>"
                                "<lasttrade>swap.dat</lasttrade></config>");
    FFolder.Write("Armies/orcs.xml", "<army><figure id=\"R001\" count=\"3\"/></army>");
    FFolder.Write("Inventories/mine.xml", "<army><figure id=\"R002\" count=\"1\"/></army>");
    FFolder.Write("Trades/swap.xml", "<army><figure id=\"R001\" count=\"-2\"/></army>");
    FGame.GetMasterList();

    EXPECT_EQ(FGame.GetArmyList().QuantityOf("R001"), 3);
    EXPECT_EQ(FGame.GetArmyList().GetFileName(), FGame.GetArmiesFolder() + "orcs.xml");
    EXPECT_EQ(&FGame.GetArmyList(), &FGame.GetArmyList());
    EXPECT_EQ(FGame.GetInventoryList().QuantityOf("R002"), 1);
    EXPECT_EQ(FGame.GetTradeList().QuantityOf("R001"), -2);
}

// A player who chose to replace an inventory file that cannot be read gets an empty list on it;
// the file stays as it is until that list is saved.
TEST_F(GameTest, AnInventoryStartedAnewReplacesItsUnreadableFileOnlyWhenSaved) {
    // Well-formed XML whose count is no number, so the failure is a conversion error and not an
    // XML error.
    constexpr char Unreadable[] = "<army><figure id=\"R001\" count=\"two\"/></army>";
    FFolder.Write("Inventories/myinventory.xml", Unreadable);
    FGame.GetMasterList();
    EXPECT_THROW(FGame.GetInventoryList(), EConvertError);

    TFigListInventory& Anew = FGame.StartInventoryAnew();
    EXPECT_EQ(Anew.GetFileName(), FGame.GetInventoriesFolder() + "myinventory.xml");
    EXPECT_EQ(Anew.QuantityOf("R001"), 0);
    EXPECT_EQ(&FGame.GetInventoryList(), &Anew);
    EXPECT_EQ(FFolder.Read("Inventories/myinventory.xml"), Unreadable);

    Anew.AddQuantity("R002", 2);
    Anew.Save();
    EXPECT_EQ(FFolder.Read("Inventories/myinventory.xml"),
              "<army>\r\n  <figure count=\"2\" id=\"R002\"/>\r\n</army>\r\n");
}

TEST_F(GameTest, AnInventoryReadAlreadyIsNotStartedAnew) {
    FFolder.Write("Inventories/myinventory.xml", "<army><figure id=\"R002\" count=\"1\"/></army>");
    FGame.GetMasterList();
    TFigListInventory& Read = FGame.GetInventoryList();
    // With an inventory already loaded, the call returns that same object, its quantities
    // untouched.
    EXPECT_EQ(&FGame.StartInventoryAnew(), &Read);
    EXPECT_EQ(Read.QuantityOf("R002"), 1);
}

TEST_F(GameTest, WithoutPreferencesTheListsStartEmptyAndNoFileIsWritten) {
    EXPECT_EQ(FGame.GetArmyList().GetFileName(), FGame.GetArmiesFolder() + "myarmy.xml");
    EXPECT_EQ(FGame.GetInventoryList().GetFileName(),
              FGame.GetInventoriesFolder() + "myinventory.xml");
    EXPECT_EQ(FGame.GetTradeList().Serialize()->GetText(), EmptyArmy);
    // Getting the lists creates neither their folders nor a config.xml.
    EXPECT_EQ(FFolder.Entries(), std::vector<std::string>{});
}

// One of the three Select operations with its folder, list and preference.
struct SelectCase {
    const char* Operation;
    void (IGame::*Select)(const std::string&);
    std::string (IGame::*Folder)() const;
    // The getters return different list types; each lambda names TFigList& as its result, since a
    // deduced type would be a copy instead of the registry's own list.
    std::function<TFigList&(IGame&)> List;
    std::string (IConfig::*Preference)() const;
};

// gtest finds this by its name and prints the operation instead of the bytes of the struct.
void PrintTo(const SelectCase& Case, std::ostream* Out) {
    *Out << Case.Operation;
}

class GameSelect : public GameTest, public testing::WithParamInterface<SelectCase> {
protected:
    void Select(const std::string& Name) { std::invoke(GetParam().Select, FGame, Name); }
    std::string Folder() const { return std::invoke(GetParam().Folder, FGame); }
    // The list folder's name inside the program folder.
    std::string FolderName() const {
        // Cuts off the program folder in front and the separator at the end: from "/tmp/x/Armies/"
        // (14 characters) and "/tmp/x/" (7) it takes 14 - 7 - 1 = 6 characters from position 7,
        // "Armies".
        const std::string Path = Folder();
        return Path.substr(FFolder.Folder().size(), Path.size() - FFolder.Folder().size() - 1);
    }
    // Select does not create a missing list folder, so tests that expect a file to be written call
    // this first.
    void CreateFolder() const { std::filesystem::create_directory(Folder()); }
    std::string ReadList(const std::string& FileName) const {
        return FFolder.Read(FolderName() + "/" + FileName);
    }
    // Asks the registry each time, so after a Select it gives the newly selected list.
    TFigList& List() { return GetParam().List(FGame); }
    std::string Preference() const { return std::invoke(GetParam().Preference, *Config()); }
};

TEST_P(GameSelect, ANewNameCreatesItsFileAndBecomesThePreference) {
    FGame.GetMasterList();
    CreateFolder();

    Select("Dwarves");
    EXPECT_EQ(Preference(), "Dwarves");
    EXPECT_EQ(List().GetFileName(), Folder() + "Dwarves.xml");
    EXPECT_EQ(ReadList("Dwarves.xml"), EmptyArmy);
}

TEST_P(GameSelect, AnExistingFileIsLoadedAndWrittenBackInTheListLayout) {
    FGame.GetMasterList();
    FFolder.Write(FolderName() + "/old.xml", "<army><figure count=\"2\" id=\"002\"/></army>");

    // The extension is replaced, so old.txt opens old.xml; the id 002 in that file is taken as
    // R002 and written back in full.
    Select("old.txt");
    EXPECT_EQ(List().QuantityOf("R002"), 2);
    EXPECT_EQ(ReadList("old.xml"), "<army>\r\n  <figure count=\"2\" id=\"R002\"/>\r\n</army>\r\n");
}

TEST_P(GameSelect, ChangesOfTheCurrentFileAreOfferedForSavingFirst) {
    FGame.GetMasterList();
    CreateFolder();
    Select("first");
    List().AddQuantity("R001", 2);

    std::vector<std::string> Asked;
    SetSaveDifferencesPrompt(
        [&](TFigList& Asking, const std::string& FileName, const IStringList& Differences) {
            // The registry still holds the old list while the prompt runs, so saving it here
            // writes first.xml and not second.xml.
            EXPECT_EQ(&Asking, &List());
            Asked.push_back(FileName);
            for (const std::string& Line : Lines(Differences))
                Asked.push_back(Line);
            Asking.Save();
        });
    Select("second");
    EXPECT_EQ(Asked, (std::vector<std::string>{Folder() + "first.xml", "  2 Weak Goblin Raider"}));
    EXPECT_EQ(ReadList("first.xml"),
              "<army>\r\n  <figure count=\"2\" id=\"R001\"/>\r\n</army>\r\n");
    EXPECT_EQ(List().QuantityOf("R001"), 0);
}

TEST_P(GameSelect, ANameThatIsNoPlainFileNameIsRefusedBeforeAnythingChanges) {
    FGame.GetMasterList();
    CreateFolder();
    Select("home");
    const std::string Before = Preference();
    // Backslashes are refused too, though Linux allows them in a file name.
    for (const std::string Name : {"../escape", "sub/list", "..\\escape", "/list", ".", ".."}) {
        EXPECT_THAT([&] { Select(Name); },
                    ThrowsMessage<Exception>(StrEq("'" + Name + "' is not a valid list name")));
        EXPECT_EQ(Preference(), Before);
        EXPECT_EQ(List().GetFileName(), Folder() + "home.xml");
    }
    // The preference was changed by selecting home, yet no config.xml appears: the change is in
    // memory only.
    EXPECT_EQ(FFolder.Entries(), std::vector<std::string>{FolderName()});
    EXPECT_EQ(FFolder.Entries(FolderName()), std::vector<std::string>{"home.xml"});
}

TEST_P(GameSelect, ASelectIntoAMissingFolderFailsWhenSaving) {
    FGame.GetMasterList();
    EXPECT_THROW(Select("lost"), EFCreateError);
    // The preference is set before the file is written, so it keeps the new name although the save
    // failed.
    EXPECT_EQ(Preference(), "lost");
    EXPECT_EQ(FFolder.Entries(), std::vector<std::string>{});
}

// The last argument names each run after its operation, as in
// Lists/GameSelect.ASelectIntoAMissingFolderFailsWhenSaving/SelectArmy.
INSTANTIATE_TEST_SUITE_P(
    Lists, GameSelect,
    testing::Values(SelectCase{"SelectArmy", &IGame::SelectArmy, &IGame::GetArmiesFolder,
                               [](IGame& Game) -> TFigList& { return Game.GetArmyList(); },
                               &IConfig::GetLastArmy},
                    SelectCase{"SelectInventory", &IGame::SelectInventory,
                               &IGame::GetInventoriesFolder,
                               [](IGame& Game) -> TFigList& { return Game.GetInventoryList(); },
                               &IConfig::GetDefaultInventory},
                    SelectCase{"SelectTrade", &IGame::SelectTrade, &IGame::GetTradesFolder,
                               [](IGame& Game) -> TFigList& { return Game.GetTradeList(); },
                               &IConfig::GetLastTrade}),
    [](const testing::TestParamInfo<SelectCase>& Info) { return Info.param.Operation; });

TEST_F(GameTest, AListNameFromThePreferencesFileMustStayInItsFolder) {
    // The first name leads to a file that does exist, so the refusal cannot come from a missing
    // file.
    FFolder.Write("config.xml", "<config><lastarmy>../config.xml</lastarmy>"
                                "<lasttrade>..</lasttrade></config>");
    FGame.GetMasterList();
    EXPECT_THROW(FGame.GetArmyList(), Exception);
    EXPECT_THROW(FGame.GetTradeList(), Exception);

    std::filesystem::create_directory(FGame.GetArmiesFolder());
    // A refused name in the preferences does not block the registry: selecting a valid one makes
    // the army list available again.
    FGame.SelectArmy("safe");
    EXPECT_EQ(FGame.GetArmyList().GetFileName(), FGame.GetArmiesFolder() + "safe.xml");
}

} // namespace
