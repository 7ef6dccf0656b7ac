#pragma once

#include "data/ObjectBase.h"
#include "data/StringList.h"

#include <functional>
#include <memory>
#include <string>

class TFigList;
class TFigListInventory;
class TFigListMaster;
class TFigListTrade;

// The process's registry of figure lists: the master list built from the master figure data, and
// the army, inventory and trade lists kept as files in the list folders (see PlayerFolders). Each
// list is created on first request and kept until the process ends.
class IGame : public IInterface {
public:
    virtual TFigList& GetArmyList() = 0;
    virtual TFigListInventory& GetInventoryList() = 0;
    // The inventory list, made anew where GetInventoryList cannot read its file: empty, on that
    // file, which is left unread until the list's next Save replaces it. A list read already is
    // given as it is.
    virtual TFigListInventory& StartInventoryAnew() = 0;
    virtual IStringListPtr GetArmyNames() = 0;
    virtual TFigListMaster& GetMasterList() = 0;
    virtual TFigListTrade& GetTradeList() = 0;
    virtual std::string GetArmiesFolder() const = 0;
    virtual std::string GetInventoriesFolder() const = 0;
    virtual void SelectArmy(const std::string& Name) = 0;
    virtual void SelectInventory(const std::string& Name) = 0;
    virtual void SelectTrade(const std::string& Name) = 0;
    virtual std::string GetTradesFolder() const = 0;
};
using IGamePtr = std::shared_ptr<IGame>;

// The process's game registry, created on first call.
IGamePtr GetGame();

// Where the master figure data comes from: the program reads it from its embedded resources,
// tests and tools hand in their own text. Raises the resource's not-found error when missing.
using TMasterTextSource = std::function<std::string()>;
void SetMasterTextSource(TMasterTextSource Source);
