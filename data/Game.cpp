/*
 * Keeps the process's one game registry, which owns the army, inventory, trade and master lists
 * and builds them on demand. A file-backed list gets its path from the lists folder, a subfolder
 * and a name, taken from the preferences on first access or from the caller on a Select; ListPath
 * checks the name on both routes. The master list is built from a text source instead, which
 * SetMasterTextSource has to provide first. The getters return references into the registry, valid
 * only while it lives.
 */
#include "data/Game.h"

#include "data/Exceptions.h"
#include "data/FigListInventory.h"
#include "data/FigListMaster.h"
#include "data/FigListTrade.h"
#include "data/FigureListDef.h"
#include "data/PlayerFolders.h"
#include "data/rvconsts.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view ListFileExtension = ".xml";

IGamePtr GameInstance;
TMasterTextSource MasterTextSource;

// The folder of the running executable, with a final separator.
std::string ProgramFolder() {
    // "/opt/game/rv" gives "/opt/game/"; a link that cannot be read throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

std::string ReadMasterText() {
    if (!MasterTextSource)
        throw EResNotFound("MASTERXML");
    std::string Text = MasterTextSource();
    // The text ends at its first zero byte, as a text read into a zero-ended buffer does.
    Text.erase(std::find(Text.begin(), Text.end(), '\0'), Text.end());
    return Text;
}

// A list name comes from the user or from "config.xml"; it may only name a file inside its list
// folder, never reach into another one.
void CheckListName(const std::string& Name) {
    if (Name.find_first_of("/\\") != std::string::npos || Name == "." || Name == "..")
        throw Exception("'" + Name + "' is not a valid list name");
}

std::string ListPath(const std::string& Folder, const std::string& Name) {
    CheckListName(Name);
    return Folder + ListFileName(Name);
}

// Only the exact extension: a list name leads back to its file through ListFileName.
bool IsListFile(const std::string& FileName) {
    return FileName.ends_with(ListFileExtension);
}

} // namespace

TGame::TGame(std::string ListsFolder) : FListsFolder(std::move(ListsFolder)) {}

TGame::~TGame() {
    // Left to the members' own destruction, the lists would go in reverse order of declaration,
    // the trade list first.
    FArmyList.reset();
    FInventoryList.reset();
    FMasterList.reset();
    FTradeList.reset();
}

TFigList& TGame::GetArmyList() {
    return ForceList(FArmyList, GetArmiesFolder(), &IConfig::GetLastArmy);
}

TFigListInventory& TGame::GetInventoryList() {
    return ForceList(FInventoryList, GetInventoriesFolder(), &IConfig::GetDefaultInventory);
}

TFigListInventory& TGame::StartInventoryAnew() {
    // An inventory that is already there comes back as it is, with its quantities.
    if (!FInventoryList)
        FInventoryList = TFigListInventory::Blank(
            ListPath(GetInventoriesFolder(), Config()->GetDefaultInventory()));
    return *FInventoryList;
}

IStringListPtr TGame::GetArmyNames() {
    IStringListPtr Names = NewStringList();
    std::error_code NoFolder;
    // A folder that cannot be opened gives the end iterator, and so no names, instead of an
    // exception.
    for (const auto& Entry : std::filesystem::directory_iterator(GetArmiesFolder(), NoFolder)) {
        const std::string FileName = Entry.path().filename().string();
        if (IsListFile(FileName))
            Names->Add(FileName.substr(0, FileName.size() - ListFileExtension.size()));
    }
    Names->Sort();
    return Names;
}

TFigListMaster& TGame::GetMasterList() {
    if (!FMasterList)
        FMasterList = std::make_unique<TFigListMaster>(ReadMasterText());
    return *FMasterList;
}

TFigListTrade& TGame::GetTradeList() {
    return ForceList(FTradeList, GetTradesFolder(), &IConfig::GetLastTrade);
}

std::string TGame::GetArmiesFolder() const {
    return FListsFolder + "Armies/";
}

std::string TGame::GetInventoriesFolder() const {
    return FListsFolder + "Inventories/";
}

void TGame::SelectArmy(const std::string& Name) {
    SwitchList(FArmyList, GetArmiesFolder(), Name, &IConfig::SetLastArmy);
}

void TGame::SelectInventory(const std::string& Name) {
    SwitchList(FInventoryList, GetInventoriesFolder(), Name, &IConfig::SetDefaultInventory);
}

void TGame::SelectTrade(const std::string& Name) {
    SwitchList(FTradeList, GetTradesFolder(), Name, &IConfig::SetLastTrade);
}

std::string TGame::GetTradesFolder() const {
    return FListsFolder + "Trades/";
}

template <class TList>
TList& TGame::ForceList(std::unique_ptr<TList>& List, const std::string& Folder,
                        TPreference Preference) {
    // The preference is read only while the list is missing. When the name is refused or the
    // constructor throws, List stays null and the next call tries again.
    if (!List)
        List = std::make_unique<TList>(ListPath(Folder, std::invoke(Preference, *Config())));
    return *List;
}

// An existing list is reloaded in place, not replaced, so references that the getters gave out
// earlier stay valid.
template <class TList>
void TGame::SwitchList(std::unique_ptr<TList>& List, const std::string& Folder,
                       const std::string& Name, TPreferenceSetter SetPreference) {
    // Checked first, so a refused name leaves the preference and the list alone.
    const std::string FileName = ListPath(Folder, Name);
    std::invoke(SetPreference, *Config(), Name);
    // A list nobody asked for yet starts with the new file instead of the remembered one.
    if (List)
        List->Load(FileName);
    else
        List = std::make_unique<TList>(FileName);
    // TFigList::Serialize walks the registry numbers, which the master list's build sets, so that
    // build has to come before an army is selected: without the numbers the text has no figures.
    List->Save();
}

IGamePtr GetGame() {
    if (!GameInstance) {
        const std::string& Lists = PlayerFolders().Lists;
        GameInstance = std::make_shared<TGame>(Lists.empty() ? ProgramFolder() : Lists);
    }
    return GameInstance;
}

void SetMasterTextSource(TMasterTextSource Source) {
    MasterTextSource = std::move(Source);
}

void ResetGame() {
    // Another holder of the pointer keeps the old registry and its lists alive; the master text
    // source stays set.
    GameInstance.reset();
}
