#pragma once

#include "data/ConfigDef.h"
#include "data/GlobalSingletons.h"

#include <memory>
#include <string>

// The registry behind IGame. The army, inventory and trade lists are files in the folders
// "Armies", "Inventories" and "Trades" of the lists folder, which the registry never creates.
class TGame : public IGame {
public:
    // ListsFolder ends with a separator.
    explicit TGame(std::string ListsFolder);
    // Frees the lists without saving them or asking anything.
    ~TGame() override;
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    TFigList& GetArmyList() override;
    TFigListInventory& GetInventoryList() override;
    TFigListInventory& StartInventoryAnew() override;
    IStringListPtr GetArmyNames() override;
    // Built on first call from the master text source; a failed build leaves it to the next call.
    TFigListMaster& GetMasterList() override;
    TFigListTrade& GetTradeList() override;
    std::string GetArmiesFolder() const override;
    std::string GetInventoriesFolder() const override;
    // Each Select records Name as the list's preference, loads its file into the list (offering
    // to save the changes of the file it had) and saves it, so the file exists from then on.
    // A name that is not a plain file name is refused before anything changes.
    void SelectArmy(const std::string& Name) override;
    void SelectInventory(const std::string& Name) override;
    void SelectTrade(const std::string& Name) override;
    std::string GetTradesFolder() const override;

private:
    using TPreference = std::string (IConfig::*)() const;
    using TPreferenceSetter = void (IConfig::*)(const std::string&);

    template <class TList>
    TList& ForceList(std::unique_ptr<TList>& List, const std::string& Folder,
                     TPreference Preference);
    template <class TList>
    void SwitchList(std::unique_ptr<TList>& List, const std::string& Folder,
                    const std::string& Name, TPreferenceSetter SetPreference);

    std::string FListsFolder;
    std::unique_ptr<TFigList> FArmyList;
    std::unique_ptr<TFigListInventory> FInventoryList;
    std::unique_ptr<TFigListMaster> FMasterList;
    std::unique_ptr<TFigListTrade> FTradeList;
};

// For tests: drops the process's registry and its lists, so that the next GetGame starts anew.
void ResetGame();
