#pragma once

#include "data/ObjectBase.h"

#include <functional>
#include <memory>
#include <string>

class IBoundsControl;

// The user's preferences: the list files used last and free per-window values. They are read
// from "config.xml" of the player's settings folder, or else of the current directory, when it
// exists, and never written back: changes last as long as the process.
class IConfig : public IInterface {
public:
    virtual std::string GetDefaultInventory() const = 0;
    virtual void SetDefaultInventory(const std::string& Value) = 0;
    // Section and Key pass through SanitizeKey; empty when missing.
    virtual std::string GetValue(const std::string& Section, const std::string& Key) const = 0;
    virtual void SetValue(const std::string& Section, const std::string& Key,
                          const std::string& Value) = 0;
    virtual std::string GetLastArmy() const = 0;
    virtual void SetLastArmy(const std::string& Value) = 0;
    virtual std::string GetLastTrade() const = 0;
    virtual void SetLastTrade(const std::string& Value) = 0;
    // Whether the stored preferences were missing or of another format version.
    virtual bool GetModified() const = 0;
    virtual void SetModified(bool Value) = 0;
    // Applies the window's stored bounds, kept on its screen.
    virtual void LoadBounds(IBoundsControl& Control) = 0;
    // Stores the window's bounds; raises "unnamed form!" for a window without a name.
    virtual void SaveBounds(const IBoundsControl& Control) = 0;
    // Does nothing: the preferences file is read only.
    virtual void Save() = 0;
};
using IConfigPtr = std::shared_ptr<IConfig>;

// The process's preferences, read on the first call. A file that cannot be read raises its error
// in that call alone; from then on the preferences are the defaults, as without a file.
IConfigPtr Config();

// The exit step of the preferences: saves and releases them, if they were ever read. An error on
// the way goes to ShowError, as the text of an error message.
using TConfigErrorHandler = std::function<void(const std::string& Text)>;
void ReleaseConfig(const TConfigErrorHandler& ShowError);
